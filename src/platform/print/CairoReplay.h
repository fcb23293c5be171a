// Plays recorded drawing calls (gdi/Recorder.h) onto a cairo context: a PDF
// page, or an image surface.
//
// What each call becomes, so that the page shows what the raster shows:
// - fills and rectangles: paths of exactly the raster's pixels (half-open, a
//   rectangle with the null pen one pixel smaller to the right and bottom);
// - lines of one-unit and styled pens: strokes one device unit wide through
//   the pixels the raster sets, dashed as its patterns, the gaps painted in
//   opaque mode; wider pens: strokes as wide, with square ends;
// - text: CairoText.h;
// - a copy from another target (a band's memory context): that target's
//   own records, as vectors, where its fills cover what is copied, and the
//   copied pixels where they do not; a copy within one surface: the
//   pixels. Pixels are drawn as an image sampled nearest-neighbour, a small
//   bitmap (a few thousand runs of one colour) as its runs, exact squares;
// - raster operations other than a copy, which a vector cannot say: an
//   image of what the operation left in its area.
// Every call keeps the clip it was drawn with.
#pragma once

#include <cairo.h>

#include "platform/gdi/Record.h"
#include "platform/gdi/Recorder.h"

namespace duvo::print {

// Plays the records drawn on target onto cr, in call order, cr's user space
// being the target's coordinates (a surface's pixels, a device's units).
// base: what the target held before its records (a window's raster before a
// paint), shown where the records' fills do not cover it; its box is in the
// target's coordinates. Without a base the records start from nothing drawn
// (white paper). A target the records do not know shows its base only.
void PlayTarget(cairo_t* cr, const gdi::Recorder& records, gdi::TargetId target,
                const gdi::PixelBlock* base = nullptr);

// Paints pixels (box in user units), each pixel one unit square, within
// their box.
void PaintPixels(cairo_t* cr, const gdi::PixelBlock& pixels);

}  // namespace duvo::print
