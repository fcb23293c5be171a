// The record of the drawing calls made on one or more device contexts: one
// entry per call, in call order, with the call's arguments resolved to device
// units and the state the call drew with. A device context records what it is
// asked to draw, before clipping: a call that draws nothing visible is
// recorded all the same, and a record-only context records without drawing.
// A memory context made compatible with a recording one records into the
// same recorder; its coordinates are its own device coordinates (pixels of
// its bitmap), and the BitBlt that copies it shows where they land.
//
// Dump format: one line per call, fields separated by one space, "\n" after
// each line. Coordinates are decimal device units: a point "x,y", a rectangle
// "left,top,right,bottom" (as passed, half-open, not normalised). Colours are
// "#RRGGBB", red first, upper-case hex: COLORREF 0x67C1FA is #FAC167 (the top
// byte of a COLORREF is not drawn and not written).
//
//   FillSolidRect <rect> color=<colour>
//   FillRect <rect> brush=<brush>
//   Draw3dRect <rect> topleft=<colour> bottomright=<colour>
//   Rectangle <rect> pen=<pen> brush=<brush>[ <bk>]
//   LineTo <from> <to> pen=<pen>[ <bk>]
//   SetPixel <point> color=<colour>
//   TextOut <point> "<text>" font=<font> color=<colour> <bk>
//   DrawText <rect> "<text>" flags=<flags> font=<font> color=<colour> <bk>
//   BitBlt <rect> src=<point> rop=<rop>
//   PatBlt <rect> rop=<rop> brush=<brush>
//
//   <pen>    solid,<width>,<colour> | dot,… | dash,… | dashdot,… | dashdotdot,…
//            | insideframe,<width>,<colour> | null    (width in device pixels)
//   <brush>  <colour> | null
//   <bk>     bk=<colour> bkmode=opaque|transparent: written for text, and for
//            lines and rectangles drawn with a dotted or dashed pen (whose gaps
//            get the background colour in opaque mode)
//   <font>   "<face>",<height>,<weight>,<escapement> as the LOGFONT holds them
//            (height in logical units), followed by ",italic", ",underline",
//            ",strikeout" for each of those set
//   <text>   the bytes as UTF-8; '"' and '\' are written \" and \\, bytes
//            below 0x20, 0x7F and the five bytes Windows-1252 leaves undefined
//            as \xNN
//   <flags>  the DT_ names without their prefix joined by "|" (CENTER, RIGHT,
//            VCENTER, BOTTOM, WORDBREAK, SINGLELINE, NOCLIP, NOPREFIX), then
//            any unknown bits as 0x…; "0" for none (left, top)
//   <rop>    SRCCOPY, SRCPAINT, SRCAND, SRCINVERT, DSTINVERT, PATCOPY,
//            PATINVERT, BLACKNESS, WHITENESS, or 0x00XXXXXX
//
// Example: "DrawText 101,33,124,49 \"L21\" flags=CENTER|VCENTER|SINGLELINE|NOPREFIX
// font=\"Arial\",-12,400,0 color=#000000 bk=#FFFFFF bkmode=opaque".
// DT_CALCRECT measures and draws nothing: it is not recorded.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/WinTypes.h"
#include "platform/gdi/Box.h"
#include "platform/gdi/LOGFONT.h"

namespace duvo::gdi {

struct PenRecord {
    int style = 0;  // PS_*
    int width = 1;
    COLORREF color = 0;
};
struct BrushRecord {
    bool null = false;
    COLORREF color = 0;
};
struct BackgroundRecord {
    int mode = 2;  // TRANSPARENT or OPAQUE
    COLORREF color = 0;
};

class Recorder {
public:
    void FillSolidRect(const Box& r, COLORREF color);
    void FillRect(const Box& r, const BrushRecord& brush);
    void Draw3dRect(const Box& r, COLORREF topLeft, COLORREF bottomRight);
    void Rectangle(const Box& r, const PenRecord& pen, const BrushRecord& brush, const BackgroundRecord& bk);
    void LineTo(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1, const PenRecord& pen,
                const BackgroundRecord& bk);
    void SetPixel(std::int64_t x, std::int64_t y, COLORREF color);
    void TextOut(std::int64_t x, std::int64_t y, std::string_view text, const LOGFONT& font, COLORREF color,
                 const BackgroundRecord& bk);
    void DrawText(const Box& r, std::string_view text, UINT format, const LOGFONT& font, COLORREF color,
                  const BackgroundRecord& bk);
    void BitBlt(const Box& r, std::int64_t srcX, std::int64_t srcY, DWORD rop);
    void PatBlt(const Box& r, DWORD rop, const BrushRecord& brush);

    const std::vector<std::string>& lines() const { return m_lines; }
    // Every line followed by "\n".
    std::string dump() const;
    void clear() { m_lines.clear(); }

    static std::string Color(COLORREF c);

private:
    std::vector<std::string> m_lines;
};

}  // namespace duvo::gdi
