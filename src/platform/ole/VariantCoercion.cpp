// VariantChangeType: the coercions a host relies on when it passes a value of
// another type than the member declares.
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "IDispatch.h"
#include "SafeArray.h"
#include "Variant.h"

namespace {

// The value src refers to: src itself, or what its reference points at (one
// level of VT_BYREF|VT_VARIANT included). The view owns nothing.
HRESULT Deref(const VARIANT* src, VARIANT& view) {
    if (!(src->vt & VT_BYREF)) {
        view = *src;
        return S_OK;
    }
    // A null reference is refused before the switch below reads through it.
    if (!src->byref) return E_POINTER;
    VariantInit(&view);
    // The tag without its reference bit says which pointer member to read: 0x4003 becomes VT_I4,
    // read through plVal.
    view.vt = static_cast<VARTYPE>(src->vt & ~VT_BYREF);
    switch (view.vt) {
        case VT_I2:
            view.iVal = *src->piVal;
            break;
        case VT_I4:
            view.lVal = *src->plVal;
            break;
        case VT_R8:
            view.dblVal = *src->pdblVal;
            break;
        case VT_BSTR:
            view.bstrVal = *src->pbstrVal;
            break;
        case VT_DISPATCH:
            view.pdispVal = *src->ppdispVal;
            break;
        case VT_BOOL:
            view.boolVal = *src->pboolVal;
            break;
        case VT_UNKNOWN:
            view.punkVal = *src->ppunkVal;
            break;
        case VT_UI1:
            view.bVal = *src->pbVal;
            break;
        case VT_ARRAY | VT_UI1:
            view.parray = *src->pparray;
            break;
        case VT_VARIANT:
            // The inner variant may itself refer to a plain value, but not to another variant, so
            // the call below goes one level deeper at most and a variant that refers to itself
            // can't loop.
            if (src->pvarVal->vt == (VT_BYREF | VT_VARIANT) || !duvo::ole::IsValidVarType(src->pvarVal->vt)) {
                return DISP_E_BADVARTYPE;
            }
            return Deref(src->pvarVal, view);
        default:
            return DISP_E_BADVARTYPE;
    }
    return S_OK;
}

bool IsSpace(char16_t c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::u16string_view Trim(std::u16string_view t) {
    while (!t.empty() && IsSpace(t.front())) t.remove_prefix(1);
    while (!t.empty() && IsSpace(t.back())) t.remove_suffix(1);
    return t;
}

bool IsDigit(char16_t c) { return c >= '0' && c <= '9'; }

// Reads a decimal number: [sign] digits [. digits] [e [sign] digits], with at
// least one mantissa digit; spaces around it are allowed.
HRESULT ParseNumber(std::u16string_view text, double& out) {
    // The text is checked character by character and copied into narrow characters for
    // std::from_chars, which reads no UTF-16. The sign stays out of the copy, since from_chars
    // takes no leading plus, and is applied at the end.
    text = Trim(text);
    std::string ascii;
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    // Decimal magnitude of the mantissa's first significant digit, to tell
    // an overflow from an underflow.
    long long magnitude = 0;
    bool significant = false;
    int digits = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i, ++digits) {
        // Leading zeros don't count: "0012" counts two digits and ends with magnitude 1, as 12 is
        // 1.2e1.
        if (text[i] != '0') significant = true;
        if (significant) ++magnitude;
        ascii += static_cast<char>(text[i]);
    }
    --magnitude;  // one integer digit is magnitude 0
    if (i < text.size() && text[i] == '.') {
        ascii += '.';
        ++i;
        for (; i < text.size() && IsDigit(text[i]); ++i, ++digits) {
            if (!significant) {
                if (text[i] != '0') {
                    significant = true;
                } else {
                    // Each zero before the first significant digit lowers the magnitude: "0.005"
                    // starts at -1, passes two zeros and ends at -3, as in 5e-3.
                    --magnitude;
                }
            }
            ascii += static_cast<char>(text[i]);
        }
    }
    // An empty text, a lone sign or a lone point has no digit, so it is a mismatch and not 0.
    if (digits == 0) return DISP_E_TYPEMISMATCH;
    long long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ascii += 'e';
        ++i;
        bool expNegative = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            expNegative = text[i] == '-';
            ascii += static_cast<char>(text[i++]);
        }
        const std::size_t first = i;
        for (; i < text.size() && IsDigit(text[i]); ++i) {
            ascii += static_cast<char>(text[i]);
            // Capped so that a long exponent can't overflow: it stops growing at 999999 at the
            // latest. Only the overflow test below uses it; from_chars gets all the digits.
            if (exponent < 100000) exponent = exponent * 10 + (text[i] - '0');
        }
        // An exponent mark needs a digit after it: "1e" and "1e+" are refused.
        if (i == first) return DISP_E_TYPEMISMATCH;
        if (expNegative) exponent = -exponent;
    }
    // Whatever is left over makes the whole text a mismatch, such as "12abc" or "1 2".
    if (i != text.size()) return DISP_E_TYPEMISMATCH;
    double value = 0;
    const auto [end, ec] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // from_chars reports too large and too small alike, so the decimal exponent decides:
        // "1e400" gives 0 + 400 and overflows, "0.001e-400" gives -3 - 400 and becomes 0.
        if (significant && magnitude + exponent > 0) return DISP_E_OVERFLOW;
        value = 0;  // too small for a double
    } else if (ec != std::errc() || end != ascii.data() + ascii.size()) {
        return DISP_E_TYPEMISMATCH;
    }
    out = negative ? -value : value;
    return S_OK;
}

