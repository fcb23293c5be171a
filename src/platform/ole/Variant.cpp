/*
 * Checks type tags, finds where a variant keeps its value, and empties or copies variants.
 * VariantClear and VariantCopy refuse an unsupported tag before they act, so their switches name
 * only the types that own something. Numbers and VT_BYREF tags fall to the default case, where
 * nothing is freed or duplicated. Copying builds the new value first and clears the destination
 * after, so a failure on the way leaves the destination as it was.
 */
#include "Variant.h"

#include "IDispatch.h"
#include "SafeArray.h"

namespace {

// The types a variant may hold by value.
bool IsValueType(VARTYPE vt) {
    switch (vt) {
        case VT_EMPTY:
        case VT_I2:
        case VT_I4:
        case VT_R8:
        case VT_BSTR:
        case VT_DISPATCH:
        case VT_BOOL:
        case VT_UNKNOWN:
        case VT_UI1:
        case VT_ARRAY | VT_UI1:
            return true;
        default:
            return false;
    }
}

}  // namespace

bool duvo::ole::IsValidVarType(VARTYPE vt) {
    if (vt & VT_BYREF) {
        // VT_VARIANT is valid only behind a reference and VT_EMPTY only without one: 0x400C
        // passes, while 12 alone and 0x4000 are refused.
        const auto target = static_cast<VARTYPE>(vt & ~VT_BYREF);
        return target == VT_VARIANT || (target != VT_EMPTY && IsValueType(target));
    }
    return IsValueType(vt);
}

void* duvo::ole::ValueAddress(VARIANT& v) {
    switch (v.vt) {
        case VT_I2:
            return &v.iVal;
        case VT_I4:
            return &v.lVal;
        case VT_R8:
            return &v.dblVal;
        case VT_BSTR:
            return &v.bstrVal;
        case VT_DISPATCH:
            return &v.pdispVal;
        case VT_BOOL:
            return &v.boolVal;
        case VT_UNKNOWN:
            return &v.punkVal;
        case VT_UI1:
            return &v.bVal;
        // The address of the array pointer, not of the array, which is what pparray expects.
        case VT_ARRAY | VT_UI1:
            return &v.parray;
        default:
            return nullptr;
    }
}

void VariantInit(VARIANTARG* v) {
    v->vt = VT_EMPTY;
    v->wReserved1 = v->wReserved2 = v->wReserved3 = 0;
    v->dblVal = 0;
}

HRESULT VariantClear(VARIANTARG* v) {
    if (!v) return E_INVALIDARG;
    if (!duvo::ole::IsValidVarType(v->vt)) return DISP_E_BADVARTYPE;
    switch (v->vt) {
        case VT_BSTR:
            SysFreeString(v->bstrVal);
            break;
        case VT_UNKNOWN:
            if (v->punkVal) v->punkVal->Release();
            break;
        case VT_DISPATCH:
            if (v->pdispVal) v->pdispVal->Release();
            break;
        case VT_ARRAY | VT_UI1: {
            // If the array can't be destroyed, v keeps its tag and pointer and still owns it.
            const HRESULT hr = SafeArrayDestroy(v->parray);
            if (FAILED(hr)) return hr;
            break;
        }
        default:
            break;
    }
    VariantInit(v);
    return S_OK;
}

HRESULT VariantCopy(VARIANTARG* dest, const VARIANTARG* src) {
    if (!dest || !src) return E_INVALIDARG;
    if (!duvo::ole::IsValidVarType(src->vt)) return DISP_E_BADVARTYPE;
    if (dest == src) return S_OK;
    VARIANT copy = *src;
    switch (src->vt) {
        case VT_BSTR:
            if (src->bstrVal) {
                // Copied by length, so embedded null characters survive.
                copy.bstrVal = SysAllocStringLen(src->bstrVal, SysStringLen(src->bstrVal));
                if (!copy.bstrVal) return E_OUTOFMEMORY;
            }
            break;
        case VT_UNKNOWN:
            if (src->punkVal) src->punkVal->AddRef();
            break;
        case VT_DISPATCH:
            if (src->pdispVal) src->pdispVal->AddRef();
            break;
        case VT_ARRAY | VT_UI1: {
            const HRESULT hr = SafeArrayCopy(src->parray, &copy.parray);
            if (FAILED(hr)) return hr;
            break;
        }
        default:
            break;
    }
    const HRESULT hr = VariantClear(dest);
    if (FAILED(hr)) {
        // The duplicate has no owner yet, so it is released here.
        VariantClear(&copy);
        return hr;
    }
    *dest = copy;
    return S_OK;
}
