// The replay, in sections: the pixels shown as images; what a record's
// opaque fills cover; lines; the painter of each call; the player that walks
// a target's records.
#include "platform/print/CairoReplay.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

#include "platform/gdi/GdiConstants.h"
#include "platform/gdi/PenStyles.h"
#include "platform/gdi/Raster.h"
#include "platform/gdi/Surface.h"
#include "platform/print/CairoText.h"
#include "platform/print/Uncovered.h"

namespace duvo::print {

namespace {

using gdi::Box;
using i64 = std::int64_t;

// Copies within copies are played as vectors this deep, as images below.
constexpr int kMaxDepth = 8;
// A bitmap of at most this many runs of one colour is drawn as its runs.
constexpr std::size_t kMaxRuns = 1 << 16;
// How far inside its last pixel a stroke ends, and how far beyond its box a
// clip reaches, device units: less than anything reaching a pixel's centre
// on any page a reader draws at up to eight pixels a unit, more than the
// rounding of a page's coordinates to its own grid (1/256 point).
constexpr double kInset = 1.0 / 16;

std::uint8_t RopCode(DWORD rop) { return static_cast<std::uint8_t>((rop >> 16) & 0xFF); }

// A clip a hair wider than box on every side: a page's coordinates are
// rounded to its own grid, and a reader that clips without anti-aliasing
// may drop the last row of pixels of a clip whose edge rounds inward. What
// a hair lets through covers no pixel's centre.
void AddClipBox(cairo_t* cr, const Box& box) {
    cairo_rectangle(cr, static_cast<double>(box.left) - kInset, static_cast<double>(box.top) - kInset,
                    static_cast<double>(box.width()) + 2 * kInset,
                    static_cast<double>(box.height()) + 2 * kInset);
}

void ClipTo(cairo_t* cr, const Box& box) {
    AddClipBox(cr, box);
    cairo_clip(cr);
}

// ---- pixels as images

// An image surface of the pixels: the raster's 0x00RRGGBB pixels are
// cairo's RGB24.
cairo_surface_t* ImageOf(const gdi::Surface& pixels) {
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, pixels.width(), pixels.height());
    if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) return image;
    cairo_surface_flush(image);
    unsigned char* data = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    for (int y = 0; y < pixels.height(); ++y)
        std::copy_n(pixels.row(y), pixels.width(),
                    reinterpret_cast<gdi::Pixel*>(data + std::ptrdiff_t{stride} * y));
    cairo_surface_mark_dirty(image);
    return image;
}

// The pixels of an image surface of format RGB24.
std::shared_ptr<gdi::Surface> PixelsOf(cairo_surface_t* image) {
    cairo_surface_flush(image);
    const int width = cairo_image_surface_get_width(image), height = cairo_image_surface_get_height(image);
    auto pixels = std::make_shared<gdi::Surface>(width, height);
    const unsigned char* data = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    for (int y = 0; y < pixels->height(); ++y) {
        const auto* row = reinterpret_cast<const gdi::Pixel*>(data + std::ptrdiff_t{stride} * y);
        for (int x = 0; x < pixels->width(); ++x) pixels->row(y)[x] = row[x] & 0x00FFFFFFu;
    }
    return pixels;
}

// ---- what opaque fills cover

// The part of its target a record paints over whatever was there, in the
// target's coordinates, if it is a box.
std::optional<Box> Cover(const gdi::Record& r) {
    std::optional<Box> box;
    const auto over = [&](const Box& b) { box = b; };
    std::visit(
        [&](const auto& c) {
            using T = std::decay_t<decltype(c)>;
            if constexpr (std::is_same_v<T, gdi::FillSolidRectCall>) {
                over(c.rect);
            } else if constexpr (std::is_same_v<T, gdi::FillRectCall>) {
                if (!c.brush.null) over(c.rect);
            } else if constexpr (std::is_same_v<T, gdi::RectangleCall>) {
                if (c.brush.null) return;
                if (c.pen.style == PS_NULL)
                    over({c.rect.left, c.rect.top, c.rect.right - 1, c.rect.bottom - 1});
                else if (c.pen.style == PS_SOLID || c.pen.style == PS_INSIDEFRAME)
                    over(c.rect);
            } else if constexpr (std::is_same_v<T, gdi::BitBltCall> || std::is_same_v<T, gdi::PatBltCall>) {
                const std::uint8_t code = RopCode(c.rop);
                if (code == 0xAA || (gdi::RopUsesPattern(code) && c.brush.null)) return;
                if constexpr (std::is_same_v<T, gdi::BitBltCall>) {
                    if (code == 0xCC) {
                        if (c.sourcePixels)
                            over(c.sourcePixels.box.Offset(c.rect.left - c.src.x, c.rect.top - c.src.y));
                        return;
                    }
                }
                over(c.rect);
            }
        },
        r.call);
    if (!box) return std::nullopt;
    return box->Intersect(r.clip).Offset(r.origin.x, r.origin.y);
}

