/*
 * Each reader passes through Converted, which turns a missing or unconvertible argument into
 * nullopt; the readers differ only in the type requested and the field read.
 */
#include "CallArguments.h"

#include "platform/ole/ComBstr.h"
#include "platform/ole/ComVariant.h"

namespace duvo::checks {
namespace {

// args[i] converted to vt, or nothing.
std::optional<ole::ComVariant> Converted(std::span<const VARIANT> args, std::size_t i, VARTYPE vt) {
    if (i >= args.size()) return std::nullopt;
    // Converts into a separate variant, leaving the caller's argument unchanged: the text "12"
    // read as VT_I4 gives 12.
    ole::ComVariant value;
    if (FAILED(VariantChangeType(&value.get(), &args[i], 0, vt))) return std::nullopt;
    return value;
}

}  // namespace

std::optional<LONG> CallArguments::Long(std::size_t i) const {
    const auto value = Converted(m_args, i, VT_I4);
    if (!value) return std::nullopt;
    return value->get().lVal;
}

std::optional<bool> CallArguments::Bool(std::size_t i) const {
    const auto value = Converted(m_args, i, VT_BOOL);
    if (!value) return std::nullopt;
    // VARIANT_TRUE is -1, so the test is against VARIANT_FALSE.
    return value->get().boolVal != VARIANT_FALSE;
}

std::optional<std::string> CallArguments::Text(std::size_t i) const {
    const auto value = Converted(m_args, i, VT_BSTR);
    if (!value) return std::nullopt;
    return ole::BstrToUtf8(value->get().bstrVal);
}

}  // namespace duvo::checks
