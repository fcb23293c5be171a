/*
 * Draws a tracker's outline and handles and tells what lies under a point. Draw, HitTestHandles
 * and GetHandleRect start from the same clamped outline, and the first two ask GetHandleRect for
 * each square, so painted and hit squares agree. GetHandleRect in turn asks the virtual
 * GetHandleMask and GetHandleSize, through which a derived class changes drawing and hits
 * together. DrawTrackerRect inverts pixels instead and keeps no state.
 */
#include "platform/window/CRectTracker.h"

#include <algorithm>

#include "platform/gdi/CDC.h"

CRectTracker::CRectTracker(const RECT* rect, UINT style) : m_nStyle(style) {
    if (rect) m_rect = *rect;
}

void CRectTracker::Draw(CDC* pDC) const {
    const CRect outline = OutlineOf(m_rect);
    if (!pDC || outline.IsRectEmpty()) return;
    if (m_nStyle & (solidLine | dottedLine)) {
        // The gaps of a dotted outline show what lies under them.
        CPen pen((m_nStyle & solidLine) ? PS_SOLID : PS_DOT, 1, RGB(0, 0, 0));
        CPen* oldPen = pDC->SelectObject(&pen);
        // The null brush leaves the inside of the rectangle unpainted.
        CGdiObject* oldBrush = pDC->SelectStockObject(NULL_BRUSH);
        const int oldMode = pDC->SetBkMode(TRANSPARENT);
        pDC->Rectangle(&outline);
        pDC->SetBkMode(oldMode);
        if (oldBrush) pDC->SelectObject(oldBrush);
        if (oldPen) pDC->SelectObject(oldPen);
    }
    if (m_nStyle & resizeInside) {
        // FillRect, unlike FillSolidRect, leaves the background colour alone.
        CBrush black(RGB(0, 0, 0));
        for (int handle = hitTopLeft; handle <= hitLeft; ++handle) {
            CRect square;
            if (GetHandleRect(handle, &square)) pDC->FillRect(&square, &black);
        }
    }
}

int CRectTracker::HitTestHandles(CPoint point) const {
    if (!OutlineOf(m_rect).PtInRect(point)) return hitNothing;
    for (int handle = hitTopLeft; handle <= hitLeft; ++handle) {
        CRect square;
        if (GetHandleRect(handle, &square) && square.PtInRect(point)) return handle;
    }
    return hitMiddle;
}

BOOL CRectTracker::GetHandleRect(int handle, CRect* rect) const {
    rect->SetRectEmpty();
    // The range test must come first: shifting by a negative handle, such as hitNothing, is
    // undefined.
    if (handle < hitTopLeft || handle > hitLeft || !(GetHandleMask() & (1u << handle))) return FALSE;
    const CRect outline = OutlineOf(m_rect);
    if (outline.IsRectEmpty()) return FALSE;
    const int z = GetHandleSize();
    if (z <= 0) return FALSE;

    // Left, centre and right x of a handle; top, middle and bottom y.
    const int xs[3] = {outline.left, outline.left + (outline.Width() - z) / 2, outline.right - z};
    // For an m_rect from (10, 10) to (30, 20) the outline is (9, 9) to (31, 21) and z is 5, so xs
    // is 9, 17, 26 and ys is 9, 12, 16.
    const int ys[3] = {outline.top, outline.top + (outline.Height() - z) / 2, outline.bottom - z};
    // Column and row of each hit code in xs and ys.
    static constexpr int kColumn[8] = {0, 2, 2, 0, 1, 2, 1, 0};
    static constexpr int kRow[8] = {0, 0, 2, 2, 0, 1, 2, 1};
    const int x = xs[kColumn[handle]];
    const int y = ys[kRow[handle]];
    rect->SetRect(x, y, x + z, y + z);
    return TRUE;
}

void CRectTracker::DrawTrackerRect(const RECT* rect, CDC* pDC) {
    if (!rect || !pDC) return;
    const CRect o = OutlineOf(*rect);
    if (o.IsRectEmpty()) return;
    // Four strips that do not overlap, so that every outline pixel is
    // inverted exactly once.
    pDC->PatBlt(o.left, o.top, o.Width(), 1, DSTINVERT);
    // In an outline one pixel high the top and bottom rows are the same; inverting it twice would
    // undo it.
    if (o.Height() > 1) pDC->PatBlt(o.left, o.bottom - 1, o.Width(), 1, DSTINVERT);
    if (o.Height() > 2) {
        pDC->PatBlt(o.left, o.top + 1, 1, o.Height() - 2, DSTINVERT);
        if (o.Width() > 1) pDC->PatBlt(o.right - 1, o.top + 1, 1, o.Height() - 2, DSTINVERT);
    }
}

void CRectTracker::AdjustRect(int, RECT*) {}

void CRectTracker::OnChangedRect(const CRect&) {}

UINT CRectTracker::GetHandleMask() const { return 0xFF; }

int CRectTracker::GetHandleSize(const RECT* rect) const {
    const CRect r = ClampedRect(rect ? *rect : m_rect);
    // An empty or inverted rectangle gives zero or less here, which becomes size 0 and so no
    // handles.
    const int half = std::min(r.Width(), r.Height()) / 2;
    return std::max(0, std::min(m_nHandleSize, half));
}
