// The rasterizer: fills, lines and raster operations on a Surface. Every
// function takes its geometry in surface coordinates (64-bit, any value) and
// a clip box that lies within the surface; it touches only pixels inside the
// clip and costs at most the clipped area, however far outside the geometry
// reaches.
#pragma once

#include <cstdint>

#include "platform/gdi/Box.h"
#include "platform/gdi/Surface.h"

namespace duvo::gdi {

// Fills box (half-open) with one pixel value.
void FillBox(Surface& surface, const Box& clip, const Box& box, Pixel pixel);

// A realised pen for lines: which pixels along a line are drawn ("on") and in
// what, and what the others get.
struct LinePen {
    Pixel color = 0;
    // Bit k of pattern says whether pixel k of each period is on; pixel 0 is
    // the line's start point. A solid pen is period 1, pattern 1.
    std::uint32_t pattern = 1;
    int period = 1;
    // The pattern position of the start pixel (a rectangle's outline goes on
    // from one edge to the next).
    std::int64_t phase = 0;
    // The off pixels are painted in gap (the background colour in opaque
    // background mode) or left alone.
    bool paintGaps = false;
    Pixel gap = 0;
    // Width in pixels, 1 or more. Pens wider than 1 draw solid.
    int width = 1;
};

// The line from (x0, y0) to (x1, y1): the start pixel included, the end pixel
// excluded. A one-pixel line steps along its major axis, one pixel per step,
// the minor coordinate rounded to the nearer pixel, and the pattern counts
// steps from the start. A wider line covers every pixel whose centre lies
// within width / 2 of the segment between the two pixel centres (in the
// maximum norm), both ends included.
void DrawLine(Surface& surface, const Box& clip, std::int64_t x0, std::int64_t y0, std::int64_t x1,
              std::int64_t y1, const LinePen& pen);

// A ternary raster operation over box: code is bits 16 to 23 of the raster
// operation, the result bit for each combination of pattern, source and
// destination bit (bit 4p + 2s + d). The source pixel of destination (x, y) is
// source (x + srcDx, y + srcDy); where source pixels are needed and the source
// has none (no source, or outside it), the destination is left alone. The
// source may be the destination surface itself, overlapping or not.
void ApplyRop(Surface& surface, const Box& clip, const Box& box, std::uint8_t code, Pixel pattern,
              const Surface* source, std::int64_t srcDx, std::int64_t srcDy);

// Whether a raster operation code reads the source or the pattern.
constexpr bool RopUsesSource(std::uint8_t code) { return ((code >> 2) & 0x33) != (code & 0x33); }
constexpr bool RopUsesPattern(std::uint8_t code) { return ((code >> 4) & 0x0F) != (code & 0x0F); }
// Whether an operation leaves in each pixel the source pixel, the brush,
// black, white or what was there: a copy, which says what it draws without
// the destination's pixels.
constexpr bool RopIsCopy(std::uint8_t code) {
    return code == 0xCC || code == 0xF0 || code == 0x00 || code == 0xFF || code == 0xAA;
}

}  // namespace duvo::gdi
