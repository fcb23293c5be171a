/*
 * Builds VARIANTs that own their content: each factory sets the type tag with the matching union
 * member, and the destructor's VariantClear relies on that pair to free the right thing. Attach
 * and Detach move ownership in and out without copying.
 */
#include "ComVariant.h"

#include <cassert>
#include <new>

#include "IDispatch.h"

namespace duvo::ole {

ComVariant::ComVariant(const VARIANT& v) {
    // VariantCopy clears its destination first, so that must already be a valid empty variant.
    VariantInit(&m_value);
    const HRESULT hr = VariantCopy(&m_value, &v);
    if (hr == E_OUTOFMEMORY) throw std::bad_alloc();
    assert(SUCCEEDED(hr) && "ComVariant: copy of a variant of an unsupported type");
}

ComVariant ComVariant::Long(LONG v) {
    ComVariant r;
    r.m_value.vt = VT_I4;
    r.m_value.lVal = v;
    return r;
}

ComVariant ComVariant::Short(SHORT v) {
    ComVariant r;
    r.m_value.vt = VT_I2;
    r.m_value.iVal = v;
    return r;
}

ComVariant ComVariant::Byte(BYTE v) {
    ComVariant r;
    r.m_value.vt = VT_UI1;
    r.m_value.bVal = v;
    return r;
}

ComVariant ComVariant::Double(double v) {
    ComVariant r;
    r.m_value.vt = VT_R8;
    r.m_value.dblVal = v;
    return r;
}

ComVariant ComVariant::Bool(bool v) {
    ComVariant r;
    r.m_value.vt = VT_BOOL;
    // VARIANT_TRUE is -1, not 1, so the bool cannot be stored directly.
    r.m_value.boolVal = v ? VARIANT_TRUE : VARIANT_FALSE;
    return r;
}

ComVariant ComVariant::String(ComBstr text) {
    ComVariant r;
    r.m_value.vt = VT_BSTR;
    r.m_value.bstrVal = text.Detach();
    return r;
}

ComVariant ComVariant::String(const CString& text) { return String(ComBstr::FromCString(text)); }

ComVariant ComVariant::Utf8(std::string_view text) { return String(ComBstr::FromUtf8(text)); }

ComVariant ComVariant::Dispatch(IDispatch* object) {
    ComVariant r;
    r.m_value.vt = VT_DISPATCH;
    r.m_value.pdispVal = object;
    // Balances the Release that VariantClear makes later.
    if (object) object->AddRef();
    return r;
}

ComVariant ComVariant::Unknown(IUnknown* object) {
    ComVariant r;
    r.m_value.vt = VT_UNKNOWN;
    r.m_value.punkVal = object;
    if (object) object->AddRef();
    return r;
}

ComVariant ComVariant::Attach(const VARIANT& v) {
    ComVariant r;
    // A bitwise copy without a new reference: the caller must not clear v afterwards.
    r.m_value = v;
    return r;
}

VARIANT ComVariant::Detach() {
    VARIANT v = m_value;
    // Leaves VT_EMPTY behind, so the destructor does not free what the caller now owns.
    VariantInit(&m_value);
    return v;
}

}  // namespace duvo::ole
