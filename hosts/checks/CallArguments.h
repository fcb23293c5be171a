// The arguments of an automation call, in the order the script gave them,
// read as the control reads its parameters: a long from an integer, a
// float, a boolean or a numeric text; a text from a string or a number.
// An argument that is missing or that cannot be read so makes the call fail
// at the control anyway, and gives nothing here.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "platform/ole/Variant.h"

namespace duvo::checks {

class CallArguments {
public:
    explicit CallArguments(std::span<const VARIANT> args) : m_args(args) {}

    std::size_t size() const { return m_args.size(); }
    std::optional<LONG> Long(std::size_t i) const;
    std::optional<bool> Bool(std::size_t i) const;
    // The text as UTF-8.
    std::optional<std::string> Text(std::size_t i) const;

private:
    std::span<const VARIANT> m_args;
};

}  // namespace duvo::checks
