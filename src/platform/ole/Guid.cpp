/*
 * Converts GUIDs to and from their text form. Parsing first settles the length and the dashes,
 * then reads each hexadecimal group at its fixed position, so ReadHex needs no bounds check of its
 * own.
 */
#include "Guid.h"

#include <cstdio>

namespace duvo::ole {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads `digits` hexadecimal digits at text[pos]; false when one is not.
bool ReadHex(std::string_view text, std::size_t pos, int digits, DWORD& value) {
    value = 0;
    for (int k = 0; k < digits; ++k) {
        const int d = HexDigit(text[pos + static_cast<std::size_t>(k)]);
        if (d < 0) return false;
        // Each digit moves the earlier ones up four bits: "1F" gives 1, then 0x1F. Eight digits
        // just fill a DWORD.
        value = (value << 4) | static_cast<DWORD>(d);
    }
    return true;
}

}  // namespace

std::optional<GUID> ParseGuid(std::string_view text) {
    // Braces are removed only as a pair: 38 characters become the 36 checked below, and a single
    // brace fails that length check.
    if (text.size() == 38 && text.front() == '{' && text.back() == '}') text = text.substr(1, 36);
    if (text.size() != 36 || text[8] != '-' || text[13] != '-' || text[18] != '-' || text[23] != '-') {
        return std::nullopt;
    }
    GUID g{};
    DWORD v = 0;
    if (!ReadHex(text, 0, 8, v)) return std::nullopt;
    g.Data1 = v;
    if (!ReadHex(text, 9, 4, v)) return std::nullopt;
    g.Data2 = static_cast<WORD>(v);
    if (!ReadHex(text, 14, 4, v)) return std::nullopt;
    g.Data3 = static_cast<WORD>(v);
    // The last two groups are the eight bytes of Data4, in text order.
    constexpr std::size_t kBytePos[8] = {19, 21, 24, 26, 28, 30, 32, 34};
    for (int k = 0; k < 8; ++k) {
        if (!ReadHex(text, kBytePos[k], 2, v)) return std::nullopt;
        g.Data4[k] = static_cast<BYTE>(v);
    }
    return g;
}

std::string FormatGuid(REFGUID g) {
    // 32 digits, four dashes and two braces make 38 characters, plus the terminating NUL.
    char buf[39];
    std::snprintf(buf, sizeof buf, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                  static_cast<unsigned>(g.Data1), g.Data2, g.Data3, g.Data4[0], g.Data4[1], g.Data4[2],
                  g.Data4[3], g.Data4[4], g.Data4[5], g.Data4[6], g.Data4[7]);
    return buf;
}

}  // namespace duvo::ole
