// CDC: text output, layout in a rectangle, extents and metrics.
#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/gdi/CDC.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/DrawTarget.h"
#include "platform/gdi/TextLayout.h"
#include "platform/gdi/TextRenderer.h"

using duvo::gdi::Box;
using duvo::gdi::Clamp32;
using duvo::gdi::DeviceContext;
using Target = duvo::gdi::DrawTarget;
using duvo::gdi::PixelFromColor;
using duvo::gdi::SizedFont;
using i64 = std::int64_t;

namespace {

// The FontRequest that RealFont builds carries only family, weight, slant and size. Underline,
// strike-out and escapement therefore have to reach the drawing through this paint, read from the
// selected font's LOGFONT.
duvo::gdi::TextPaint PaintOf(const DeviceContext& dc) {
    const LOGFONT& lf = dc.font()->logFont;
    duvo::gdi::TextPaint paint;
    paint.color = PixelFromColor(dc.textColor);
    paint.opaque = dc.bkMode == OPAQUE;
    paint.background = PixelFromColor(dc.bkColor);
    paint.turns = duvo::gdi::QuarterTurns(lf.lfEscapement);
    paint.underline = lf.lfUnderline != 0;
    paint.strikeOut = lf.lfStrikeOut != 0;
    return paint;
}

// Collects what TextOut and DrawText record alike and leaves runs for the caller to fill. The
// realised font is kept by pointer, so it has to outlive the state.
duvo::gdi::TextState StateOf(const DeviceContext& dc, std::string_view text, SizedFont& font) {
    duvo::gdi::TextState state;
    state.bytes.assign(text);
    state.font = dc.font()->logFont;
    state.sized = &font;
    state.color = dc.textColor;
    state.bk = dc.Background();
    return state;
}

}  // namespace

// Records first and draws second, and a context may do both. A negative count is refused here,
// whereas DrawText takes it to mean text that ends at its null.
BOOL CDC::TextOut(int x, int y, LPCTSTR lpszString, int nCount) {
    DeviceContext* dc = Live();
    if (!dc || !lpszString || nCount < 0) return FALSE;
    const std::string_view text(lpszString, static_cast<size_t>(nCount));
    // The recorder receives these device coordinates as they are. The target's own offset is added
    // only for drawing.
    const i64 dx = dc->ToDeviceX(x), dy = dc->ToDeviceY(y);
    SizedFont& font = dc->RealFont();
    if (dc->recorder) {
        duvo::gdi::TextState state = StateOf(*dc, text, font);
        state.runs.push_back({std::string(text), {dx, dy}, font.Advance(text), {}});
        dc->recorder->Add(*dc, duvo::gdi::TextOutCall{{dx, dy}, std::move(state)});
    }
    const Target t{*dc};
    // Having nothing to draw on is no failure: the text may already have gone to the recorder.
    if (!t) return TRUE;
    duvo::gdi::DrawTextRun(*t.surface, t.clip, font, text, dx + t.dx, dy + t.dy, PaintOf(*dc));
    return TRUE;
}

BOOL CDC::TextOut(int x, int y, const CString& str) { return TextOut(x, y, str.c_str(), str.GetLength()); }

