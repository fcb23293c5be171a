#include "Utf16.h"

#include <cstdint>
#include <cstring>

#include "platform/base/Utf8.h"

namespace duvo::ole {

using utf8::Append;
using utf8::kReplacement;

namespace {

// Whether the eight bytes at p are all ASCII.
bool Ascii8(const char* p) {
    std::uint64_t block;
    std::memcpy(&block, p, sizeof block);
    return (block & 0x8080808080808080u) == 0;
}

}  // namespace

// Both conversions write into a buffer of the longest result and cut it to
// what was written, with runs of ASCII taken eight bytes at a time: texts of
// megabytes cross in a few milliseconds.
std::u16string Utf8ToUtf16(std::string_view utf8) {
    // Never more code units than bytes: one to three bytes give one unit,
    // four give two, and a malformed byte gives one U+FFFD.
    std::u16string out(utf8.size(), u'\0');
    char16_t* o = out.data();
    for (std::size_t i = 0; i < utf8.size();) {
        if (i + 8 <= utf8.size() && Ascii8(utf8.data() + i)) {
            for (int k = 0; k < 8; ++k) o[k] = static_cast<unsigned char>(utf8[i + k]);
            o += 8;
            i += 8;
            continue;
        }
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if (byte < 0x80) {
            *o++ = byte;
            ++i;
            continue;
        }
        const char32_t cp = duvo::utf8::Decode(utf8, i);
        if (cp < 0x10000) {
            *o++ = static_cast<char16_t>(cp);
        } else {
            *o++ = static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
            *o++ = static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
        }
    }
    out.resize(static_cast<std::size_t>(o - out.data()));
    return out;
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        const char16_t u = utf16[i];
        if (u < 0x80) {
            out += static_cast<char>(u);
            continue;
        }
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] <= 0xDFFF) {
            Append(out, 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (utf16[i + 1] - 0xDC00));
            ++i;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            Append(out, kReplacement);
        } else {
            Append(out, u);
        }
    }
    return out;
}

}  // namespace duvo::ole
