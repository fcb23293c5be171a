// The Windows-1252 code page, the only text encoding the control knows, and
// its conversions to the encodings at the edges of the system: Unicode code
// points (glyph lookup), UTF-8 (scripts, logs, traces) and UTF-16 (BSTR).
// A character with no Windows-1252 form becomes '?'.
#pragma once

#include <string>
#include <string_view>

namespace duvo::cp1252 {

// The Unicode code point of one Windows-1252 byte. The five bytes the code
// page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control
// code points of the same value, as the system's own conversion does.
char32_t ToUnicode(unsigned char byte);

// The Windows-1252 byte of a code point, or '?' when it has none.
char FromUnicode(char32_t codePoint);

std::string ToUtf8(std::string_view bytes);
// Each byte that starts no well-formed UTF-8 sequence becomes '?'.
std::string FromUtf8(std::string_view utf8);

std::u16string ToUtf16(std::string_view bytes);
// Unpaired surrogates become '?'.
std::string FromUtf16(std::u16string_view utf16);

}  // namespace duvo::cp1252