// Lays the text out once in device pixels, then measures, draws and records from the same lines.
// The result is converted back to logical units. A missing context, string or rectangle gives 0.
int CDC::DrawText(LPCTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat) {
    DeviceContext* dc = Live();
    if (!dc || !lpszString || !lpRect) return 0;
    const std::string_view text(lpszString,
                                nCount < 0 ? std::strlen(lpszString) : static_cast<size_t>(nCount));
    const Box r = dc->ToDevice(*lpRect);
    SizedFont& font = dc->RealFont();
    // Kept from call to call: labels drawn one after another allocate nothing.
    static thread_local std::vector<duvo::gdi::TextLine> lines;
    // The vector still carries the previous call's lines, so this relies on LayoutText replacing
    // them and not appending.
    duvo::gdi::LayoutText(font, text, nFormat, r.width(), lines);
    const i64 textHeight = static_cast<i64>(lines.size()) * font.height;

    // Measuring returns before anything is drawn or recorded, and moves only right and bottom. In
    // MM_TEXT, three lines of a 16-pixel font under a top of 10 set bottom to 58 and return 48.
    if (nFormat & DT_CALCRECT) {
        i64 width = 0;
        for (const auto& line : lines) width = std::max(width, font.Advance(line.bytes));
        lpRect->right = Clamp32(i64{lpRect->left} + dc->LengthToLogicalX(width));
        lpRect->bottom = Clamp32(i64{lpRect->top} + dc->LengthToLogicalY(textHeight));
        return Clamp32(dc->LengthToLogicalY(textHeight));
    }

    // Vertical alignment applies only with DT_SINGLELINE; other text starts at the top. In a
    // rectangle from 10 to 50, a 16-pixel font starts at 10 + (40 - 16) / 2 = 22 when centred and
    // at 34 when bottom-aligned. A font taller than the rectangle starts above it when centred.
    const bool single = nFormat & DT_SINGLELINE;
    i64 top = r.top;
    if (single && (nFormat & DT_VCENTER))
        top = r.top + (r.height() - font.height) / 2;
    else if (single && (nFormat & DT_BOTTOM))
        top = r.bottom - font.height;

    // Each line's reference point: aligned in the rectangle, one cell below
    // the one before. A left-aligned line is never measured whole: its start
    // is known.
    const auto lineX = [&](const duvo::gdi::TextLine& line) {
        // Centring is tested first and wins when both flags are set. A line of 120 pixels centred
        // in a width of 100 starts 10 pixels left of the rectangle.
        if (nFormat & DT_CENTER) return r.left + (r.width() - font.Advance(line.bytes)) / 2;
        if (nFormat & DT_RIGHT) return r.right - font.Advance(line.bytes);
        return r.left;
    };

    Target t{*dc};
    if (t) {
        // The rectangle is in device coordinates and the clip in the target's, so it is offset
        // before the two are intersected. DT_NOCLIP leaves the target's clip as it was.
        if (!(nFormat & DT_NOCLIP)) t.clip = t.clip.Intersect(r.Offset(t.dx, t.dy));
        const auto paint = PaintOf(*dc);
        i64 y = top;
        for (const auto& line : lines) {
            duvo::gdi::DrawTextRun(*t.surface, t.clip, font, line.bytes, lineX(line) + t.dx, y + t.dy, paint,
                                   line.underlined);
            y += font.height;
        }
    }
    // Uses the same top and lineX as the drawing above, without the target's offset, so recorded
    // positions agree with drawn ones. Lines are recorded even where the rectangle would clip
    // them.
    if (dc->recorder) {
        duvo::gdi::TextState state = StateOf(*dc, text, font);
        state.runs.reserve(lines.size());
        i64 y = top;
        for (const auto& line : lines) {
            state.runs.push_back({line.bytes, {lineX(line), y}, font.Advance(line.bytes), line.underlined});
            y += font.height;
        }
        dc->recorder->Add(*dc, duvo::gdi::DrawTextCall{r, nFormat, std::move(state)});
    }
    // For centred or bottom-aligned single lines the result runs from the rectangle's top to the
    // foot of the text. With the rectangle 10 to 50 and one 16-pixel line, that is 28 when centred
    // and 40 at the bottom.
    const i64 result = single && (nFormat & (DT_VCENTER | DT_BOTTOM)) ? top - r.top + textHeight : textHeight;
    return Clamp32(dc->LengthToLogicalY(result));
}

int CDC::DrawText(const CString& str, LPRECT lpRect, UINT nFormat) {
    return DrawText(str.c_str(), str.GetLength(), lpRect, nFormat);
}

// Null text or a count of zero or less has no width but still reports the font's height. Without a
// context both are zero.
CSize CDC::GetTextExtent(LPCTSTR lpszString, int nCount) const {
    DeviceContext* dc = Live();
    if (!dc) return CSize();
    SizedFont& font = dc->RealFont();
    const i64 width = lpszString && nCount > 0
                          ? font.Advance(std::string_view(lpszString, static_cast<size_t>(nCount)))
                          : 0;
    return CSize(Clamp32(dc->LengthToLogicalX(width)), Clamp32(dc->LengthToLogicalY(font.height)));
}

CSize CDC::GetTextExtent(const CString& str) const { return GetTextExtent(str.c_str(), str.GetLength()); }

// Sizes come from the realised font and are converted to logical units, while weight, style flags
// and character set repeat what the LOGFONT asked for. The caller's structure is written only once
// everything is filled in, so a FALSE result leaves it untouched.
BOOL CDC::GetTextMetrics(LPTEXTMETRIC lpMetrics) const {
    DeviceContext* dc = Live();
    if (!dc || !lpMetrics) return FALSE;
    SizedFont& f = dc->RealFont();
    const LOGFONT& lf = dc->font()->logFont;
    auto y = [&](int v) { return Clamp32(dc->LengthToLogicalY(v)); };
    auto x = [&](int v) { return Clamp32(dc->LengthToLogicalX(v)); };
    TEXTMETRIC tm;
    tm.tmHeight = y(f.height);
    tm.tmAscent = y(f.ascent);
    tm.tmDescent = y(f.descent);
    tm.tmInternalLeading = y(f.internalLeading);
    tm.tmExternalLeading = y(f.externalLeading);
    tm.tmAveCharWidth = x(f.aveCharWidth);
    tm.tmMaxCharWidth = x(f.maxCharWidth);
    // A weight of 0 states no preference and is reported as normal.
    tm.tmWeight = lf.lfWeight == 0 ? FW_NORMAL : lf.lfWeight;
    tm.tmDigitizedAspectX = dc->dpi();
    tm.tmDigitizedAspectY = dc->dpi();
    tm.tmFirstChar = 0x20;
    tm.tmLastChar = 0xFF;
    tm.tmDefaultChar = '?';
    tm.tmBreakChar = ' ';
    tm.tmItalic = lf.lfItalic;
    tm.tmUnderlined = lf.lfUnderline;
    tm.tmStruckOut = lf.lfStrikeOut;
    tm.tmPitchAndFamily = lf.lfPitchAndFamily & 0xF0;  // the family of the request
    tm.tmCharSet = lf.lfCharSet;
    *lpMetrics = tm;
    return TRUE;
}
