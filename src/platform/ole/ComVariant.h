// An owned VARIANT: what it holds is freed when the holder goes, so no BSTR,
// reference or array leaks on any path. Copies are deep (VariantCopy).
#pragma once

#include <string_view>

#include "ComBstr.h"
#include "Variant.h"
#include "platform/base/CString.h"

namespace duvo::ole {

class ComVariant {
public:
    ComVariant() { VariantInit(&m_value); }
    // A copy of v (a reference stays a reference); v must be of a supported type.
    explicit ComVariant(const VARIANT& v);
    ComVariant(const ComVariant& other) : ComVariant(other.m_value) {}
    ComVariant(ComVariant&& other) noexcept : m_value(other.Detach()) {}
    ComVariant& operator=(ComVariant other) noexcept {
        std::swap(m_value, other.m_value);
        return *this;
    }
    ~ComVariant() { VariantClear(&m_value); }

    static ComVariant Long(LONG v);
    static ComVariant Short(SHORT v);
    static ComVariant Byte(BYTE v);
    static ComVariant Double(double v);
    // VARIANT_TRUE or VARIANT_FALSE.
    static ComVariant Bool(bool v);
    static ComVariant String(ComBstr text);
    // Windows-1252 text, converted.
    static ComVariant String(const CString& text);
    static ComVariant Utf8(std::string_view text);
    // Holds a new reference on object (null stays null).
    static ComVariant Dispatch(IDispatch* object);
    static ComVariant Unknown(IUnknown* object);
    // Takes ownership of what v holds.
    static ComVariant Attach(const VARIANT& v);

    VARTYPE vt() const { return m_value.vt; }
    const VARIANT& get() const { return m_value; }
    VARIANT& get() { return m_value; }
    // Gives up ownership; the holder is empty afterwards.
    VARIANT Detach();
    void Clear() { VariantClear(&m_value); }

private:
    VARIANT m_value;
};

}  // namespace duvo::ole