// The number a value stands for.
HRESULT NumberOf(const VARIANT& v, double& out) {
    switch (v.vt) {
        case VT_EMPTY:
            out = 0;
            return S_OK;
        case VT_I2:
            out = v.iVal;
            return S_OK;
        case VT_I4:
            // The integer types all fit a double exactly, so going through double loses nothing.
            out = v.lVal;
            return S_OK;
        case VT_UI1:
            out = v.bVal;
            return S_OK;
        case VT_R8:
            out = v.dblVal;
            return S_OK;
        case VT_BOOL:
            out = v.boolVal;
            return S_OK;
        case VT_BSTR:
            // A null BSTR has length zero, so ParseNumber finds no digit and answers
            // DISP_E_TYPEMISMATCH.
            return ParseNumber({v.bstrVal ? v.bstrVal : u"", SysStringLen(v.bstrVal)}, out);
        default:
            return DISP_E_TYPEMISMATCH;
    }
}

// Rounds half to even and checks the range of the integer type.
HRESULT ToInteger(const VARIANT& v, double min, double max, long long& out) {
    double d = 0;
    const HRESULT hr = NumberOf(v, d);
    if (FAILED(hr)) return hr;
    // In the default rounding mode a half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    // The range is checked after rounding, so for VT_UI1 255.4 fits as 255 while 255.5 becomes 256
    // and overflows.
    const double r = std::nearbyint(d);
    // Written as a negation so that NaN, which fails every comparison, is refused too. The cast
    // below is undefined for a value that long long can't hold, so the test must come first.
    if (!(r >= min && r <= max)) return DISP_E_OVERFLOW;
    out = static_cast<long long>(r);
    return S_OK;
}

// Only ASCII letters of text are folded, whatever the locale; lower must already be in lower case.
bool EqualsNoCase(std::u16string_view text, std::u16string_view lower) {
    if (text.size() != lower.size()) return false;
    for (std::size_t k = 0; k < text.size(); ++k) {
        char16_t c = text[k];
        if (c >= 'A' && c <= 'Z') c = static_cast<char16_t>(c - 'A' + 'a');
        if (c != lower[k]) return false;
    }
    return true;
}

HRESULT ToBool(const VARIANT& v, VARIANT_BOOL& out) {
    if (v.vt == VT_BSTR) {
        // The two words are tried first, and any other text goes on to be read as a number: " TRUE
        // " and "2" are true, "0.0" is false, "yes" is a mismatch.
        const std::u16string_view t = Trim({v.bstrVal ? v.bstrVal : u"", SysStringLen(v.bstrVal)});
        if (EqualsNoCase(t, u"true") || EqualsNoCase(t, u"false")) {
            out = EqualsNoCase(t, u"true") ? VARIANT_TRUE : VARIANT_FALSE;
            return S_OK;
        }
    }
    double d = 0;
    const HRESULT hr = NumberOf(v, d);
    if (FAILED(hr)) return hr;
    out = d != 0 ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
}

// Up to 15 significant digits, the shortest form: 0.1 is "0.1", 1e20 is
// "1E+20", 3.0 is "3".
std::u16string FormatNumber(double d) {
    if (d == 0) d = 0;  // no "-0"
    // Room for the longest result: a sign, 15 digits, a point and an exponent such as e-308, or
    // the leading zeros of a small number written without one.
    char buf[32];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, d, std::chars_format::general, 15);
    std::u16string out;
    for (const char* p = buf; p != end; ++p) out += static_cast<char16_t>(*p == 'e' ? 'E' : *p);
    return out;
}

