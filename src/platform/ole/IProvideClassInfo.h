// How a container learns the class of an object it holds, and through the
// class its default event interface.
#pragma once

#include "ITypeInfo.h"

// {8FE9FD3C-C797-4FBB-B39E-1DA1F5A450C5}
inline constexpr IID IID_IProvideClassInfo = {
    0x8FE9FD3C, 0xC797, 0x4FBB, {0xB3, 0x9E, 0x1D, 0xA1, 0xF5, 0xA4, 0x50, 0xC5}};

struct IProvideClassInfo : IUnknown {
    static constexpr const IID& iid = IID_IProvideClassInfo;

    // The type information of the object's class (TKIND_COCLASS).
    virtual HRESULT GetClassInfo(ITypeInfo** info) = 0;

protected:
    ~IProvideClassInfo() = default;
};
