#include "platform/gdi/Raster.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/base/IntegerArithmetic.h"
#include "platform/gdi/PixelFill.h"

namespace duvo::gdi {

namespace {

using i64 = std::int64_t;
using i128 = __int128;

// A run of n pixels: a short one (a bar's edge, a narrow column) written
// here, a longer one by the vector loop.
void FillRun(Pixel* px, std::size_t n, Pixel p) {
    if (n < 16) {
        for (std::size_t i = 0; i < n; ++i) px[i] = p;
        return;
    }
    FillPixels(px, n, p);
}

void FillSpan(Surface& s, i64 y, i64 x0, i64 x1, Pixel p) {
    if (x1 > x0) FillRun(s.row(static_cast<int>(y)) + x0, static_cast<std::size_t>(x1 - x0), p);
}

// Steps through a pen's pattern from a given step of the line.
struct PatternWalk {
    const LinePen& pen;
    int k;
    PatternWalk(const LinePen& p, i64 step) : pen(p), k(static_cast<int>((p.phase + step) % p.period)) {}
    // Paints one pixel by the pattern and moves to the next step.
    void Put(Pixel* px) {
        if ((pen.pattern >> k) & 1u)
            *px = pen.color;
        else if (pen.paintGaps)
            *px = pen.gap;
        Skip();
    }
    void Skip() {
        if (++k == pen.period) k = 0;
    }
};

// Pixels of a wide line, row by row: on row y every pixel whose centre lies
// within half the width of the segment between the end pixels' centres.
void DrawWideLine(Surface& s, const Box& clip, i64 x0, i64 y0, i64 x1, i64 y1, const LinePen& pen) {
    const double h = pen.width / 2.0;
    const double cx0 = x0 + 0.5, cy0 = y0 + 0.5;
    const double dx = static_cast<double>(x1 - x0), dy = static_cast<double>(y1 - y0);
    const i64 top = std::max(clip.top, std::min(y0, y1) - pen.width);
    const i64 bottom = std::min(clip.bottom, std::max(y0, y1) + pen.width + 1);
    for (i64 y = top; y < bottom; ++y) {
        const double yc = y + 0.5;
        double t1 = 0, t2 = 1;
        if (dy == 0) {
            if (yc < cy0 - h || yc >= cy0 + h) continue;
        } else {
            t1 = (yc - h - cy0) / dy;
            t2 = (yc + h - cy0) / dy;
            if (t1 > t2) std::swap(t1, t2);
            t1 = std::max(t1, 0.0);
            t2 = std::min(t2, 1.0);
            if (t1 > t2) continue;
        }
        const double xa = cx0 + std::min(t1 * dx, t2 * dx) - h;
        const double xb = cx0 + std::max(t1 * dx, t2 * dx) + h;
        const i64 from = std::max<i64>(clip.left, static_cast<i64>(std::ceil(xa - 0.5)));
        const i64 to = std::min<i64>(clip.right, static_cast<i64>(std::ceil(xb - 0.5)));
        if (from < to) FillSpan(s, y, from, to, pen.color);
    }
}

std::uint32_t Rop(std::uint8_t code, std::uint32_t p, std::uint32_t s, std::uint32_t d) {
    std::uint32_t r = 0;
    for (unsigned i = 0; i < 8; ++i) {
        if (!((code >> i) & 1u)) continue;
        r |= ((i & 4u) ? p : ~p) & ((i & 2u) ? s : ~s) & ((i & 1u) ? d : ~d);
    }
    return r & 0x00FFFFFFu;
}

}  // namespace

void FillBox(Surface& surface, const Box& clip, const Box& box, Pixel pixel) {
    const Box b = box.Intersect(clip);
    if (b.empty()) return;
    if (b.left == 0 && b.top == 0 && b.right == surface.width() && b.bottom == surface.height()) {
        surface.FillWhole(pixel);
        return;
    }
    // The rows follow one another by the stride once the first is reached.
    Pixel* px = surface.row(static_cast<int>(b.top)) + b.left;
    const std::size_t n = static_cast<std::size_t>(b.width());
    for (i64 y = b.top; y < b.bottom; ++y, px += surface.stride()) FillRun(px, n, pixel);
}

void DrawLine(Surface& surface, const Box& clip, i64 x0, i64 y0, i64 x1, i64 y1, const LinePen& pen) {
    if ((x0 == x1 && y0 == y1) || clip.empty()) return;
    if (pen.width > 1) {
        DrawWideLine(surface, clip, x0, y0, x1, y1, pen);
        return;
    }
    const i64 dx = x1 - x0, dy = y1 - y0;
    const bool xMajor = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
    const i64 major = xMajor ? dx : dy;
    const i64 minor = xMajor ? dy : dx;
    const i64 n = major < 0 ? -major : major;  // pixels drawn: steps 0 … n - 1
    const i64 step = major < 0 ? -1 : 1;
    const i64 m0 = xMajor ? x0 : y0;
    const i64 c0 = xMajor ? y0 : x0;
    const i64 lo = xMajor ? clip.left : clip.top;
    const i64 hi = (xMajor ? clip.right : clip.bottom) - 1;
    const i64 minorLo = xMajor ? clip.top : clip.left;
    const i64 minorHi = (xMajor ? clip.bottom : clip.right) - 1;
    // The steps whose major coordinate m0 + step·i lies in [lo, hi].
    const i64 iLo = std::max<i64>(0, step > 0 ? lo - m0 : m0 - hi);
    const i64 iHi = std::min<i64>(n - 1, step > 0 ? hi - m0 : m0 - lo);
    if (iLo > iHi) return;
    PatternWalk walk(pen, iLo);
    if (minor == 0) {
        if (c0 < minorLo || c0 > minorHi) return;
        const i64 first = m0 + step * iLo, last = m0 + step * iHi;
        if (xMajor && pen.period == 1) {
            if (pen.pattern & 1u)
                FillSpan(surface, c0, std::min(first, last), std::max(first, last) + 1, pen.color);
            return;
        }
        Pixel* px =
            xMajor ? surface.row(static_cast<int>(c0)) + first : surface.row(static_cast<int>(first)) + c0;
        const std::ptrdiff_t advance = xMajor ? step : step * surface.stride();
        // Position by position of the pattern: every period-th pixel from
        // the j-th takes the same value (or is left alone, a gap in
        // transparent mode), without a test per pixel.
        const i64 count = iHi - iLo + 1;
        for (int j = 0; j < pen.period && j < count; ++j, walk.Skip()) {
            const bool on = (pen.pattern >> walk.k) & 1u;
            if (!on && !pen.paintGaps) continue;
            const Pixel value = on ? pen.color : pen.gap;
            const std::ptrdiff_t stride = advance * pen.period;
            Pixel* p = px + advance * j;
            for (i64 i = j; i < count; i += pen.period, p += stride) *p = value;
        }
        return;
    }
    for (i64 i = iLo; i <= iHi; ++i) {
        // minor offset = round(i · minor / n), halves rounded up
        const i64 c = c0 + static_cast<i64>(FloorDiv(i128{2} * i * minor + n, i128{2} * n));
        const i64 m = m0 + step * i;
        if (c < minorLo || c > minorHi) {
            walk.Skip();
            continue;
        }
        walk.Put(xMajor ? surface.row(static_cast<int>(c)) + m : surface.row(static_cast<int>(m)) + c);
    }
}

void ApplyRop(Surface& surface, const Box& clip, const Box& box, std::uint8_t code, Pixel pattern,
              const Surface* source, i64 srcDx, i64 srcDy) {
    Box b = box.Intersect(clip);
    const bool usesSource = RopUsesSource(code);
    if (usesSource) {
        if (!source || source->empty()) return;
        const Box src = Box{0, 0, source->width(), source->height()}.Offset(-srcDx, -srcDy);
        b = b.Intersect(src);
    }
    if (b.empty()) return;
    const i64 w = b.width();

    // A source that is the destination is read from a copy of the rows it
    // gives, so overlapping copies move the pixels as they were.
    std::vector<Pixel> copy;
    if (usesSource && source == &surface) {
        copy.resize(static_cast<size_t>(w * b.height()));
        for (i64 y = b.top; y < b.bottom; ++y)
            std::memcpy(copy.data() + (y - b.top) * w,
                        source->row(static_cast<int>(y + srcDy)) + b.left + srcDx,
                        static_cast<size_t>(w) * sizeof(Pixel));
    }
    auto sourceRow = [&](i64 y) -> const Pixel* {
        if (!copy.empty()) return copy.data() + (y - b.top) * w;
        return source->row(static_cast<int>(y + srcDy)) + b.left + srcDx;
    };

    for (i64 y = b.top; y < b.bottom; ++y) {
        Pixel* d = surface.row(static_cast<int>(y)) + b.left;
        switch (code) {
            case 0xCC:  // source copy
                std::memcpy(d, sourceRow(y), static_cast<size_t>(w) * sizeof(Pixel));
                break;
            case 0x55:  // invert the destination
                for (i64 x = 0; x < w; ++x) d[x] ^= 0x00FFFFFFu;
                break;
            case 0x5A:  // pattern xor destination
                for (i64 x = 0; x < w; ++x) d[x] ^= pattern;
                break;
            case 0xF0:
                std::fill_n(d, w, pattern);
                break;
            case 0x00:
                std::fill_n(d, w, Pixel{0});
                break;
            case 0xFF:
                std::fill_n(d, w, Pixel{0x00FFFFFF});
                break;
            default: {
                const Pixel* s = usesSource ? sourceRow(y) : nullptr;
                for (i64 x = 0; x < w; ++x) d[x] = Rop(code, pattern, s ? s[x] : 0, d[x]);
            }
        }
    }
}

}  // namespace duvo::gdi
