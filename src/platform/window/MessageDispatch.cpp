// The input messages unpacked into their handlers, one line each, and the
// handlers' defaults.
#include "platform/window/CScrollBar.h"
#include "platform/window/CWnd.h"
#include "platform/window/Cursor.h"
#include "platform/window/WindowNode.h"
#include "platform/window/WindowSystem.h"

namespace {

// The client point of a pointer message: signed 16-bit coordinates, as a
// capturing window may receive points left of or above its client area.
CPoint PointOf(LPARAM lParam) {
    // The SHORT casts bring the sign back: a low word of 0xFFFB becomes -5 and not 65531.
    return CPoint(static_cast<SHORT>(LOWORD(static_cast<std::uintptr_t>(lParam))),
                  static_cast<SHORT>(HIWORD(static_cast<std::uintptr_t>(lParam))));
}

UINT FlagsOf(WPARAM wParam) { return static_cast<UINT>(wParam); }

// The cast yields null when the handle's object is not a CScrollBar, so scroll handlers must be
// ready for a null bar.
CScrollBar* ScrollBarOf(LPARAM lParam) {
    return dynamic_cast<CScrollBar*>(CWnd::FromHandle(reinterpret_cast<HWND>(lParam)));
}

}  // namespace

// Splits the packed parameters and calls the matching handler. Handled messages answer 0 except
// WM_SETCURSOR, whose handler's answer is passed back; a message not listed goes to DefWindowProc.
LRESULT CWnd::DispatchInput(UINT message, WPARAM wParam, LPARAM lParam) {
    const auto lp = static_cast<std::uintptr_t>(lParam);
    switch (message) {
        case WM_MOUSEMOVE:
            OnMouseMove(FlagsOf(wParam), PointOf(lParam));
            return 0;
        case WM_LBUTTONDOWN:
            OnLButtonDown(FlagsOf(wParam), PointOf(lParam));
            return 0;
        case WM_LBUTTONUP:
            OnLButtonUp(FlagsOf(wParam), PointOf(lParam));
            return 0;
        case WM_LBUTTONDBLCLK:
            OnLButtonDblClk(FlagsOf(wParam), PointOf(lParam));
            return 0;
        case WM_RBUTTONDOWN:
            OnRButtonDown(FlagsOf(wParam), PointOf(lParam));
            return 0;
        case WM_RBUTTONUP:
            OnRButtonUp(FlagsOf(wParam), PointOf(lParam));
            return 0;
        case WM_MBUTTONDOWN:
            OnMButtonDown(FlagsOf(wParam), PointOf(lParam));
            return 0;
        case WM_MBUTTONUP:
            OnMButtonUp(FlagsOf(wParam), PointOf(lParam));
            return 0;
        case WM_SETCURSOR:
            // The result must reach the sender, because DefSetCursor in a child reads it to learn
            // whether its parent has chosen a shape. The low word of lParam is the hit-test code,
            // the high word the mouse message that caused the request.
            return OnSetCursor(FromHandle(reinterpret_cast<HWND>(wParam)), LOWORD(lp), HIWORD(lp));
        case WM_KEYDOWN:
            // The low word of lParam is the repeat count and the high word holds the key flags,
            // here as in the two cases below.
            OnKeyDown(static_cast<UINT>(wParam), LOWORD(lp), HIWORD(lp));
            return 0;
        case WM_KEYUP:
            OnKeyUp(static_cast<UINT>(wParam), LOWORD(lp), HIWORD(lp));
            return 0;
        case WM_CHAR:
            OnChar(static_cast<UINT>(wParam), LOWORD(lp), HIWORD(lp));
            return 0;
        case WM_SETFOCUS:
            // Both focus messages name the other window in wParam: the one losing the focus here,
            // the one gaining it in WM_KILLFOCUS.
            OnSetFocus(FromHandle(reinterpret_cast<HWND>(wParam)));
            return 0;
        case WM_KILLFOCUS:
            OnKillFocus(FromHandle(reinterpret_cast<HWND>(wParam)));
            return 0;
        case WM_VSCROLL:
            // The position travels in the high word, so the handler sees at most 65535.
            OnVScroll(LOWORD(wParam), HIWORD(wParam), ScrollBarOf(lParam));
            return 0;
        case WM_HSCROLL:
            OnHScroll(LOWORD(wParam), HIWORD(wParam), ScrollBarOf(lParam));
            return 0;
        case WM_TIMER:
            OnTimer(static_cast<UINT_PTR>(wParam));
            return 0;
        case WM_CAPTURECHANGED:
            // Unlike the focus messages, this one carries the other window, the one gaining the
            // capture, in lParam.
            OnCaptureChanged(FromHandle(reinterpret_cast<HWND>(lParam)));
            return 0;
        default:
            return DefWindowProc(message, wParam, lParam);
    }
}

// A child asks its parent first, for the window under the pointer only: a
// parent that receives the request on a child's behalf leaves the shape to
// that child's own default.
LRESULT CWnd::DefSetCursor(WPARAM wParam, LPARAM lParam) {
    HWND under = reinterpret_cast<HWND>(wParam);
    if (under != m_hWnd || !duvo::window::WindowNode::IsLive(m_hWnd)) return FALSE;
    // A window without WS_CHILD asks nobody, even if its parent field is set.
    HWND parent = (m_hWnd->style & WS_CHILD) ? m_hWnd->parent : nullptr;
    // The parent gets the same wParam, so its handler can tell which child the pointer is over.
    // TRUE means the shape is settled, and setting the arrow below would overwrite it.
    if (parent && m_hWnd->system.Dispatch(parent, WM_SETCURSOR, wParam, lParam)) return TRUE;
    // The parent's handler may have destroyed this window, so it is tested again, through the
    // local handle and not through a member. Outside the client area no shape is set.
    if (!duvo::window::WindowNode::IsLive(under) || LOWORD(static_cast<std::uintptr_t>(lParam)) != HTCLIENT)
        return FALSE;
    ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
    return TRUE;
}

// These defaults ignore their arguments, since Default() takes none. An override that passes a
// changed point or flags to its base handler therefore does not alter what Default() works on.
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnRButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnMButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnMButtonUp(UINT, CPoint) { Default(); }
// The answer of Default() is handed on, as DispatchInput returns it to whoever sent WM_SETCURSOR.
BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT) { return static_cast<BOOL>(Default()); }
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnChar(UINT, UINT, UINT) { Default(); }
void CWnd::OnSetFocus(CWnd*) { Default(); }
void CWnd::OnKillFocus(CWnd*) { Default(); }
void CWnd::OnVScroll(UINT, UINT, CScrollBar*) { Default(); }
void CWnd::OnHScroll(UINT, UINT, CScrollBar*) { Default(); }
void CWnd::OnTimer(UINT_PTR) { Default(); }
void CWnd::OnCaptureChanged(CWnd*) { Default(); }
