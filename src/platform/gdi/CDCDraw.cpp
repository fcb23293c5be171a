// CDC: fills, lines, rectangles, frames, pixels and raster operations. Each
// call takes the same steps: to device coordinates, record, cut to the clip,
// draw what is left.
#include <algorithm>
#include <optional>

#include "platform/gdi/CDC.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/DrawTarget.h"
#include "platform/gdi/Raster.h"

using duvo::gdi::Box;
using duvo::gdi::DeviceContext;
using Target = duvo::gdi::DrawTarget;
using duvo::gdi::Pixel;
using duvo::gdi::PixelFromColor;
using duvo::gdi::Surface;
using i64 = std::int64_t;

namespace {

// The sums are formed in 64 bits, so x = 2147483647 with cx = 1 gives a right edge of 2147483648
// instead of overflowing. A negative cx or cy gives an inverted box.
Box Logical(i64 x, i64 y, i64 cx, i64 cy) { return {x, y, x + cx, y + cy}; }

void FillSolid(DeviceContext& dc, const Box& logical, COLORREF color) {
    // Set ahead of any test, so the background colour changes even when the box is empty or the
    // device has no pixels.
    dc.bkColor = color;
    const Box b = dc.ToDevice(logical);
    if (dc.recorder) dc.recorder->Add(dc, duvo::gdi::FillSolidRectCall{b, color});
    // A Target tests false for a context without pixels to draw on; such a context has only its
    // record.
    if (Target t{dc}) t.Fill(b, PixelFromColor(color));
}

void Frame3d(DeviceContext& dc, const Box& logical, COLORREF topLeft, COLORREF bottomRight) {
    const Box b = dc.ToDevice(logical);
    // The frame is recorded as one call, not as the four fills it is drawn with.
    if (dc.recorder) dc.recorder->Add(dc, duvo::gdi::Draw3dRectCall{b, topLeft, bottomRight});
    dc.bkColor = bottomRight;
    const Target t{dc};
    // The empty box must be stopped here, because the one-pixel edges below are not empty with it:
    // with left = right = 5 the right edge would still cover column 4.
    if (!t || b.empty()) return;
    const Pixel tl = PixelFromColor(topLeft), br = PixelFromColor(bottomRight);
    // The order counts where edges meet. In a box one pixel wide the right edge lies over the left
    // one, so the column ends in the bottom-right colour.
    t.Fill({b.left, b.top, b.right - 1, b.top + 1}, tl);
    t.Fill({b.left, b.top, b.left + 1, b.bottom - 1}, tl);
    t.Fill({b.right - 1, b.top, b.right, b.bottom}, br);
    t.Fill({b.left, b.bottom - 1, b.right, b.bottom}, br);
}

// The frame between outer and inner (inner inside outer or empty).
void FillFrame(const Target& t, const Box& outer, const Box& inner, Pixel p) {
    // With a pen so wide that no inside is left, inner may be inverted and reach past outer, and
    // the strips below would then paint outside it. The whole outer box is filled instead.
    if (inner.empty()) {
        t.Fill(outer, p);
        return;
    }
    // The strips do not overlap: top and bottom take the full width, the sides only the rows
    // between. For outer (0, 0, 10, 10) and inner (2, 2, 8, 8) they are rows 0 to 1, rows 8 to 9,
    // then columns 0 to 1 and 8 to 9 of rows 2 to 7.
    t.Fill({outer.left, outer.top, outer.right, inner.top}, p);
    t.Fill({outer.left, inner.bottom, outer.right, outer.bottom}, p);
    t.Fill({outer.left, inner.top, inner.left, inner.bottom}, p);
    t.Fill({inner.right, inner.top, outer.right, inner.bottom}, p);
}

// The raster operation code over device box b, with src's pixels from (sx,
// sy) when the operation reads a source (src is then not null).
void Blit(DeviceContext& dc, const Box& b, DeviceContext* src, i64 sx, i64 sy, std::uint8_t code) {
    const Target t{dc};
    if (!t) return;
    const auto brush = dc.BrushState();
    // The null brush stops only operations that read the pattern; others go on, whatever brush is
    // selected.
    if (duvo::gdi::RopUsesPattern(code) && brush.null) return;
    Box area = b;
    const Surface* source = nullptr;
    i64 srcDx = 0, srcDy = 0;
    if (src) {
        const Target s{*src};
        if (!s) return;
        // Only the source context's own pixels are read: its clip, placed
        // where it lands on this context.
        area = area.Intersect(src->clip().Offset(b.left - sx, b.top - sy));
        source = s.surface;
        // The distance from a destination pixel to its source pixel, both counted on their
        // surfaces. With b.left = 100, t.dx = 20, sx = 5 and s.dx = 0 it is 5 - 120 = -115, so
        // surface column 120 pairs with source column 5.
        srcDx = (sx + s.dx) - (b.left + t.dx);
        srcDy = (sy + s.dy) - (b.top + t.dy);
    }
    // ApplyRop and DrawLine work in surface coordinates, so dx and dy are added for them; Target's
    // Fill takes device coordinates as they are.
    duvo::gdi::ApplyRop(*t.surface, t.clip, area.Offset(t.dx, t.dy), code, PixelFromColor(brush.color),
                        source, srcDx, srcDy);
}

}  // namespace

