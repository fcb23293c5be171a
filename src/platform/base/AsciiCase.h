// The case of ASCII letters: what case-blind comparisons of texts fold (the
// other bytes of Windows-1252, accented letters among them, stay as they are).
#pragma once

constexpr char ToLowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
