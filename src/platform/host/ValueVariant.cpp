/*
 * Turns a Value into an automation variant by visiting the alternative it holds, and a VARIANT
 * back into a Value by switching on its type tag. Bytes take a route of their own both ways, as a
 * one-dimensional array of VT_UI1. The way back widens VT_I2 and VT_UI1 to the same 32-bit integer
 * that VT_I4 gives, so the width they came with is lost.
 */
#include "platform/host/ValueVariant.h"

#include <cstring>
#include <new>

#include "platform/ole/ComBstr.h"
#include "platform/ole/SafeArray.h"

namespace duvo::host {

ole::ComVariant ByteArray(const Bytes& bytes) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_ARRAY | VT_UI1;
    // Empty bytes create no SAFEARRAY; FromVariant reads a null array back as empty Bytes.
    if (!bytes.empty()) {
        v.parray = SafeArrayCreateVector(VT_UI1, 0, static_cast<ULONG>(bytes.size()));
        if (!v.parray) throw std::bad_alloc();
        std::memcpy(v.parray->pvData, bytes.data(), bytes.size());
    }
    return ole::ComVariant::Attach(v);
}

ole::ComVariant ToVariant(const Value& value) {
    struct Visitor {
        ole::ComVariant operator()(std::monostate) const { return {}; }
        ole::ComVariant operator()(bool b) const { return ole::ComVariant::Bool(b); }
        ole::ComVariant operator()(std::int32_t i) const { return ole::ComVariant::Long(i); }
        ole::ComVariant operator()(double d) const { return ole::ComVariant::Double(d); }
        ole::ComVariant operator()(const std::string& s) const { return ole::ComVariant::Utf8(s); }
        ole::ComVariant operator()(const Bytes& b) const { return ByteArray(b); }
    };
    return std::visit(Visitor{}, value);
}

std::optional<Value> FromVariant(const VARIANT& v) {
    // With VT_BYREF set, the union holds a pointer to the value, so each read below chooses
    // between the pointer's target and the value itself.
    const bool ref = (v.vt & VT_BYREF) != 0;
    const VARTYPE type = v.vt & ~VT_BYREF;
    if (type == (VT_ARRAY | VT_UI1)) {
        const SAFEARRAY* array = ref ? *v.pparray : v.parray;
        const auto* data = array ? static_cast<const std::uint8_t*>(array->pvData) : nullptr;
        // The first bound gives the length: cElements of 3 copies data[0] to data[2]. A null array
        // gives two null pointers, which is an empty range.
        return Value(std::in_place_type<Bytes>, data, data ? data + array->rgsabound[0].cElements : data);
    }
    if (type == VT_VARIANT) {
        if (ref && v.pvarVal) return FromVariant(*v.pvarVal);
        return std::nullopt;
    }
    // VT_EMPTY keeps this default Value, a result distinct from the nullopt of an unsupported
    // type.
    std::optional<Value> value(std::in_place);
    switch (type) {
        case VT_EMPTY:
            break;
        case VT_BOOL:
            // VARIANT_TRUE is -1, so truth is tested as nonzero, not as equal to 1.
            value->emplace<bool>((ref ? *v.pboolVal : v.boolVal) != 0);
            break;
        case VT_I4:
            value->emplace<std::int32_t>(ref ? *v.plVal : v.lVal);
            break;
        case VT_I2:
            value->emplace<std::int32_t>(ref ? *v.piVal : v.iVal);
            break;
        case VT_UI1:
            value->emplace<std::int32_t>(ref ? *v.pbVal : v.bVal);
            break;
        case VT_R8:
            value->emplace<double>(ref ? *v.pdblVal : v.dblVal);
            break;
        case VT_BSTR:
            value->emplace<std::string>(ole::BstrToUtf8(ref ? *v.pbstrVal : v.bstrVal));
            break;
        default:
            return std::nullopt;
    }
    return value;
}

}  // namespace duvo::host
