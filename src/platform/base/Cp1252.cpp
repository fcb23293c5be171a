#include "Cp1252.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "Utf8.h"

namespace duvo::cp1252 {
namespace {

// Code points of the bytes 0x80 to 0x9F; the rest of the code page is Latin-1.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

// Whether the four code units at p are all ASCII.
bool Ascii4(const char16_t* p) {
    std::uint64_t block;
    std::memcpy(&block, p, sizeof block);
    return (block & 0xFF80FF80FF80FF80u) == 0;
}

}  // namespace

char32_t ToUnicode(unsigned char byte) {
    if (byte >= 0x80 && byte < 0xA0) return kHighControls[byte - 0x80];
    return byte;
}

char FromUnicode(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
    for (size_t k = 0; k < kHighControls.size(); ++k) {
        if (kHighControls[k] == cp) return static_cast<char>(0x80 + k);
    }
    return '?';
}

std::string ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char c : bytes) utf8::Append(out, ToUnicode(static_cast<unsigned char>(c)));
    return out;
}

std::string FromUtf8(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) out += FromUnicode(duvo::utf8::Decode(utf8, i));
    return out;
}

// The UTF-16 conversions write into a buffer of the longest result, one
// byte for one code unit (a surrogate pair gives one '?'), take runs of ASCII
// four units at a time and the Latin-1 part of the code page without a
// search: texts of megabytes cross the automation boundary in a few
// milliseconds.
std::u16string ToUtf16(std::string_view bytes) {
    std::u16string out(bytes.size(), u'\0');
    for (size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        out[i] = byte >= 0x80 && byte < 0xA0 ? kHighControls[byte - 0x80] : byte;
    }
    return out;
}

std::string FromUtf16(std::u16string_view utf16) {
    std::string out(utf16.size(), '\0');
    char* o = out.data();
    for (size_t i = 0; i < utf16.size(); ++i) {
        if (i + 4 <= utf16.size() && Ascii4(utf16.data() + i)) {
            for (int k = 0; k < 4; ++k) o[k] = static_cast<char>(utf16[i + k]);
            o += 4;
            i += 3;
            continue;
        }
        const char16_t u = utf16[i];
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            *o++ = static_cast<char>(u);
        } else if (u >= 0xD800 && u <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
                   utf16[i + 1] <= 0xDFFF) {
            ++i;  // a character beyond the basic plane: never in the code page
            *o++ = '?';
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            *o++ = '?';
        } else {
            *o++ = FromUnicode(u);
        }
    }
    out.resize(static_cast<size_t>(o - out.data()));
    return out;
}

}  // namespace duvo::cp1252
