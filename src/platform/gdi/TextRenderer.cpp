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
    const Box visible = frame.ToText(clip);
    const i64 reach = font.reach;
    const std::size_t n = bytes.size();
    auto advance = [&](std::size_t k) -> i64 { return font.AdvanceOf(static_cast<unsigned char>(bytes[k])); };

    // The pen passes the glyphs that lie wholly left of the visible part by
    // their advances alone, so a text of any length costs its visible glyphs
    // and one walk of the advances up to them.
    i64 pen = 0;
    std::size_t first = 0;
    while (first < n && pen + reach <= visible.left) pen += advance(first++);
    // The end of the text's cell as far as it can be seen: its width, or a
    // point right of the visible part when the text runs on beyond it.
    i64 end = pen;
    for (std::size_t k = first; k < n && end < visible.right; ++k) end += advance(k);

    const i64 ascent = font.ascent;
    if (paint.opaque) FillBox(surface, clip, frame.ToSurface({0, 0, end, font.height}), paint.background);
    for (std::size_t k = first; k < n && pen - reach < visible.right; ++k) {
        const Glyph& g = font.GlyphOf(static_cast<unsigned char>(bytes[k]));
        if (paint.turns == 0 && pen + g.minDx >= visible.left && pen + g.maxDx <= visible.right &&
            ascent + g.minDy >= visible.top && ascent + g.maxDy <= visible.bottom) {
            // Unturned and wholly visible: each run goes straight to its row.
            for (const GlyphRun& run : g.runs) {
                Pixel* p = surface.row(static_cast<int>(y + ascent + run.dy)) + (x + pen + run.dx);
                for (int i = 0; i < run.length; ++i) p[i] = paint.color;
            }
        } else if (pen + g.maxDx > visible.left && ascent + g.minDy < visible.bottom &&
                   ascent + g.maxDy > visible.top) {
            for (const GlyphRun& run : g.runs) {
                const i64 v = ascent + run.dy;
                if (v < visible.top || v >= visible.bottom) continue;
                const i64 u = pen + run.dx;
                FillBox(surface, clip, frame.ToSurface({u, v, u + run.length, v + 1}), paint.color);
            }
        }
        pen += advance(k);
    }

    const i64 below = ascent + font.underlinePosition;
    for (int i : underlined) {
        if (i < 0 || static_cast<size_t>(i) >= n) continue;
        const i64 from = font.Advance(bytes.substr(0, static_cast<size_t>(i)));
        const i64 to = from + advance(static_cast<size_t>(i));
        FillBox(surface, clip, frame.ToSurface({from, below, to, below + 1}), paint.color);
    }
    if (paint.underline)
        FillBox(surface, clip, frame.ToSurface({0, below, end, below + font.underlineThickness}),
                paint.color);
    if (paint.strikeOut) {
        const i64 v = ascent - font.strikeoutPosition;
        FillBox(surface, clip, frame.ToSurface({0, v, end, v + font.underlineThickness}), paint.color);
    }
}

}  // namespace duvo::gdi
