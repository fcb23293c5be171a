// Type information: one type (a dispatch interface or a class) of a type
// library. The stand-in gives the description itself as plain data rather
// than through a call per attribute; the description lives as long as the
// type information object.
#pragma once

#include "CoClassDesc.h"
#include "IUnknown.h"
#include "InterfaceDesc.h"
#include "TypeFlags.h"

struct ITypeLib;

// {4EBFA064-D5B9-4525-9026-DEF53C11B7D9}
inline constexpr IID IID_ITypeInfo = {
    0x4EBFA064, 0xD5B9, 0x4525, {0x90, 0x26, 0xDE, 0xF5, 0x3C, 0x11, 0xB7, 0xD9}};

struct ITypeInfo : IUnknown {
    static constexpr const IID& iid = IID_ITypeInfo;

    virtual TYPEKIND GetTypeKind() = 0;
    // The interface described (TKIND_DISPATCH), else null.
    virtual const duvo::ole::InterfaceDesc* GetInterfaceDesc() = 0;
    // The class described (TKIND_COCLASS), else null.
    virtual const duvo::ole::CoClassDesc* GetCoClassDesc() = 0;
    // The library this type belongs to and its index there.
    virtual HRESULT GetContainingTypeLib(ITypeLib** library, UINT* index) = 0;

protected:
    ~ITypeInfo() = default;
};