void CDC::FillSolidRect(LPCRECT lpRect, COLORREF crColor) {
    if (DeviceContext* dc = Live(); dc && lpRect) FillSolid(*dc, Box::From(*lpRect), crColor);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF crColor) {
    if (DeviceContext* dc = Live()) FillSolid(*dc, Logical(x, y, cx, cy), crColor);
}

void CDC::FillRect(LPCRECT lpRect, CBrush* pBrush) {
    DeviceContext* dc = Live();
    // The brush is found by its handle and need not be selected; the context's own brush stays as
    // it is. The cast to BrushObject relies on the HBRUSH conversion asking for the brush kind.
    const auto* brush = pBrush ? static_cast<const duvo::gdi::BrushObject*>(
                                     duvo::gdi::GdiObject::FromHandle(static_cast<HBRUSH>(*pBrush)))
                               : nullptr;
    // A missing brush ends the call here, unlike the stock brush that fills nothing: that one has
    // brush->null set and is still recorded below.
    if (!dc || !lpRect || !brush) return;
    const Box b = dc->ToDevice(*lpRect);
    if (dc->recorder) dc->recorder->Add(*dc, duvo::gdi::FillRectCall{b, {brush->null, brush->color}});
    if (Target t{*dc}; t && !brush->null) t.Fill(b, PixelFromColor(brush->color));
}

void CDC::Draw3dRect(LPCRECT lpRect, COLORREF clrTopLeft, COLORREF clrBottomRight) {
    if (DeviceContext* dc = Live(); dc && lpRect)
        Frame3d(*dc, Box::From(*lpRect), clrTopLeft, clrBottomRight);
}

void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF clrTopLeft, COLORREF clrBottomRight) {
    if (DeviceContext* dc = Live()) Frame3d(*dc, Logical(x, y, cx, cy), clrTopLeft, clrBottomRight);
}

CPoint CDC::MoveTo(int x, int y) {
    DeviceContext* dc = Live();
    if (!dc) return CPoint();
    const CPoint old = dc->position;
    // Kept in logical units and not recorded, since the record of a line carries both of its end
    // points.
    dc->position = CPoint(x, y);
    return old;
}

CPoint CDC::GetCurrentPosition() const {
    DeviceContext* dc = Live();
    return dc ? dc->position : CPoint();
}

BOOL CDC::LineTo(int x, int y) {
    DeviceContext* dc = Live();
    if (!dc) return FALSE;
    const i64 x0 = dc->ToDeviceX(dc->position.x), y0 = dc->ToDeviceY(dc->position.y);
    const i64 x1 = dc->ToDeviceX(x), y1 = dc->ToDeviceY(y);
    // The position moves once the start point has been mapped and before the early return, so it
    // also advances with a null pen or on a device without pixels.
    dc->position = CPoint(x, y);
    if (dc->recorder)
        dc->recorder->Add(*dc, duvo::gdi::LineToCall{{x0, y0}, {x1, y1}, dc->PenState(), dc->Background()});
    const Target t{*dc};
    if (!t || dc->PenIsNull()) return TRUE;
    duvo::gdi::DrawLine(*t.surface, t.clip, x0 + t.dx, y0 + t.dy, x1 + t.dx, y1 + t.dy, dc->RealPen());
    return TRUE;
}

