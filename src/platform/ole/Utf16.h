// Conversions between UTF-8 (scripts, people) and UTF-16 (BSTR), for every
// Unicode character. Ill-formed input never stops a conversion: each
// malformed UTF-8 sequence and each unpaired surrogate becomes U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace duvo::ole {

std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);

}  // namespace duvo::ole
