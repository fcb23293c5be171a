// Late-bound automation: a client asks for a member by name, gets its DISPID,
// and invokes it with variant arguments.
#pragma once

#include "IUnknown.h"
#include "Variant.h"

struct ITypeInfo;

using DISPID = LONG;
using LCID = DWORD;

inline constexpr DISPID DISPID_UNKNOWN = -1;
inline constexpr DISPID DISPID_PROPERTYPUT = -3;
// Stock members of controls.
inline constexpr DISPID DISPID_REFRESH = -550;
inline constexpr DISPID DISPID_ABOUTBOX = -552;
inline constexpr DISPID DISPID_MOUSEDOWN = -605;

inline constexpr WORD DISPATCH_METHOD = 0x1;
inline constexpr WORD DISPATCH_PROPERTYGET = 0x2;
inline constexpr WORD DISPATCH_PROPERTYPUT = 0x4;

// The arguments of one call. rgvarg holds them in reverse order: the last
// argument first. Named arguments come first in rgvarg, their DISPIDs in
// rgdispidNamedArgs; a property put passes its value as the one named
// argument DISPID_PROPERTYPUT.
struct DISPPARAMS {
    VARIANTARG* rgvarg;
    DISPID* rgdispidNamedArgs;
    UINT cArgs;
    UINT cNamedArgs;
};

// What a member that failed with DISP_E_EXCEPTION tells its caller. The
// caller owns the strings (duvo::ole::ComExcepInfo frees them).
struct EXCEPINFO {
    WORD wCode;
    BSTR bstrSource;
    BSTR bstrDescription;
    BSTR bstrHelpFile;
    DWORD dwHelpContext;
    SCODE scode;
};

// {C890EECC-60F8-4D0B-9CF3-E3CE60B074D4}
inline constexpr IID IID_IDispatch = {
    0xC890EECC, 0x60F8, 0x4D0B, {0x9C, 0xF3, 0xE3, 0xCE, 0x60, 0xB0, 0x74, 0xD4}};

struct IDispatch : IUnknown {
    static constexpr const IID& iid = IID_IDispatch;

    // 1 when the object describes itself through GetTypeInfo, else 0.
    virtual HRESULT GetTypeInfoCount(UINT* count) = 0;
    // The description of the object's dispatch interface (index 0).
    virtual HRESULT GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) = 0;
    // The DISPIDs of a member name (names[0]) and of its parameter names;
    // iid must be IID_NULL. Unknown names get DISPID_UNKNOWN and the call
    // returns DISP_E_UNKNOWNNAME.
    virtual HRESULT GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) = 0;
    // Calls member id: flags says how (method, property get or put). The
    // result goes to *result (when not null; it is written, not cleared
    // first). On DISP_E_EXCEPTION, *exception (when not null) tells what
    // happened; on DISP_E_TYPEMISMATCH, DISP_E_OVERFLOW and
    // DISP_E_PARAMNOTFOUND, *argError (when not null) is the index in
    // rgvarg of the offending argument.
    virtual HRESULT Invoke(DISPID id, REFIID iid, LCID locale, WORD flags, DISPPARAMS* params,
                           VARIANT* result, EXCEPINFO* exception, UINT* argError) = 0;

protected:
    ~IDispatch() = default;
};
