// Text of the records drawn with cairo where the raster draws it: the same
// faces at the same sizes, each glyph at the pen position the raster's
// hinted advances give, the cell painted first in opaque mode, underlines
// and strike-outs as the raster's boxes, a turned font turned about the
// reference point. The glyphs stay text (a PDF's text can be selected and
// searched).
#pragma once

#include <cairo.h>

#include "platform/base/WinTypes.h"
#include "platform/gdi/Box.h"
#include "platform/gdi/Record.h"

namespace duvo::print {

// cr's user space is the device's units. visible: where the text can show
// (device units); glyphs wholly outside it are left out.
void DrawTextRuns(cairo_t* cr, const gdi::TextState& text, const gdi::Box& visible);

// The source colour of a COLORREF (its top byte not drawn).
void SetColor(cairo_t* cr, COLORREF color);
// Fills box (user units) in the source colour; nothing for an empty box.
void FillBox(cairo_t* cr, const gdi::Box& box);

}  // namespace duvo::print
