// A type library as an object: its types by index or by id, and the whole
// description as plain data (which lives as long as the object).
#pragma once

#include "ITypeInfo.h"
#include "TypeLibrary.h"

// {116CA64E-7693-4996-91FC-0D3E242B512D}
inline constexpr IID IID_ITypeLib = {
    0x116CA64E, 0x7693, 0x4996, {0x91, 0xFC, 0x0D, 0x3E, 0x24, 0x2B, 0x51, 0x2D}};

struct ITypeLib : IUnknown {
    static constexpr const IID& iid = IID_ITypeLib;

    virtual UINT GetTypeInfoCount() = 0;
    // DISP_E_BADINDEX past the last type.
    virtual HRESULT GetTypeInfo(UINT index, ITypeInfo** info) = 0;
    // The interface or class of that id, or TYPE_E_ELEMENTNOTFOUND.
    virtual HRESULT GetTypeInfoOfGuid(REFGUID guid, ITypeInfo** info) = 0;
    virtual const duvo::ole::TypeLibrary& GetLibrary() = 0;

protected:
    ~ITypeLib() = default;
};
