// A rectangle tracker: a rectangle on screen with an outline, resize handles,
// hit testing and the rectangle adjustment a drag calls at every step.
//
// Geometry (one source for drawing and hit testing):
// - The outline rectangle is m_rect grown by one pixel on every side; the
//   outline is drawn on its edge pixels, so it lies one pixel outside m_rect.
// - The handles are squares inside the outline rectangle: the corners at its
//   corners, the edge handles centred on its edges (an edge handle of the
//   left or right edge starts (H - z) / 2 below the outline's top, H the
//   outline's height). Their side z is the handle size, or half of m_rect's
//   smaller side when that is less.
// - GetHandleMask tells which handles exist: bit i for hit code i.
//
// Coordinates are taken within +-2^29 pixels for this geometry (larger ones
// are clamped), so the arithmetic never overflows; drawing clips anyway.
//
// The modal drag (Track, RectTrackerTrack.cpp) moves or sizes the rectangle
// with the pointer; SetCursor shows what a press there would do.
#pragma once

#include <algorithm>

#include "platform/base/CPoint.h"
#include "platform/base/CRect.h"
#include "platform/base/WinTypes.h"

class CDC;
class CWnd;

class CRectTracker {
public:
    // Style bits, combined by addition. Without a line bit no outline is
    // drawn; solidLine wins over dottedLine.
    enum StyleFlags : UINT {
        solidLine = 1,
        dottedLine = 2,
        resizeInside = 8,  // handles inside the outline, drawn and hit-tested
    };

    // Hit codes; handles are numbered as the bits of GetHandleMask.
    enum TrackerHit : int {
        hitNothing = -1,
        hitTopLeft = 0,
        hitTopRight = 1,
        hitBottomRight = 2,
        hitBottomLeft = 3,
        hitTop = 4,
        hitRight = 5,
        hitBottom = 6,
        hitLeft = 7,
        hitMiddle = 8,
    };

    static constexpr int kDefaultHandleSize = 6;

    CRectTracker() = default;
    CRectTracker(const RECT* rect, UINT style);
    virtual ~CRectTracker() = default;

    // The black one-pixel outline (solid or dotted by style) and, for a
    // style with resizeInside, the handles of GetHandleMask filled black.
    // The device context's selected objects are restored afterwards.
    void Draw(CDC* pDC) const;

    // hitNothing outside the outline rectangle; inside it, for a style with
    // resizeInside the handle under point (as HitTestHandles), else
    // hitMiddle. Inline: a press tests every drawn bar, and most miss.
    int HitTest(CPoint point) const {
        if (!HitArea(m_rect).PtInRect(point)) return hitNothing;
        return (m_nStyle & resizeInside) ? HitTestHandles(point) : hitMiddle;
    }
    // The points where HitTest of a tracker whose m_rect is rect gives
    // anything but hitNothing, whatever its style: the outline rectangle.
    static CRect HitArea(const RECT& rect) { return OutlineOf(rect); }
    // The handle of GetHandleMask whose square holds point, whatever the
    // style; hitMiddle elsewhere in the outline rectangle, hitNothing outside
    // it. Where squares of a small rectangle overlap, the lower code wins.
    int HitTestHandles(CPoint point) const;

    // The square of handle (a hit code 0 .. 7) in the geometry above; FALSE
    // and an empty rectangle when the handle is not in GetHandleMask or its
    // square is empty.
    BOOL GetHandleRect(int handle, CRect* rect) const;

    // The modal drag, from a press at point (pWnd's client coordinates):
    // - the handle under point is the one HitTestHandles gives, whatever the
    //   style (8, the body, inside the outline off the handles); FALSE at
    //   once, nothing done, when point is off the outline or pWnd has no
    //   window;
    // - pWnd takes the pointer capture, and a nested loop takes the input:
    //   at every pointer step the coordinates the handle owns (the corner's
    //   two edges, the edge of an edge handle, the left and top edges of the
    //   body with width and height kept) are those of the start moved by the
    //   pointer's whole travel since point; without bAllowInvert a moved edge
    //   stops at the edge facing it. AdjustRect then adjusts m_rect with the
    //   handle, OnChangedRect hears of a change, and the moving outline is
    //   drawn again with DrawTrackerRect on pWnd (clipped to pWndClipTo's
    //   area when given);
    // - the left release is the last step and ends the drag: TRUE, the final
    //   rectangle in m_rect. The release is the drag's: pWnd never sees it;
    // - Escape, a right press, a loss of the capture or the end of the input
    //   (the headless display's script) cancel it: m_rect is the start again,
    //   FALSE;
    // - every pointer and key message of the drag is its own; other messages
    //   and paints go on as usual. The outline is erased before Track returns,
    //   so the window shows what it showed before.
    BOOL Track(CWnd* pWnd, CPoint point, BOOL bAllowInvert = FALSE, CWnd* pWndClipTo = nullptr);
    // For a WM_SETCURSOR of pWnd with nHitTest HTCLIENT and the pointer on
    // the tracker (HitTest): shows the four-way move arrow over the body, the
    // double arrow along which a handle sizes over a handle, and returns
    // TRUE. FALSE, changing nothing, elsewhere.
    BOOL SetCursor(CWnd* pWnd, UINT nHitTest) const;

    // Draws the moving outline of rect during a drag: the one-pixel outline
    // of rect (one pixel outside it, where Draw puts it) by inverting the
    // pixels under it, so that drawing it a second time restores them.
    virtual void DrawTrackerRect(const RECT* rect, CDC* pDC);
    // Called by the drag after every pointer step with the handle being
    // dragged and the tracker's rectangle; the base accepts every rectangle.
    virtual void AdjustRect(int handle, RECT* rect);
    // Called by the drag after every change of m_rect (a step, or the start
    // put back on a cancel) with the rectangle before it. The base does
    // nothing.
    virtual void OnChangedRect(const CRect& rectOld);
    // The handles that exist: the base has all eight (0xFF).
    virtual UINT GetHandleMask() const;
    // Side of the handle squares for rect (m_rect when null), as described
    // above; never negative.
    virtual int GetHandleSize(const RECT* rect = nullptr) const;

    CRect m_rect;
    UINT m_nStyle = 0;
    int m_nHandleSize = kDefaultHandleSize;

private:
    // Coordinates beyond this are clamped for the geometry: widths,
    // inflations and centres of clamped rectangles stay far inside the
    // 32-bit range.
    static constexpr LONG kLimit = 1 << 29;

    static CRect ClampedRect(const RECT& r) {
        return CRect(std::clamp(r.left, -kLimit, kLimit), std::clamp(r.top, -kLimit, kLimit),
                     std::clamp(r.right, -kLimit, kLimit), std::clamp(r.bottom, -kLimit, kLimit));
    }
    // rect grown by one pixel on every side, after clamping.
    static CRect OutlineOf(const RECT& rect) {
        CRect outline = ClampedRect(rect);
        outline.InflateRect(1, 1);
        return outline;
    }
};
