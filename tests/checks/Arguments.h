// The arguments of a call as the container hands them over, written as
// values in the test: Arguments{1, 501, "Escalier", 20050503, true}.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "platform/ole/ComVariant.h"

class Arguments {
public:
    using Value = std::variant<int, double, bool, const char*>;

    Arguments(std::initializer_list<Value> values);

    // Borrowed VARIANTs over the values held here, in order.
    std::span<const VARIANT> span() const { return m_view; }

private:
    std::vector<duvo::ole::ComVariant> m_values;
    std::vector<VARIANT> m_view;
};