BOOL CDC::Rectangle(LPCRECT lpRect) {
    return lpRect ? Rectangle(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom) : FALSE;
}

BOOL CDC::Rectangle(int x1, int y1, int x2, int y2) {
    DeviceContext* dc = Live();
    if (!dc) return FALSE;
    const Box b = dc->ToDevice(CRect(x1, y1, x2, y2));
    const auto brush = dc->BrushState();
    if (dc->recorder)
        dc->recorder->Add(*dc, duvo::gdi::RectangleCall{b, dc->PenState(), brush, dc->Background()});
    const Target t{*dc};
    if (!t || b.empty()) return TRUE;
    const Pixel fill = PixelFromColor(brush.color);
    if (dc->PenIsNull()) {
        if (!brush.null) t.Fill({b.left, b.top, b.right - 1, b.bottom - 1}, fill);
        return TRUE;
    }
    const duvo::gdi::LinePen pen = dc->RealPen();
    const i64 w = pen.width;
    // The outline's outer edge: on the rectangle for a width of 1 and for an
    // inside frame, otherwise centred on the one-pixel outline.
    const bool inside = dc->pen()->style == PS_INSIDEFRAME;
    // With a width of 3 on columns 10 to 19, outer runs from 9 to 21: the left side covers 9 to
    // 11, centred on 10, and the right side 18 to 20, centred on 19. An even width puts its extra
    // pixel to the left and above: a width of 2 covers 9 to 10 and 18 to 19.
    const Box outer =
        inside ? b
               : Box{b.left - w / 2, b.top - w / 2, b.right - 1 + (w - w / 2), b.bottom - 1 + (w - w / 2)};
    const Box inner{outer.left + w, outer.top + w, outer.right - w, outer.bottom - w};
    if (!brush.null && !inner.empty()) t.Fill(inner, fill);
    // An unbroken line needs no pattern, so plain fills do for a pen of any width.
    if (pen.period == 1) {
        FillFrame(t, outer, inner, pen.color);
        return TRUE;
    }
    // A styled one-pixel outline: one path clockwise from the top-left
    // corner, the pattern going on from edge to edge.
    const Box o = outer.Offset(t.dx, t.dy);
    // r and btm are the last column and row of the outline itself. DrawLine leaves out its end
    // pixel, so the ends below lie one step past the last pixel wanted.
    const i64 l = o.left, tp = o.top, r = o.right - 1, btm = o.bottom - 1;
    Surface& s = *t.surface;
    duvo::gdi::LinePen edge = pen;
    duvo::gdi::DrawLine(s, t.clip, l, tp, r + 1, tp, edge);
    // An outline one row high is finished with its top edge.
    if (btm > tp) {
        // The phase grows by the pixels already drawn, which keeps the pattern running round the
        // corners. A 5 x 4 outline takes 5 pixels along the top, 3 down the right, 4 along the
        // bottom and 2 up the left, 14 in all, with no corner drawn twice.
        edge.phase += r - l + 1;
        duvo::gdi::DrawLine(s, t.clip, r, tp + 1, r, btm + 1, edge);
        edge.phase += btm - tp;
        duvo::gdi::DrawLine(s, t.clip, r - 1, btm, l - 1, btm, edge);
        edge.phase += r - l;
        duvo::gdi::DrawLine(s, t.clip, l, btm - 1, l, tp, edge);
    }
    return TRUE;
}

