// A device context: the object every band, the tracker and printing draw
// through.
//
// Making one. CDC::FromSurface gives a context over a whole surface or over a
// part of it (a window's client area inside a form: the device origin is the
// area's top-left pixel on the surface and nothing is drawn outside the clip
// rectangle); CDC::ForPrinter a page surface at a printer resolution (the
// printing platform makes the printer contexts of documents, which record
// their pages; see PrinterDocument.h); CDC::ForRecording a context that only
// records. Each returned CDC owns its context. A memory
// context comes from CreateCompatibleDC and draws into the bitmap selected
// into it. Any context records as well when given a Recorder (Recorder.h has
// the record's format); memory contexts inherit the recorder of the context
// they are made compatible with.
//
// A fresh context draws black text on an opaque white background with the
// system font, lines with a black one-pixel solid pen and fills with a white
// brush, in MM_TEXT with both origins at (0, 0) and the position at (0, 0).
//
// Drawing semantics. Rectangles are half-open and an inverted or empty one
// draws nothing. A line covers its start pixel and not its end pixel. Every
// call goes to device coordinates, is recorded, is cut to the clip and draws
// what remains; drawing never fails and never touches a pixel outside the
// device and the clip. Colours are COLORREF 0x00BBGGRR (the top byte is not
// drawn).
//
// Rectangles are taken by pointer (LPCRECT) or, for a CRect, by reference.
//
// Handles. Attach takes a live HDC (the CDC then deletes it when destroyed
// unless it is detached first), Detach gives it up, FromHandle gives a CDC
// for a handle without taking it. A CDC without a live context draws nothing
// and answers every query with its zero value.
#pragma once

#include <memory>

#include "platform/base/CRect.h"
#include "platform/base/CString.h"
#include "platform/gdi/CBitmap.h"
#include "platform/gdi/CBrush.h"
#include "platform/gdi/CFont.h"
#include "platform/gdi/CPen.h"
#include "platform/gdi/DOCINFO.h"
#include "platform/gdi/GdiConstants.h"
#include "platform/gdi/PointerTypes.h"
#include "platform/gdi/TEXTMETRIC.h"

namespace duvo::gdi {
class Recorder;
class Surface;
class DeviceContext;
}  // namespace duvo::gdi

class CDC {
public:
    CDC() = default;
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;
    virtual ~CDC();

    // ---- making contexts
    // The whole surface.
    static std::unique_ptr<CDC> FromSurface(std::shared_ptr<duvo::gdi::Surface> surface);
    // A part of a surface: device (0, 0) at surface pixel origin, drawing
    // limited to clip (device coordinates, e.g. (0, 0, width, height)).
    static std::unique_ptr<CDC> FromSurface(std::shared_ptr<duvo::gdi::Surface> surface, CPoint origin,
                                            CRect clip);
    // A printer page of dpi dots per inch; IsPrinting() is TRUE.
    static std::unique_ptr<CDC> ForPrinter(std::shared_ptr<duvo::gdi::Surface> page, int dpi);
    // Records only, as a device of size pixels at dpi.
    static std::unique_ptr<CDC> ForRecording(std::shared_ptr<duvo::gdi::Recorder> recorder,
                                             CSize size = CSize(1920, 1080), int dpi = 96);
    // Records every later drawing call as well (null stops recording). The
    // printer context of a document keeps recording into its document's
    // recorder: it refuses another.
    void SetRecorder(std::shared_ptr<duvo::gdi::Recorder> recorder);
    std::shared_ptr<duvo::gdi::Recorder> GetRecorder() const;

    // A memory context compatible with pDC (or the screen when null); FALSE
    // when this CDC already holds a context.
    BOOL CreateCompatibleDC(CDC* pDC);
    BOOL DeleteDC();
    BOOL Attach(HDC hDC);
    HDC Detach();
    HDC GetSafeHdc() const { return m_hDC; }
    operator HDC() const { return m_hDC; }
    // Null for a handle that is not live.
    static CDC* FromHandle(HDC hDC);

    // ---- the device
    BOOL IsPrinting() const;
    // LOGPIXELSX/Y, HORZRES/VERTRES (pixels; a printer's printable area),
    // HORZSIZE/VERTSIZE (mm), PHYSICALWIDTH/HEIGHT and PHYSICALOFFSETX/Y
    // (a printer's sheet and where its printable area starts on it; the
    // device's size at offset 0 for the others), BITSPIXEL (32), PLANES (1);
    // 0 for other indexes.
    int GetDeviceCaps(int nIndex) const;
    // Limits later drawing to the part of the clip inside the rectangle
    // (logical coordinates). Returns NULLREGION when nothing is left,
    // SIMPLEREGION otherwise.
    int IntersectClipRect(int x1, int y1, int x2, int y2);
    int IntersectClipRect(LPCRECT lpRect);
    int IntersectClipRect(const RECT& rect) { return IntersectClipRect(&rect); }
    // Saves the context's state (selected pen, brush and font, colours,
    // modes, position, mapping, clip; not a memory context's bitmap) and
    // returns its number, 0 without a live context. RestoreDC brings back
    // state nSavedDC (negative: counted back from the last saved, -1 the
    // last) and forgets it and those saved after it; FALSE when there is no
    // such state.
    int SaveDC();
    BOOL RestoreDC(int nSavedDC);
    // What drawing on this context can reach, in logical coordinates. On a
    // device with pixels (a window's area, a memory context's bitmap, a
    // printer page) it is the part of them the clip leaves; on a device
    // without pixels it is the device's nominal area, (0, 0) to its size,
    // cut by the rectangles given to IntersectClipRect: a record-only
    // context's size, a document's printer context's printable area. Returns
    // NULLREGION with an empty rectangle when nothing is left (a window of
    // 0 x 0 pixels, a clip cut to nothing): whoever draws through the
    // context then has nothing to draw. SIMPLEREGION otherwise, 0 without a
    // live context.
    int GetClipBox(LPRECT lpRect) const;