HRESULT ToBstr(const VARIANT& v, BSTR& out) {
    std::u16string text;
    if (v.vt == VT_BSTR) {
        // A text is copied by its length, without being parsed, so embedded nulls are kept.
        text.assign(v.bstrVal ? v.bstrVal : u"", SysStringLen(v.bstrVal));
    } else if (v.vt != VT_EMPTY) {
        double d = 0;
        const HRESULT hr = NumberOf(v, d);
        if (FAILED(hr)) return hr;
        // Integers take this way too: a LONG has at most 10 digits, so 15 significant digits write
        // it in full.
        text = FormatNumber(d);
    }
    out = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    return out ? S_OK : E_OUTOFMEMORY;
}

// Sets the tag of out itself, unlike the other conversions, whose tag Convert sets.
HRESULT ToInterface(const VARIANT& v, VARTYPE vt, VARIANT& out) {
    IUnknown* object = nullptr;
    if (v.vt == VT_UNKNOWN) {
        object = v.punkVal;
    } else if (v.vt == VT_DISPATCH) {
        object = v.pdispVal;
    } else if (v.vt != VT_EMPTY) {
        return DISP_E_TYPEMISMATCH;
    }
    out.vt = vt;
    out.punkVal = nullptr;
    if (!object) return S_OK;
    void* p = nullptr;
    // QueryInterface hands over a counted reference, so the result owns its own and needs no
    // AddRef. Any failure of the object is reported as a type mismatch.
    if (FAILED(object->QueryInterface(vt == VT_DISPATCH ? IID_IDispatch : IID_IUnknown, &p))) {
        return DISP_E_TYPEMISMATCH;
    }
    if (vt == VT_DISPATCH) {
        out.pdispVal = static_cast<IDispatch*>(p);
    } else {
        out.punkVal = static_cast<IUnknown*>(p);
    }
    return S_OK;
}

// Builds a new value in out that shares no ownership with v. For the types that reach the end, the
// tag is written only on success, so after a failure out is still VT_EMPTY and has nothing to
// free.
HRESULT Convert(const VARIANT& v, VARTYPE vt, VARIANT& out) {
    VariantInit(&out);
    long long n = 0;
    HRESULT hr = S_OK;
    switch (vt) {
        case VT_EMPTY:
            return S_OK;
        case VT_I2:
            hr = ToInteger(v, std::numeric_limits<SHORT>::min(), std::numeric_limits<SHORT>::max(), n);
            out.iVal = static_cast<SHORT>(n);
            break;
        case VT_I4:
            hr = ToInteger(v, std::numeric_limits<LONG>::min(), std::numeric_limits<LONG>::max(), n);
            out.lVal = static_cast<LONG>(n);
            break;
        case VT_UI1:
            hr = ToInteger(v, 0, 255, n);
            out.bVal = static_cast<BYTE>(n);
            break;
        case VT_R8:
            hr = NumberOf(v, out.dblVal);
            break;
        case VT_BOOL:
            hr = ToBool(v, out.boolVal);
            break;
        case VT_BSTR:
            hr = ToBstr(v, out.bstrVal);
            break;
        case VT_UNKNOWN:
        case VT_DISPATCH:
            return ToInterface(v, vt, out);
        case VT_ARRAY | VT_UI1:
            // Arrays convert only to the same type, as a full copy.
            if (v.vt != vt) return DISP_E_TYPEMISMATCH;
            hr = SafeArrayCopy(v.parray, &out.parray);
            break;
        default:
            // Targets with VT_BYREF end here too: a result is never a reference.
            return DISP_E_BADVARTYPE;
    }
    if (SUCCEEDED(hr)) out.vt = vt;
    return hr;
}

}  // namespace

// The view only borrows from src, and the result is complete before dest is cleared. That order
// lets dest be src, or be what src refers to, and leaves dest unchanged when the conversion fails.
HRESULT VariantChangeType(VARIANTARG* dest, const VARIANTARG* src, USHORT, VARTYPE vt) {
    if (!dest || !src) return E_INVALIDARG;
    if (!duvo::ole::IsValidVarType(src->vt)) return DISP_E_BADVARTYPE;
    VARIANT view;
    HRESULT hr = Deref(src, view);
    if (FAILED(hr)) return hr;
    VARIANT result;
    hr = Convert(view, vt, result);
    if (FAILED(hr)) return hr;
    hr = VariantClear(dest);
    if (FAILED(hr)) {
        // dest could not be emptied, so the new value is released instead of stored.
        VariantClear(&result);
        return hr;
    }
    *dest = result;
    return S_OK;
}
