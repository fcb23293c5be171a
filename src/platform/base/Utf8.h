// UTF-8 sequences one character at a time, for the conversions at the edges
// of the system (Windows-1252 texts, BSTR).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace duvo::utf8 {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes the sequence at s[i] (i < s.size()) and advances i past it. A
// malformed, overlong, surrogate or out-of-range sequence gives kReplacement
// and advances i past its first byte only, so that the next byte starts
// afresh.
char32_t Decode(std::string_view s, std::size_t& i);

// Appends the UTF-8 form of a code point up to U+10FFFF.
void Append(std::string& out, char32_t codePoint);

}  // namespace duvo::utf8
