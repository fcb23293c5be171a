// Draws one line of Windows-1252 text with a sized font onto a surface.
//
// The reference point is the top-left corner of the text's cell as it reads
// unturned: the cell runs along the text for the sum of the advances and
// across it for the font's height, the baseline at the ascent. A turned
// text (escapement) turns the whole cell about the reference point, counter-
// clockwise on the screen: a quarter turn (900) runs the text upward from the
// reference point, the cell to the right of it.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/base/WinTypes.h"
#include "platform/gdi/Box.h"
#include "platform/gdi/SizedFont.h"
#include "platform/gdi/Surface.h"

namespace duvo::gdi {

// The nearest number of counterclockwise quarter turns, 0 … 3, to an
// escapement in tenths of a degree (any value).
int QuarterTurns(LONG escapement);

struct TextPaint {
    Pixel color = 0;
    bool opaque = false;  // paint the cell in background first
    Pixel background = 0;
    int turns = 0;
    bool underline = false;  // the whole line
    bool strikeOut = false;
};

// Draws bytes with the reference point at (x, y) in surface coordinates,
// touching only pixels inside clip. The characters at the indexes listed in
// underlined get a one-pixel line under them (a mnemonic). Only the glyphs
// that can touch the clip are rasterized; the cost of the others is their
// advance, up to the visible part.
void DrawTextRun(Surface& surface, const Box& clip, SizedFont& font, std::string_view bytes, std::int64_t x,
                 std::int64_t y, const TextPaint& paint, const std::vector<int>& underlined = {});

}  // namespace duvo::gdi