    // ---- documents (the printer context of a document; SP_ERROR on any
    // other context)
    // Starts a document named lpDocInfo->lpszDocName (null: no name); the
    // other fields are not used. A positive job number, or SP_ERROR when the
    // destination refuses it or a document is already started.
    int StartDoc(LPDOCINFO lpDocInfo);
    int StartDoc(LPCTSTR lpszDocName);
    // A positive value, or SP_ERROR out of turn (a page outside a document,
    // a page within a page, an end without its start) or when the
    // destination fails. EndPage puts the page's drawing into the document;
    // EndDoc hands the document to its destination; AbortDoc drops what the
    // document holds, leaving nothing behind at its destination.
    int StartPage();
    int EndPage();
    int EndDoc();
    int AbortDoc();

    // ---- objects
    // Each returns the object of the same kind that was selected before, or
    // null when the object is refused (no live handle; a bitmap outside a
    // memory context or selected into another context). The previous object
    // is the CPen, CBrush, … that holds its handle, or a wrapper of the
    // handle; when the previous object was deleted while selected, the stock
    // default of its kind (BLACK_PEN, WHITE_BRUSH, SYSTEM_FONT, the 1 x 1
    // bitmap).
    CPen* SelectObject(CPen* pPen);
    CBrush* SelectObject(CBrush* pBrush);
    CFont* SelectObject(CFont* pFont);
    CBitmap* SelectObject(CBitmap* pBitmap);
    CGdiObject* SelectObject(CGdiObject* pObject);
    HGDIOBJ SelectObject(HGDIOBJ hObject);
    CGdiObject* SelectStockObject(int nIndex);

    // ---- colours and modes
    COLORREF SetTextColor(COLORREF crColor);
    COLORREF GetTextColor() const;
    COLORREF SetBkColor(COLORREF crColor);
    COLORREF GetBkColor() const;
    // TRANSPARENT (1) or OPAQUE (2); any other value is ignored, the mode is
    // kept and the result is 0. Otherwise returns the previous mode.
    int SetBkMode(int nBkMode);
    int GetBkMode() const;

    // ---- mapping
    // MM_TEXT or MM_ANISOTROPIC; another mode is refused (result 0, mode
    // kept). Returns the previous mode. MM_TEXT resets both extents to (1, 1).
    int SetMapMode(int nMapMode);
    int GetMapMode() const;
    CPoint SetWindowOrg(int x, int y);
    CPoint SetWindowOrg(POINT point) { return SetWindowOrg(point.x, point.y); }
    CPoint GetWindowOrg() const;
    CPoint SetViewportOrg(int x, int y);
    CPoint SetViewportOrg(POINT point) { return SetViewportOrg(point.x, point.y); }
    CPoint GetViewportOrg() const;
    // Extents count in MM_ANISOTROPIC only and must not be 0; otherwise they
    // stay (1, 1). Each returns the previous extent.
    CSize SetWindowExt(int cx, int cy);
    CSize SetWindowExt(SIZE size) { return SetWindowExt(size.cx, size.cy); }
    CSize GetWindowExt() const;
    CSize SetViewportExt(int cx, int cy);
    CSize SetViewportExt(SIZE size) { return SetViewportExt(size.cx, size.cy); }
    CSize GetViewportExt() const;
    // Results beyond the 32-bit range are clamped to it.
    void LPtoDP(LPPOINT lpPoints, int nCount = 1) const;
    void LPtoDP(LPRECT lpRect) const;
    void LPtoDP(LPSIZE lpSize) const;
    void DPtoLP(LPPOINT lpPoints, int nCount = 1) const;
    void DPtoLP(LPRECT lpRect) const;
    void DPtoLP(LPSIZE lpSize) const;

