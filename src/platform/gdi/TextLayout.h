// How DrawText breaks a text into lines: mnemonic prefixes, line ends and
// word breaks. Widths are in device pixels of the font the lines are set in;
// a line's width is the sum of its advances (SizedFont::Advance), taken only
// by whoever needs it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/WinTypes.h"
#include "platform/gdi/SizedFont.h"

namespace duvo::gdi {

struct TextLine {
    std::string bytes;
    std::vector<int> underlined;  // indexes into bytes of mnemonic characters
};

// The lines of text under a DrawText format:
// - without DT_NOPREFIX, "&&" stands for "&" and "&x" for x underlined; a
//   lone "&" at the end is dropped;
// - with DT_SINGLELINE the text is one line, line ends included as
//   characters;
// - otherwise "\r\n", "\n" and "\r" end lines, and with DT_WORDBREAK a line
//   wider than maxWidth breaks after the last space that lets the start fit
//   (the space is dropped); a word wider than maxWidth stands alone.
// An empty text is one empty line.
//
// The lines are written into lines, whose elements and their storage are
// reused: a caller that keeps the vector from one call to the next lays out
// texts no longer than those before without allocating.
void LayoutText(SizedFont& font, std::string_view text, UINT format, std::int64_t maxWidth,
                std::vector<TextLine>& lines);

}  // namespace duvo::gdi
