// The control drawn into a container's device context (IViewObject2).
#include "platform/control/COleControl.h"
#include "platform/gdi/CDC.h"

// Lets OnDraw work as if the control's top-left were (0, 0), wherever the container wants it.
// SaveDC and RestoreDC bracket the work, so the clip and the origin do not leak into the
// container's context.
void COleControl::DrawContent(CDC* pDC, const CRect& rcBounds) {
    const int saved = pDC->SaveDC();
    // Must come before the origin moves, since rcBounds is in the caller's coordinates.
    pDC->IntersectClipRect(&rcBounds);
    // Logical (0, 0) where the bounds' top-left was.
    const CPoint origin = pDC->GetWindowOrg();
    // With bounds starting at (10, 20) and an origin of (0, 0), the new origin is (-10, -20), so
    // logical (0, 0) lands where (10, 20) did.
    pDC->SetWindowOrg(origin.x - rcBounds.left, origin.y - rcBounds.top);
    const CRect bounds(0, 0, rcBounds.Width(), rcBounds.Height());
    OnDraw(pDC, bounds, bounds);
    pDC->RestoreDC(saved);
}

namespace duvo::control {

ViewObjectPart::ViewObjectPart(COleControl& control)
    : InterfacePart(*control.GetControllingUnknown()), m_control(control) {}

HRESULT ViewObjectPart::Draw(DWORD dwDrawAspect, LONG lindex, HDC hdcDraw, LPCRECT lprcBounds) {
    if (dwDrawAspect != DVASPECT_CONTENT) return DV_E_DVASPECT;
    if (lindex != -1) return DV_E_LINDEX;
    if (!lprcBounds) return E_POINTER;
    CDC* pDC = CDC::FromHandle(hdcDraw);
    if (!pDC) return E_INVALIDARG;
    // Nothing to draw in: the control's layout stays the window's.
    if (CRect(*lprcBounds).IsRectEmpty()) return S_OK;
    // Keeps the control alive should drawing release its last other reference.
    const ole::ComPtr<IUnknown> self(this);
    m_control.DrawContent(pDC, CRect(*lprcBounds));
    return S_OK;
}

HRESULT ViewObjectPart::GetExtent(DWORD dwDrawAspect, LONG lindex, SIZEL* lpsizel) {
    if (!lpsizel) return E_POINTER;
    if (dwDrawAspect != DVASPECT_CONTENT) return DV_E_DVASPECT;
    if (lindex != -1) return DV_E_LINDEX;
    int cx = 0, cy = 0;
    m_control.GetControlSize(&cx, &cy);
    *lpsizel = SIZEL{cx, cy};
    return S_OK;
}

}  // namespace duvo::control
