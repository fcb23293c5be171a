// Globally unique identifiers: the identity of every interface, class and type
// library of the automation layer.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/WinTypes.h"

// A default-constructed GUID is GUID_NULL.
struct GUID {
    DWORD Data1 = 0;
    WORD Data2 = 0;
    WORD Data3 = 0;
    BYTE Data4[8] = {};

    friend constexpr bool operator==(const GUID&, const GUID&) = default;
};

using IID = GUID;
using CLSID = GUID;
using REFGUID = const GUID&;
using REFIID = const IID&;
using REFCLSID = const CLSID&;

inline constexpr GUID GUID_NULL = {0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}};
inline constexpr IID IID_NULL = GUID_NULL;

constexpr bool IsEqualGUID(REFGUID a, REFGUID b) { return a == b; }

namespace duvo::ole {

// Parses "XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX", hexadecimal digits of either
// case, with or without enclosing braces. Anything else gives no value.
std::optional<GUID> ParseGuid(std::string_view text);

// The registry form: braces and upper-case digits,
// "{6B29FC40-CA47-1067-B31D-00DD010662DA}".
std::string FormatGuid(REFGUID guid);

}  // namespace duvo::ole
