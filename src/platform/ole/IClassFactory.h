// Creates the objects of one class for a container.
#pragma once

#include "IUnknown.h"

// {47D29FBA-84BB-440C-A7C0-AD7D25F4BCF7}
inline constexpr IID IID_IClassFactory = {
    0x47D29FBA, 0x84BB, 0x440C, {0xA7, 0xC0, 0xAD, 0x7D, 0x25, 0xF4, 0xBC, 0xF7}};

struct IClassFactory : IUnknown {
    static constexpr const IID& iid = IID_IClassFactory;

    // A new object, its interface iid in *object. outer must be null: no
    // class here can be aggregated (CLASS_E_NOAGGREGATION).
    virtual HRESULT CreateInstance(IUnknown* outer, REFIID iid, void** object) = 0;
    // TRUE keeps the module loaded until the matching FALSE.
    virtual HRESULT LockServer(BOOL lock) = 0;

protected:
    ~IClassFactory() = default;
};
