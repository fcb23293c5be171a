#include "platform/gdi/TextRenderer.h"

#include "platform/gdi/Raster.h"

namespace duvo::gdi {

namespace {

using i64 = std::int64_t;

// Coordinates along the text (u) and across it (v, downward from the cell's
// top) to surface coordinates, for a reference point (x, y) and a number of
// quarter turns; a box maps to the box its pixels turn into.
struct Frame {
    i64 x, y;
    int turns;

    Box ToSurface(const Box& uv) const {
        switch (turns) {
            case 1:
                return {x + uv.top, y - uv.right, x + uv.bottom, y - uv.left};
            case 2:
                return {x - uv.right, y - uv.bottom, x - uv.left, y - uv.top};
            case 3:
                return {x - uv.bottom, y + uv.left, x - uv.top, y + uv.right};
            default:
                return uv.Offset(x, y);
        }
    }
    Box ToText(const Box& s) const {
        switch (turns) {
            case 1:
                return {y - s.bottom, s.left - x, y - s.top, s.right - x};
            case 2:
                return {x - s.right, y - s.bottom, x - s.left, y - s.top};
            case 3:
                return {s.top - y, x - s.right, s.bottom - y, x - s.left};
            default:
                return s.Offset(-x, -y);
        }
    }
};

}  // namespace

int QuarterTurns(LONG escapement) {
    i64 e = escapement % 3600;
    if (e < 0) e += 3600;
    return static_cast<int>(((e + 450) / 900) % 4);
}

void DrawTextRun(Surface& surface, const Box& clip, SizedFont& font, std::string_view bytes, i64 x, i64 y,
                 const TextPaint& paint, const std::vector<int>& underlined) {
    if (clip.empty()) return;
    const Frame frame{x, y, paint.turns};
    const i64 width = font.Advance(bytes);
    const i64 ascent = font.ascent;
    if (paint.opaque) FillBox(surface, clip, frame.ToSurface({0, 0, width, font.height}), paint.background);

    const Box visible = frame.ToText(clip);
    const i64 slack = 2 * i64{font.ppem} + 2;  // how far a glyph may reach left of its pen
    i64 pen = 0;
    for (unsigned char byte : bytes) {
        if (pen - slack >= visible.right) break;
        const Glyph& g = font.GlyphOf(byte);
        if (pen + g.maxDx > visible.left && ascent + g.minDy < visible.bottom &&
            ascent + g.maxDy > visible.top) {
            for (const GlyphRun& run : g.runs) {
                const i64 v = ascent + run.dy;
                if (v < visible.top || v >= visible.bottom) continue;
                const i64 u = pen + run.dx;
                FillBox(surface, clip, frame.ToSurface({u, v, u + run.length, v + 1}), paint.color);
            }
        }
        pen += g.advance;
    }

    const i64 below = ascent + font.underlinePosition;
    for (int i : underlined) {
        if (i < 0 || static_cast<size_t>(i) >= bytes.size()) continue;
        const i64 from = font.Advance(bytes.substr(0, static_cast<size_t>(i)));
        const i64 to = from + font.GlyphOf(static_cast<unsigned char>(bytes[static_cast<size_t>(i)])).advance;
        FillBox(surface, clip, frame.ToSurface({from, below, to, below + 1}), paint.color);
    }
    if (paint.underline)
        FillBox(surface, clip, frame.ToSurface({0, below, width, below + font.underlineThickness}),
                paint.color);
    if (paint.strikeOut) {
        const i64 v = ascent - font.strikeoutPosition;
        FillBox(surface, clip, frame.ToSurface({0, v, width, v + font.underlineThickness}), paint.color);
    }
}

}  // namespace duvo::gdi
