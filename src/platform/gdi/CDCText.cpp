// CDC: text output, layout in a rectangle, extents and metrics.
#include <algorithm>
#include <cstring>
#include <string_view>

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

}  // namespace

BOOL CDC::TextOut(int x, int y, LPCTSTR lpszString, int nCount) {
    DeviceContext* dc = Live();
    if (!dc || !lpszString || nCount < 0) return FALSE;
    const std::string_view text(lpszString, static_cast<size_t>(nCount));
    const i64 dx = dc->ToDeviceX(x), dy = dc->ToDeviceY(y);
    if (dc->recorder)
        dc->recorder->TextOut(dx, dy, text, dc->font()->logFont, dc->textColor, dc->Background());
    const Target t{*dc};
    if (!t) return TRUE;
    duvo::gdi::DrawTextRun(*t.surface, t.clip, dc->RealFont(), text, dx + t.dx, dy + t.dy, PaintOf(*dc));
    return TRUE;
}

BOOL CDC::TextOut(int x, int y, const CString& str) { return TextOut(x, y, str.c_str(), str.GetLength()); }

int CDC::DrawText(LPCTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat) {
    DeviceContext* dc = Live();
    if (!dc || !lpszString || !lpRect) return 0;
    const std::string_view text(lpszString,
                                nCount < 0 ? std::strlen(lpszString) : static_cast<size_t>(nCount));
    const Box r = dc->ToDevice(*lpRect);
    SizedFont& font = dc->RealFont();
    const auto lines = duvo::gdi::LayoutText(font, text, nFormat, r.width());
    const i64 textHeight = static_cast<i64>(lines.size()) * font.height;

    if (nFormat & DT_CALCRECT) {
        i64 width = 0;
        for (const auto& line : lines) width = std::max(width, font.Advance(line.bytes));
        lpRect->right = Clamp32(i64{lpRect->left} + dc->LengthToLogicalX(width));
        lpRect->bottom = Clamp32(i64{lpRect->top} + dc->LengthToLogicalY(textHeight));
        return Clamp32(dc->LengthToLogicalY(textHeight));
    }

    if (dc->recorder)
        dc->recorder->DrawText(r, text, nFormat, dc->font()->logFont, dc->textColor, dc->Background());
    const bool single = nFormat & DT_SINGLELINE;
    i64 top = r.top;
    if (single && (nFormat & DT_VCENTER))
        top = r.top + (r.height() - font.height) / 2;
    else if (single && (nFormat & DT_BOTTOM))
        top = r.bottom - font.height;

    Target t{*dc};
    if (t) {
        if (!(nFormat & DT_NOCLIP)) t.clip = t.clip.Intersect(r.Offset(t.dx, t.dy));
        const auto paint = PaintOf(*dc);
        i64 y = top;
        for (const auto& line : lines) {
            // A left-aligned line is never measured whole: its start is known.
            i64 x = r.left;
            if (nFormat & DT_CENTER)
                x = r.left + (r.width() - font.Advance(line.bytes)) / 2;
            else if (nFormat & DT_RIGHT)
                x = r.right - font.Advance(line.bytes);
            duvo::gdi::DrawTextRun(*t.surface, t.clip, font, line.bytes, x + t.dx, y + t.dy, paint,
                                   line.underlined);
            y += font.height;
        }
    }
    const i64 result = single && (nFormat & (DT_VCENTER | DT_BOTTOM)) ? top - r.top + textHeight : textHeight;
    return Clamp32(dc->LengthToLogicalY(result));
}

int CDC::DrawText(const CString& str, LPRECT lpRect, UINT nFormat) {
    return DrawText(str.c_str(), str.GetLength(), lpRect, nFormat);
}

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
