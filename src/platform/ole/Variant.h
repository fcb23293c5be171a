// VARIANT, the tagged value that crosses every automation call, and its
// operations. Supported types:
//   VT_EMPTY, VT_I2, VT_I4, VT_R8, VT_BSTR, VT_DISPATCH, VT_BOOL, VT_UNKNOWN,
//   VT_UI1, VT_ARRAY|VT_UI1 (a one-dimensional byte array),
//   and VT_BYREF with each of them (VT_BYREF|VT_VARIANT too).
// A variant owns what it holds (the BSTR, one reference on the interface, the
// array); a VT_BYREF variant owns nothing: it points at storage of its
// caller.
#pragma once

#include "Bstr.h"
#include "HResult.h"

struct IUnknown;
struct IDispatch;
struct SAFEARRAY;

using VARTYPE = USHORT;
using VARIANT_BOOL = SHORT;

inline constexpr VARIANT_BOOL VARIANT_TRUE = -1;
inline constexpr VARIANT_BOOL VARIANT_FALSE = 0;

enum VARENUM : VARTYPE {
    VT_EMPTY = 0,
    VT_I2 = 2,
    VT_I4 = 3,
    VT_R8 = 5,
    VT_BSTR = 8,
    VT_DISPATCH = 9,
    VT_BOOL = 11,
    VT_VARIANT = 12,
    VT_UNKNOWN = 13,
    VT_UI1 = 17,
    VT_ARRAY = 0x2000,
    VT_BYREF = 0x4000,
    VT_TYPEMASK = 0x0FFF,
};

struct VARIANT {
    VARTYPE vt;
    WORD wReserved1;
    WORD wReserved2;
    WORD wReserved3;
    union {
        BYTE bVal;
        SHORT iVal;
        LONG lVal;
        double dblVal;
        VARIANT_BOOL boolVal;
        BSTR bstrVal;
        IUnknown* punkVal;
        IDispatch* pdispVal;
        SAFEARRAY* parray;
        BYTE* pbVal;
        SHORT* piVal;
        LONG* plVal;
        double* pdblVal;
        VARIANT_BOOL* pboolVal;
        BSTR* pbstrVal;
        IUnknown** ppunkVal;
        IDispatch** ppdispVal;
        SAFEARRAY** pparray;
        VARIANT* pvarVal;
        void* byref;
    };
};
using VARIANTARG = VARIANT;

// Makes v empty without looking at what it held.
void VariantInit(VARIANTARG* v);
// Frees what v holds and makes it empty; DISP_E_BADVARTYPE (v untouched) for
// a type outside the list above.
HRESULT VariantClear(VARIANTARG* v);
// Clears dest, then makes it a copy of src: a new BSTR, a new reference, a
// new array; a VT_BYREF source is copied as the same reference.
HRESULT VariantCopy(VARIANTARG* dest, const VARIANTARG* src);

// Converts src to type vt into dest (which may be src itself; dest is
// cleared first otherwise). A VT_BYREF source is read through its reference.
// Coercions:
//   to VT_I2, VT_I4, VT_UI1: from the integers; from VT_R8 rounded half to
//     even; from VT_BOOL (-1 or 0); from a numeric text (spaces around it,
//     sign, digits, '.' fraction, exponent), rounded likewise; from VT_EMPTY
//     (0). Out of range: DISP_E_OVERFLOW. Any other text: DISP_E_TYPEMISMATCH.
//   to VT_R8: the same sources, exactly; a text beyond the range of double
//     gives DISP_E_OVERFLOW.
//   to VT_BOOL: a number (nonzero is VARIANT_TRUE), "true" or "false" in any
//     case, a numeric text, VT_EMPTY (false).
//   to VT_BSTR: integers in decimal, VT_R8 with up to 15 significant digits,
//     VT_BOOL as "-1" or "0", VT_EMPTY as "".
//   to VT_UNKNOWN, VT_DISPATCH: the interface the object answers (a null
//     object stays null), VT_EMPTY as null. An object it does not answer:
//     DISP_E_TYPEMISMATCH.
//   to VT_EMPTY: always.
// Objects have no value of their own here: an object to a number or text is
// DISP_E_TYPEMISMATCH. Texts are read the same in every locale. flags is
// accepted for the framework's signature and changes nothing.
HRESULT VariantChangeType(VARIANTARG* dest, const VARIANTARG* src, USHORT flags, VARTYPE vt);

namespace duvo::ole {

// Whether vt is one of the supported types listed above.
bool IsValidVarType(VARTYPE vt);

// The address of the value v holds (of its lVal for VT_I4, its parray for
// VT_ARRAY|VT_UI1...), for a VT_BYREF reference to it; null for VT_EMPTY,
// references and unsupported types.
void* ValueAddress(VARIANT& v);

}  // namespace duvo::ole
