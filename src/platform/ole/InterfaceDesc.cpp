/*
 * Looks members up by a linear scan in declaration order, so the first match wins. The pointer
 * returned leads into the members vector itself and is good only until that vector changes or
 * goes.
 */
#include "InterfaceDesc.h"

#include <algorithm>

namespace duvo::ole {

bool NamesEqual(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    // The sizes are compared first because std::equal reads as many characters of b as a has.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

const MemberDesc* InterfaceDesc::Find(DISPID id) const {
    const auto it =
        std::find_if(members.begin(), members.end(), [id](const MemberDesc& m) { return m.id == id; });
    return it == members.end() ? nullptr : &*it;
}

const MemberDesc* InterfaceDesc::Find(std::string_view name) const {
    const auto it = std::find_if(members.begin(), members.end(),
                                 [name](const MemberDesc& m) { return NamesEqual(m.name, name); });
    return it == members.end() ? nullptr : &*it;
}

}  // namespace duvo::ole