    // ---- lines and shapes
    CPoint MoveTo(int x, int y);
    CPoint MoveTo(POINT point) { return MoveTo(point.x, point.y); }
    CPoint GetCurrentPosition() const;
    // From the position to (x, y) with the pen, (x, y) excluded; the
    // position moves to (x, y). The dotted pen draws one pixel on and one off
    // from the start point; the gaps of dotted and dashed pens get the
    // background colour in opaque mode.
    BOOL LineTo(int x, int y);
    BOOL LineTo(POINT point) { return LineTo(point.x, point.y); }
    // Sets the background colour to crColor, then fills the rectangle.
    void FillSolidRect(LPCRECT lpRect, COLORREF crColor);
    void FillSolidRect(const RECT& rect, COLORREF crColor) { FillSolidRect(&rect, crColor); }
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF crColor);
    void FillRect(LPCRECT lpRect, CBrush* pBrush);
    void FillRect(const RECT& rect, CBrush* pBrush) { FillRect(&rect, pBrush); }
    // The outline with the pen on the edge pixels (x1 … x2 − 1 by y1 … y2 − 1),
    // the inside with the brush; with the null pen the brush fills x1 … x2 − 2
    // by y1 … y2 − 2. A wide inside-frame pen stays inside the rectangle, a
    // wide solid one is centred on its edge pixels.
    BOOL Rectangle(int x1, int y1, int x2, int y2);
    BOOL Rectangle(LPCRECT lpRect);
    BOOL Rectangle(const RECT& rect) { return Rectangle(&rect); }
    // Four one-pixel fills: the top edge (columns left … right − 2) and the
    // left edge (rows top … bottom − 2) in clrTopLeft; the right edge (rows
    // top … bottom − 1) and the bottom edge (columns left … right − 1) in
    // clrBottomRight. The background colour ends as clrBottomRight, as after
    // the fills they are.
    void Draw3dRect(LPCRECT lpRect, COLORREF clrTopLeft, COLORREF clrBottomRight);
    void Draw3dRect(const RECT& rect, COLORREF clrTopLeft, COLORREF clrBottomRight) {
        Draw3dRect(&rect, clrTopLeft, clrBottomRight);
    }
    void Draw3dRect(int x, int y, int cx, int cy, COLORREF clrTopLeft, COLORREF clrBottomRight);
    // Returns the colour set (its top byte cleared), or CLR_INVALID when the
    // point lies outside the device or the clip (nothing is set then).
    COLORREF SetPixel(int x, int y, COLORREF crColor);
    COLORREF GetPixel(int x, int y) const;

    // ---- bitmaps
    // Raster operation over the rectangle (x, y, nWidth, nHeight) with
    // pSrcDC's pixels from (xSrc, ySrc) and the brush: SRCCOPY, SRCINVERT,
    // SRCAND, SRCPAINT, DSTINVERT, PATCOPY, PATINVERT, BLACKNESS, WHITENESS
    // or any other ternary operation. Where the source has no pixels the
    // destination is left alone. Source and destination may share a surface.
    BOOL BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, DWORD dwRop);
    // The same without a source (operations of brush and destination only).
    BOOL PatBlt(int x, int y, int nWidth, int nHeight, DWORD dwRop);

    // ---- text (Windows-1252 bytes)
    // The text's cell with its top-left at (x, y), turned by the font's
    // escapement about that point (900: running upward from it, the cell to
    // its right). In opaque mode the cell is first painted in the background
    // colour. nCount bytes are drawn, NUL bytes included; a negative count
    // draws nothing and returns FALSE.
    BOOL TextOut(int x, int y, LPCTSTR lpszString, int nCount);
    BOOL TextOut(int x, int y, const CString& str);
    // Text laid out in the rectangle by nFormat (DT_LEFT/CENTER/RIGHT,
    // DT_TOP/VCENTER/BOTTOM with DT_SINGLELINE, DT_WORDBREAK, DT_NOPREFIX,
    // DT_NOCLIP, DT_CALCRECT; see TextLayout.h) and clipped to it unless
    // DT_NOCLIP; each line's cell is painted first in opaque mode. A negative
    // nCount takes the text up to its NUL. Returns the height of the text, or
    // with DT_VCENTER or DT_BOTTOM the offset from the rectangle's top to the
    // text's bottom (an empty text is one empty line); 0 without a string or
    // rectangle. DT_CALCRECT draws nothing and sets the rectangle's right and
    // bottom to those of the text.
    int DrawText(LPCTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat);
    int DrawText(const CString& str, LPRECT lpRect, UINT nFormat);
    // The width of the text and the height of the font's cell (a negative
    // count measures no text).
    CSize GetTextExtent(LPCTSTR lpszString, int nCount) const;
    CSize GetTextExtent(const CString& str) const;
    BOOL GetTextMetrics(LPTEXTMETRIC lpMetrics) const;

private:
    friend class duvo::gdi::DeviceContext;
    duvo::gdi::DeviceContext* Live() const;
    BOOL TakeNew(HDC hDC);

    HDC m_hDC = nullptr;
    // The context of m_hDC, held by a counted reference (for a wrapper: the
    // context it belongs to), so that checking it takes no table lookup.
    duvo::gdi::DeviceContext* m_context = nullptr;
    // The CDC of FromHandle: belongs to its context, holds no reference.
    bool m_isWrapper = false;
};
