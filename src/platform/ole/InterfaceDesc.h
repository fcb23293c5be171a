// The description of a dispatch interface: its members with their DISPIDs,
// parameter names and types, result types and help strings. Texts are UTF-8.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Guid.h"
#include "IDispatch.h"
#include "Variant.h"

namespace duvo::ole {

struct ParamDesc {
    std::string name;
    // VT_I4, VT_BSTR, ..., VT_VARIANT for any value, VT_BYREF|... for a value
    // the callee writes back.
    VARTYPE type = VT_VARIANT;
    // The name a readable interface definition shows instead of the type's
    // own ("OLE_XPOS_PIXELS" for a long); empty for the type's own.
    std::string typeName = {};

    friend bool operator==(const ParamDesc&, const ParamDesc&) = default;
};

enum class MemberKind { Property, Method };

struct MemberDesc {
    std::string name;
    DISPID id = DISPID_UNKNOWN;
    MemberKind kind = MemberKind::Method;
    // The property's type, or the method's result type (VT_EMPTY: none).
    VARTYPE type = VT_EMPTY;
    // A method's parameters in call order; none for a property.
    std::vector<ParamDesc> params = {};
    std::string help = {};

    friend bool operator==(const MemberDesc&, const MemberDesc&) = default;
};

struct InterfaceDesc {
    std::string name;
    IID iid = IID_NULL;
    std::string help = {};
    WORD flags = 0;  // TYPEFLAG_...
    std::vector<MemberDesc> members = {};

    friend bool operator==(const InterfaceDesc&, const InterfaceDesc&) = default;

    // The member of that DISPID, or null.
    const MemberDesc* Find(DISPID id) const;
    // The member of that name compared case-insensitively (ASCII letters), as
    // automation compares names; or null.
    const MemberDesc* Find(std::string_view name) const;
};

// Names compare equal when they differ only in the case of ASCII letters.
bool NamesEqual(std::string_view a, std::string_view b);

}  // namespace duvo::ole