// ---- lines

// The dash pattern of a one-unit styled pen, in steps along the line; empty
// for a solid one.
std::vector<double> DashesOf(int style) {
    const std::span<const int> runs = gdi::DashRuns(style);
    return std::vector<double>(runs.begin(), runs.end());
}

// The part [t0, t1] of the segment from a to b (t from 0 to 1) inside box,
// or false when none is.
bool ClipSegment(double ax, double ay, double bx, double by, const Box& box, double& t0, double& t1) {
    t0 = 0, t1 = 1;
    const double d[2] = {bx - ax, by - ay};
    const double a[2] = {ax, ay};
    const double lo[2] = {static_cast<double>(box.left), static_cast<double>(box.top)};
    const double hi[2] = {static_cast<double>(box.right), static_cast<double>(box.bottom)};
    for (int k = 0; k < 2; ++k) {
        if (d[k] == 0) {
            if (a[k] < lo[k] || a[k] > hi[k]) return false;
            continue;
        }
        double u0 = (lo[k] - a[k]) / d[k], u1 = (hi[k] - a[k]) / d[k];
        if (u0 > u1) std::swap(u0, u1);
        t0 = std::max(t0, u0), t1 = std::min(t1, u1);
    }
    return t0 < t1;
}

// The line from (x0, y0) to (x1, y1) as the raster draws it, phase steps
// into its pen's pattern, within clip (device units).
void StrokeLine(cairo_t* cr, i64 x0, i64 y0, i64 x1, i64 y1, const gdi::PenRecord& pen,
                const gdi::BackgroundRecord& bk, i64 phase, const Box& clip) {
    if (pen.style == PS_NULL || (x0 == x1 && y0 == y1) || clip.empty()) return;
    const double dx = static_cast<double>(x1 - x0), dy = static_cast<double>(y1 - y0);
    const double steps = std::max(std::abs(dx), std::abs(dy));
    const double sx = dx / steps, sy = dy / steps;  // one step along the major axis
    // A wide pen covers the pixels near the segment between the two end
    // pixels' centres, both included; a one-unit pen the steps from the start
    // pixel up to the end pixel, each a unit long along the major axis.
    const bool wide = pen.width > 1;
    const double ax = x0 + 0.5 - (wide ? 0 : sx / 2), ay = y0 + 0.5 - (wide ? 0 : sy / 2);
    const double bx = x1 + 0.5 - (wide ? 0 : sx / 2), by = y1 + 0.5 - (wide ? 0 : sy / 2);
    // The segment is cut to the clip, a wide pen's reach beyond it kept.
    const i64 reach = wide ? pen.width + 1 : 0;
    double t0 = 0, t1 = 1;
    if (!ClipSegment(ax, ay, bx, by,
                     {clip.left - reach, clip.top - reach, clip.right + reach, clip.bottom + reach}, t0, t1))
        return;
    // The stroke and each of its dashes end a hair inside their last pixel,
    // not on its edge: a reader that rasterizes without anti-aliasing then
    // sets exactly the raster's pixels, where an end on an edge may set the
    // pixel beyond as well.
    const double step = std::hypot(sx, sy);
    const double length = (t1 - t0) * steps * step;
    const double inset = std::min(kInset, length / 4);
    const double ux = dx / (steps * step), uy = dy / (steps * step);  // the unit vector along the line
    cairo_save(cr);
    cairo_move_to(cr, ax + t0 * dx + inset * ux, ay + t0 * dy + inset * uy);
    cairo_line_to(cr, ax + t1 * dx - inset * ux, ay + t1 * dy - inset * uy);
    cairo_set_line_width(cr, pen.width);
    cairo_set_line_cap(cr, wide ? CAIRO_LINE_CAP_SQUARE : CAIRO_LINE_CAP_BUTT);
    std::vector<double> dashes = wide ? std::vector<double>{} : DashesOf(pen.style);
    if (!dashes.empty() && bk.mode == OPAQUE) {
        SetColor(cr, bk.color);
        cairo_stroke_preserve(cr);
    }
    if (!dashes.empty()) {
        // The pattern from the stroke's start: each dash, inset at both ends,
        // begins a hair later and the gap after it is as much longer.
        double period = 0;
        for (std::size_t k = 0; k < dashes.size(); ++k) {
            period += dashes[k];
            dashes[k] = dashes[k] * step + (k % 2 == 0 ? -2 * kInset : 2 * kInset);
        }
        const double offset = std::fmod(static_cast<double>(phase) + t0 * steps, period) * step;
        cairo_set_dash(cr, dashes.data(), static_cast<int>(dashes.size()), offset);
    }
    SetColor(cr, pen.color);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// ---- the calls

class Player;

// Draws one record on a context already moved to the record's device
// coordinates and clipped to its clip.
struct Painter {
    Player& player;
    cairo_t* cr;
    const gdi::Record& record;
    std::size_t index;
    int depth;

    // Fills box, cut to the clip so that no coordinate is far out.
    void Fill(const Box& box, COLORREF color) const {
        const Box b = box.Intersect(record.clip);
        if (b.empty()) return;
        SetColor(cr, color);
        FillBox(cr, b);
    }
    void Frame(const Box& outer, const Box& inner, COLORREF color) const {
        if (inner.empty()) return Fill(outer, color);
        Fill({outer.left, outer.top, outer.right, inner.top}, color);
        Fill({outer.left, inner.bottom, outer.right, outer.bottom}, color);
        Fill({outer.left, inner.top, inner.left, inner.bottom}, color);
        Fill({inner.right, inner.top, outer.right, inner.bottom}, color);
    }

    void operator()(const gdi::FillSolidRectCall& c) const { Fill(c.rect, c.color); }
    void operator()(const gdi::FillRectCall& c) const {
        if (!c.brush.null) Fill(c.rect, c.brush.color);
    }
    void operator()(const gdi::Draw3dRectCall& c) const {
        const Box& b = c.rect;
        if (b.empty()) return;
        Fill({b.left, b.top, b.right - 1, b.top + 1}, c.topLeft);
        Fill({b.left, b.top, b.left + 1, b.bottom - 1}, c.topLeft);
        Fill({b.right - 1, b.top, b.right, b.bottom}, c.bottomRight);
        Fill({b.left, b.bottom - 1, b.right, b.bottom}, c.bottomRight);
    }
    void operator()(const gdi::RectangleCall& c) const;
    void operator()(const gdi::LineToCall& c) const {
        StrokeLine(cr, c.from.x, c.from.y, c.to.x, c.to.y, c.pen, c.bk, 0, record.clip);
    }
    void operator()(const gdi::SetPixelCall& c) const {
        Fill({c.at.x, c.at.y, c.at.x + 1, c.at.y + 1}, c.color);
    }
    void operator()(const gdi::TextOutCall& c) const { DrawTextRuns(cr, c.text, record.clip); }
    void operator()(const gdi::DrawTextCall& c) const {
        Box visible = record.clip;
        if (!(c.format & DT_NOCLIP)) {
            visible = visible.Intersect(c.rect);
            if (visible.empty()) return;
            ClipTo(cr, visible);
        }
        DrawTextRuns(cr, c.text, visible);
    }
    void operator()(const gdi::BitBltCall& c) const;
    void operator()(const gdi::PatBltCall& c) const;

    // A constant copy (black, white, the brush) of box.
    void Constant(std::uint8_t code, const Box& box, const gdi::BrushRecord& brush) const {
        if (code == 0x00) Fill(box, RGB(0, 0, 0));
        if (code == 0xFF) Fill(box, RGB(255, 255, 255));
        if (code == 0xF0) Fill(box, brush.color);
    }
    // What an operation that is no copy left in its area.
    void Result(const Box& rect, std::uint8_t code, const gdi::BrushRecord& brush,
                const gdi::PixelBlock& result, const gdi::BitBltCall* blit) const;
};

class Player {
public:
    Player(cairo_t* cr, const gdi::Recorder& records)
        : m_cr(cr), m_records(records), m_byTarget(records.targetCount()) {
        for (std::size_t i = 0; i < records.size(); ++i) m_byTarget[records.records()[i].target].push_back(i);
    }

    // The records of target before end, over base where they leave it.
    void Play(gdi::TargetId target, std::size_t end, const gdi::PixelBlock* base, int depth) {
        static const std::vector<std::size_t> kNone;
        const std::vector<std::size_t>& indexes = target < m_byTarget.size() ? m_byTarget[target] : kNone;
        if (base && *base) ShowBase(*base, indexes, end);
        for (std::size_t i : indexes) {
            if (i >= end) break;
            const gdi::Record& r = m_records.records()[i];
            if (r.clip.empty()) continue;
            cairo_save(m_cr);
            cairo_translate(m_cr, static_cast<double>(r.origin.x), static_cast<double>(r.origin.y));
            ClipTo(m_cr, r.clip);
            std::visit(Painter{*this, m_cr, r, i, depth}, r.call);
            cairo_restore(m_cr);
        }
    }

    const gdi::Recorder& records() const { return m_records; }

private:
    void ShowBase(const gdi::PixelBlock& base, const std::vector<std::size_t>& indexes, std::size_t end) {
        std::vector<Box> covers;
        for (std::size_t i : indexes) {
            if (i >= end) break;
            if (auto box = Cover(m_records.records()[i])) covers.push_back(*box);
        }
        const auto uncovered = Uncovered(base.box, covers);
        if (uncovered && uncovered->empty()) return;
        cairo_save(m_cr);
        if (uncovered) {
            // The boxes a hair wider overlap: the clip is their union.
            cairo_new_path(m_cr);
            cairo_set_fill_rule(m_cr, CAIRO_FILL_RULE_WINDING);
            for (const Box& b : *uncovered) AddClipBox(m_cr, b);
            cairo_clip(m_cr);
        }
        PaintPixels(m_cr, base);
        cairo_restore(m_cr);
    }

    cairo_t* m_cr;
    const gdi::Recorder& m_records;
    std::vector<std::vector<std::size_t>> m_byTarget;
};

void Painter::operator()(const gdi::RectangleCall& c) const {
    const Box& b = c.rect;
    if (b.empty()) return;
    if (c.pen.style == PS_NULL) {
        if (!c.brush.null) Fill({b.left, b.top, b.right - 1, b.bottom - 1}, c.brush.color);
        return;
    }
    const i64 w = c.pen.width;
    // The outline's outer edge: on the rectangle for a width of 1 and for an
    // inside frame, otherwise centred on the one-pixel outline.
    const Box outer =
        c.pen.style == PS_INSIDEFRAME
            ? b
            : Box{b.left - w / 2, b.top - w / 2, b.right - 1 + (w - w / 2), b.bottom - 1 + (w - w / 2)};
    const Box inner{outer.left + w, outer.top + w, outer.right - w, outer.bottom - w};
    if (!c.brush.null && !inner.empty()) Fill(inner, c.brush.color);
    if (w > 1 || DashesOf(c.pen.style).empty()) return Frame(outer, inner, c.pen.color);
    // A styled one-unit outline: clockwise from the top-left corner, the
    // pattern going on from edge to edge.
    const i64 l = outer.left, t = outer.top, r = outer.right - 1, bottom = outer.bottom - 1;
    i64 phase = 0;
    StrokeLine(cr, l, t, r + 1, t, c.pen, c.bk, phase, record.clip);
    if (bottom <= t) return;
    phase += r - l + 1;
    StrokeLine(cr, r, t + 1, r, bottom + 1, c.pen, c.bk, phase, record.clip);
    phase += bottom - t;
    StrokeLine(cr, r - 1, bottom, l - 1, bottom, c.pen, c.bk, phase, record.clip);
    phase += r - l;
    StrokeLine(cr, l, bottom - 1, l, t, c.pen, c.bk, phase, record.clip);
}

void Painter::operator()(const gdi::BitBltCall& c) const {
    const std::uint8_t code = RopCode(c.rop);
    if (!gdi::RopIsCopy(code)) return Result(c.rect, code, c.brush, c.result, &c);
    if (code == 0xAA || (gdi::RopUsesPattern(code) && c.brush.null)) return;
    if (code != 0xCC) return Constant(code, c.rect, c.brush);
    if (!c.hasSource || !c.sourcePixels) return;
    const i64 dx = c.rect.left - c.src.x, dy = c.rect.top - c.src.y;
    const Box dest = c.sourcePixels.box.Offset(dx, dy);
    cairo_save(cr);
    ClipTo(cr, dest.Intersect(record.clip));
    const gdi::RecordTarget& source = player.records().target(c.source);
    if (c.source != record.target && source.kind == gdi::RecordTarget::Kind::Surface && depth < kMaxDepth) {
        // The source's own records, in its target's coordinates, over the
        // copied pixels where they leave them.
        cairo_translate(cr, static_cast<double>(dx - c.sourceOrigin.x),
                        static_cast<double>(dy - c.sourceOrigin.y));
        const gdi::PixelBlock base{c.sourcePixels.pixels,
                                   c.sourcePixels.box.Offset(c.sourceOrigin.x, c.sourceOrigin.y)};
        player.Play(c.source, index, &base, depth + 1);
    } else {
        PaintPixels(cr, {c.sourcePixels.pixels, dest});
    }
    cairo_restore(cr);
}

void Painter::operator()(const gdi::PatBltCall& c) const {
    const std::uint8_t code = RopCode(c.rop);
    if (!gdi::RopIsCopy(code)) return Result(c.rect, code, c.brush, c.result, nullptr);
    if (code == 0xAA || (gdi::RopUsesPattern(code) && c.brush.null)) return;
    Constant(code, c.rect, c.brush);
}

void Painter::Result(const Box& rect, std::uint8_t code, const gdi::BrushRecord& brush,
                     const gdi::PixelBlock& result, const gdi::BitBltCall* blit) const {
    if (result) return PaintPixels(cr, result);
    if (gdi::RopUsesPattern(code) && brush.null) return;
    // A context without pixels (a printer page): the records before this one
    // drawn onto an image of the area, the operation applied to it.
    const Box area = rect.Intersect(record.clip);
    if (area.empty() || area.width() > gdi::Surface::kMaxSide || area.height() > gdi::Surface::kMaxSide ||
        area.width() * area.height() > gdi::Surface::kMaxPixels)
        return;
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(area.width()),
                                                        static_cast<int>(area.height()));
    cairo_t* before = cairo_create(image);
    cairo_set_source_rgb(before, 1, 1, 1);
    cairo_paint(before);
    cairo_set_antialias(before, CAIRO_ANTIALIAS_NONE);
    cairo_translate(before, static_cast<double>(-area.left - record.origin.x),
                    static_cast<double>(-area.top - record.origin.y));
    Player(before, player.records()).Play(record.target, index, nullptr, depth + 1);
    cairo_destroy(before);
    const std::shared_ptr<gdi::Surface> pixels = PixelsOf(image);
    cairo_surface_destroy(image);

    const gdi::Surface* source = nullptr;
    i64 srcDx = 0, srcDy = 0;
    if (blit && gdi::RopUsesSource(code)) {
        if (!blit->sourcePixels) return;
        source = blit->sourcePixels.pixels.get();
        srcDx = area.left - rect.left + blit->src.x - blit->sourcePixels.box.left;
        srcDy = area.top - rect.top + blit->src.y - blit->sourcePixels.box.top;
    }
    const Box all{0, 0, pixels->width(), pixels->height()};
    gdi::ApplyRop(*pixels, all, all, code, gdi::PixelFromColor(brush.color), source, srcDx, srcDy);
    PaintPixels(cr, {pixels, area});
}

}  // namespace