COLORREF CDC::SetPixel(int x, int y, COLORREF crColor) {
    DeviceContext* dc = Live();
    if (!dc) return CLR_INVALID;
    const i64 dx = dc->ToDeviceX(x), dy = dc->ToDeviceY(y);
    // Recorded before the clip is tested, so a point outside it is in the record although the
    // caller gets CLR_INVALID.
    if (dc->recorder) dc->recorder->Add(*dc, duvo::gdi::SetPixelCall{{dx, dy}, crColor});
    const Target t{*dc};
    if (!t || !dc->clip().contains(dx, dy)) return CLR_INVALID;
    t.Fill({dx, dy, dx + 1, dy + 1}, PixelFromColor(crColor));
    return crColor & 0x00FFFFFF;
}

COLORREF CDC::GetPixel(int x, int y) const {
    DeviceContext* dc = Live();
    if (!dc) return CLR_INVALID;
    const i64 dx = dc->ToDeviceX(x), dy = dc->ToDeviceY(y);
    const Target t{*dc};
    if (!t || !dc->clip().contains(dx, dy)) return CLR_INVALID;
    // The row is indexed directly, so the clip test has to come first.
    return duvo::gdi::ColorFromPixel(t.surface->row(static_cast<int>(dy + t.dy))[dx + t.dx]);
}

BOOL CDC::BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, DWORD dwRop) {
    DeviceContext* dc = Live();
    if (!dc) return FALSE;
    // The operation is the third byte of dwRop: SRCCOPY, 0x00CC0020, gives 0xCC.
    const std::uint8_t code = static_cast<std::uint8_t>((dwRop >> 16) & 0xFF);
    const bool usesSource = duvo::gdi::RopUsesSource(code);
    DeviceContext* src = pSrcDC ? pSrcDC->Live() : nullptr;
    if (usesSource && !src) return FALSE;
    const Box b = dc->ToDevice(Logical(x, y, nWidth, nHeight));
    // The source point goes through the source context's own mapping. The size comes from the
    // destination box alone, so pixels are copied one to one and never stretched.
    const i64 sx = src ? src->ToDeviceX(xSrc) : 0, sy = src ? src->ToDeviceY(ySrc) : 0;
    // The source's pixels are taken before the operation: source and
    // destination may share a surface.
    std::optional<duvo::gdi::BitBltCall> record;
    if (dc->recorder) {
        record.emplace();
        record->rect = b;
        record->src = {sx, sy};
        record->rop = dwRop;
        record->brush = dc->BrushState();
        if (usesSource) {
            record->hasSource = true;
            record->source = dc->recorder->TargetOf(*src);
            record->sourceOrigin = {src->origin().x, src->origin().y};
            // The destination box moved so that its corner lies at (sx, sy), which is the area
            // read from the source.
            record->sourcePixels = src->CopyPixels(b.Offset(sx - b.left, sy - b.top));
        }
    }
    Blit(*dc, b, usesSource ? src : nullptr, sx, sy, code);
    if (record) {
        // Unless the operation is a plain copy, the outcome can depend on what the destination
        // held before, so the finished pixels are kept too. They exist only after Blit, hence a
        // record filled in two steps.
        if (!duvo::gdi::RopIsCopy(code)) record->result = dc->CopyPixels(b);
        dc->recorder->Add(*dc, std::move(*record));
    }
    return TRUE;
}

BOOL CDC::PatBlt(int x, int y, int nWidth, int nHeight, DWORD dwRop) {
    DeviceContext* dc = Live();
    if (!dc) return FALSE;
    const std::uint8_t code = static_cast<std::uint8_t>((dwRop >> 16) & 0xFF);
    if (duvo::gdi::RopUsesSource(code)) return FALSE;
    const Box b = dc->ToDevice(Logical(x, y, nWidth, nHeight));
    // Without a source there is nothing to save beforehand, so here the record is built entirely
    // after the drawing.
    Blit(*dc, b, nullptr, 0, 0, code);
    if (dc->recorder) {
        duvo::gdi::PatBltCall record;
        record.rect = b;
        record.rop = dwRop;
        record.brush = dc->BrushState();
        if (!duvo::gdi::RopIsCopy(code)) record.result = dc->CopyPixels(b);
        dc->recorder->Add(*dc, std::move(record));
    }
    return TRUE;
}
