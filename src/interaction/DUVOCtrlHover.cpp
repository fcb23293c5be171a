// Pointer moves and the pointer's shape: every move goes to the tooltip
// control before the drag step runs, and the shape tells what a press would
// do: the up-left arrow 204 while creation mode is armed, the double arrow
// 202 over a handle of the active bar, the four-way arrow over its body.
#include <cstdint>

#include "model/DUVOCtrl.h"
#include "model/PlageTracker.h"
#include "platform/window/Cursor.h"
#include "platform/window/ThreadInput.h"
#include "resources/Cursors.h"

namespace {

void MontreCurseur(UINT id) {
    ::SetCursor(::LoadCursor(&duvo::resources::ModuleCursors(), MAKEINTRESOURCE(id)));
}

}  // namespace

void CDUVOCtrl::OnMouseMove(UINT nFlags, CPoint point) {
    RelaieInfoBulle(WM_MOUSEMOVE, nFlags, MAKELPARAM(point.x, point.y));
    EtapeGlissement(nFlags, point);
    COleControl::OnMouseMove(nFlags, point);
}

// The point of the record is lParam's two 16-bit halves taken unsigned, as
// the pointer messages pack it.
void CDUVOCtrl::RelaieInfoBulle(UINT message, WPARAM wParam, LPARAM lParam) {
    if (!m_infoBulle.GetSafeHwnd()) return;
    MSG msg;
    msg.hwnd = m_hWnd;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    msg.time = 0;
    msg.pt.x = LOWORD(static_cast<std::uintptr_t>(lParam));
    msg.pt.y = HIWORD(static_cast<std::uintptr_t>(lParam));
    m_infoBulle.SendMessage(TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&msg));
}

// Only the active bar (hit or created by the last press, selected or not)
// changes the shape, and only while the pointer is over the control's own
// window: the bar's tracker rectangle is in the control's client
// coordinates, and over a child window (the scroll bar, which asks its
// parent first) the shape is the child's. An active index that designates
// no bar counts as none.
BOOL CDUVOCtrl::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
    if (m_bCreationPlage) {
        MontreCurseur(IDC_CREATION);
        return TRUE;
    }
    CPoint point;
    if ((pWnd == nullptr || pWnd == this) && m_tabPlages.IsValidIndex(m_nPlageActive) &&
        m_tabPlages[m_nPlageActive].pTracker && ::GetCursorPos(&point)) {
        ScreenToClient(&point);
        m_plageCourante = m_tabPlages[m_nPlageActive];
        const CPlageTracker& tracker = *m_plageCourante.pTracker;
        const int touche = tracker.HitTest(point);
        if (!iniPlageFixe && (touche == CRectTracker::hitRight || touche == CRectTracker::hitLeft)) {
            MontreCurseur(IDC_ETIREMENT);
            return TRUE;
        }
        if (!iniPlageFixe && touche == CRectTracker::hitMiddle) {
            tracker.SetCursor(this, nHitTest);
            return TRUE;
        }
    }
    return COleControl::OnSetCursor(pWnd, nHitTest, message);
}
