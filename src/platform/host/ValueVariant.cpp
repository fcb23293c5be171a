#include "platform/host/ValueVariant.h"

#include "platform/ole/ComBstr.h"

namespace duvo::host {

ole::ComVariant ToVariant(const Value& value) {
    struct Visitor {
        ole::ComVariant operator()(std::monostate) const { return {}; }
        ole::ComVariant operator()(bool b) const { return ole::ComVariant::Bool(b); }
        ole::ComVariant operator()(std::int32_t i) const { return ole::ComVariant::Long(i); }
        ole::ComVariant operator()(double d) const { return ole::ComVariant::Double(d); }
        ole::ComVariant operator()(const std::string& s) const { return ole::ComVariant::Utf8(s); }
    };
    return std::visit(Visitor{}, value);
}

std::optional<Value> FromVariant(const VARIANT& v) {
    const bool ref = (v.vt & VT_BYREF) != 0;
    switch (v.vt & ~VT_BYREF) {
        case VT_EMPTY:
            return Value();
        case VT_BOOL:
            return Value((ref ? *v.pboolVal : v.boolVal) != 0);
        case VT_I4:
            return Value(std::int32_t{ref ? *v.plVal : v.lVal});
        case VT_I2:
            return Value(std::int32_t{ref ? *v.piVal : v.iVal});
        case VT_UI1:
            return Value(std::int32_t{ref ? *v.pbVal : v.bVal});
        case VT_R8:
            return Value(ref ? *v.pdblVal : v.dblVal);
        case VT_BSTR:
            return Value(ole::BstrToUtf8(ref ? *v.pbstrVal : v.bstrVal));
        case VT_VARIANT:
            if (ref && v.pvarVal) return FromVariant(*v.pvarVal);
            return std::nullopt;
        default:
            return std::nullopt;
    }
}

}  // namespace duvo::host