void PaintPixels(cairo_t* cr, const gdi::PixelBlock& block) {
    if (!block || block.pixels->empty()) return;
    const gdi::Surface& pixels = *block.pixels;
    const i64 x0 = block.box.left, y0 = block.box.top;
    cairo_save(cr);
    // A bitmap of not too many runs of pixels of one colour is drawn as its
    // runs, squares of exactly their pixels, a colour at a time: readers
    // smooth images drawn at or near their own resolution (a scroll bar's
    // dithered track turns grey), and runs stay sharp at any zoom.
    std::map<gdi::Pixel, std::vector<Box>> runs;
    std::size_t count = 0;
    for (int y = 0; y < pixels.height() && count <= kMaxRuns; ++y) {
        const gdi::Pixel* row = pixels.row(y);
        for (int x = 0; x < pixels.width(); ++count) {
            int end = x + 1;
            while (end < pixels.width() && row[end] == row[x]) ++end;
            runs[row[x]].push_back({x0 + x, y0 + y, x0 + end, y0 + y + 1});
            x = end;
        }
    }
    if (count <= kMaxRuns) {
        // Each run filled as a rectangle of its own: readers that fill
        // without anti-aliasing round a lone rectangle to whole pixels, but
        // sample a path of many at its edges, which a page's grid moves.
        for (const auto& [pixel, boxes] : runs) {
            SetColor(cr, gdi::ColorFromPixel(pixel));
            for (const Box& b : boxes) FillBox(cr, b);
        }
    } else {
        ClipTo(cr, {x0, y0, x0 + pixels.width(), y0 + pixels.height()});
        cairo_surface_t* image = ImageOf(pixels);
        cairo_set_source_surface(cr, image, static_cast<double>(x0), static_cast<double>(y0));
        // Each pixel a square of its own colour. Padded, since cairo takes
        // the sampled extents of an unpadded image in whole points of the
        // page, which cuts a small image on a fine page.
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
        cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
        cairo_paint(cr);
        cairo_surface_destroy(image);
    }
    cairo_restore(cr);
}

void PlayTarget(cairo_t* cr, const gdi::Recorder& records, gdi::TargetId target,
                const gdi::PixelBlock* base) {
    Player(cr, records).Play(target, records.size(), base, 0);
}

}  // namespace duvo::print
