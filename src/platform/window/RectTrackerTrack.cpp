// The rectangle tracker's modal drag and its pointer shapes.
//
// The drag as a table (STYLE: drags from the anchor; see CRectTracker.h):
//
//   input                      | m_rect                                  | outline          | ends
//   ---------------------------+-----------------------------------------+------------------+---------------
//   pointer move to p          | start, handle's edges + (p - anchor),   | erased, redrawn  | no
//                              | then AdjustRect                         | when it changed  |
//   left release at p          | as a move to p                          | erased           | TRUE
//   Escape, right press,       | start                                   | erased           | FALSE
//   capture lost, input over   |                                         |                  |
//   other keys, other presses  | unchanged                               | unchanged        | no
#include <algorithm>
#include <climits>
#include <optional>

#include "platform/gdi/CDC.h"
#include "platform/window/CRectTracker.h"
#include "platform/window/CWnd.h"
#include "platform/window/Cursor.h"
#include "platform/window/ModalLoop.h"
#include "platform/window/ThreadInput.h"
#include "platform/window/VirtualKeys.h"
#include "platform/window/WindowNode.h"
#include "platform/window/WindowSystem.h"

namespace {

using duvo::window::ModalAction;
using duvo::window::ModalEnd;
using duvo::window::WindowNode;

// A coordinate moved by a travel, kept inside the 32-bit range.
LONG Moved(LONG v, long long d) { return static_cast<LONG>(std::clamp<long long>(v + d, INT_MIN, INT_MAX)); }

// Which edges each hit code moves: left, top, right, bottom.
struct Edges {
    bool left, top, right, bottom;
};
// A side moves one edge and a corner two adjoining ones. Opposite edges are both set for the body
// alone, and Step uses that to tell a move from a resize.
Edges EdgesOf(int handle) {
    switch (handle) {
        case CRectTracker::hitTopLeft:
            return {true, true, false, false};
        case CRectTracker::hitTopRight:
            return {false, true, true, false};
        case CRectTracker::hitBottomRight:
            return {false, false, true, true};
        case CRectTracker::hitBottomLeft:
            return {true, false, false, true};
        case CRectTracker::hitTop:
            return {false, true, false, false};
        case CRectTracker::hitRight:
            return {false, false, true, false};
        case CRectTracker::hitBottom:
            return {false, false, false, true};
        case CRectTracker::hitLeft:
            return {true, false, false, false};
        default:
            return {true, true, true, true};  // the body: all four, size kept
    }
}

// With the capture held, points left of or above the client area arrive too; the SHORT casts read
// 0xFFFD back as -3.
CPoint PointOf(LPARAM lParam) {
    const auto lp = static_cast<std::uintptr_t>(lParam);
    return CPoint(static_cast<SHORT>(LOWORD(lp)), static_cast<SHORT>(HIWORD(lp)));
}

// Orders the edges of a copy, so an inverted m_rect keeps its orientation while its outline is
// drawn upright.
CRect Normalized(CRect r) {
    r.NormalizeRect();
    return r;
}

// Holds one drag while RunModalLoop pumps messages through it. It writes the tracker's m_rect
// directly at each step and keeps the starting rectangle so that Track can put it back. The
// tracker, the window object and the context are borrowed and must outlast the loop.
class TrackLoop : public duvo::window::ModalLoop {
public:
    TrackLoop(CRectTracker& tracker, CWnd& wnd, int handle, CPoint anchor, bool allowInvert, CDC* dc)
        : m_tracker(tracker),
          m_wnd(wnd),
          m_hWnd(wnd.GetSafeHwnd()),
          m_handle(handle),
          m_anchor(anchor),
          m_start(tracker.m_rect),
          m_allowInvert(allowInvert),
          m_dc(dc) {}

    ModalAction OnMessage(const MSG& msg) override {
        switch (msg.message) {
            case WM_MOUSEMOVE:
                Step(PointOf(msg.lParam));
                return ModalAction::Consume;
            case WM_LBUTTONUP:
                // The release point is applied first, so the drag ends where the button came up
                // even if no move reported that point.
                Step(PointOf(msg.lParam));
                m_released = true;
                return ModalAction::End;
            case WM_RBUTTONDOWN:
                return ModalAction::End;
            case WM_KEYDOWN:
                return msg.wParam == VK_ESCAPE ? ModalAction::End : ModalAction::Consume;
            case WM_LBUTTONDOWN:
            case WM_LBUTTONDBLCLK:
            case WM_RBUTTONUP:
            case WM_MBUTTONDOWN:
            case WM_MBUTTONUP:
            case WM_KEYUP:
                return ModalAction::Consume;
            // Timers and other messages not listed still reach their windows during the drag.
            // Their handlers may destroy the window or take the capture, which KeepGoing notices
            // before the next step.
            default:
                return ModalAction::Dispatch;
        }
    }

    // The window still holds the capture.
    bool KeepGoing() const override { return WindowNode::IsLive(m_hWnd) && CWnd::GetCapture() == &m_wnd; }

    // RunModalLoop reports Ended also when KeepGoing turns false, so this flag is what tells a
    // finished drag from a lost capture, a right press or Escape.
    bool Released() const { return m_released; }
    const CRect& Start() const { return m_start; }

    // Takes the last outline away.
    void Erase() {
        // Erasing is a second DrawTrackerRect call with the very rectangle last drawn, so m_drawn
        // must match what is on the window.
        if (m_drawn) m_tracker.DrawTrackerRect(&*m_drawn, m_dc);
        m_drawn.reset();
    }

private:
    // Each step starts again from m_start and the whole travel from the anchor, so corrections
    // made by AdjustRect do not add up over moves. With the left edge at 10 and the anchor at 12,
    // a move to 27 gives a travel of 15 and a left edge of 25.
    void Step(CPoint p) {
        const long long dx = static_cast<long long>(p.x) - m_anchor.x;
        const long long dy = static_cast<long long>(p.y) - m_anchor.y;
        const Edges e = EdgesOf(m_handle);
        CRect r = m_start;
        if (e.left) r.left = Moved(r.left, dx);
        if (e.top) r.top = Moved(r.top, dy);
        if (e.right) r.right = Moved(r.right, dx);
        if (e.bottom) r.bottom = Moved(r.bottom, dy);
        if (!m_allowInvert) {
            // The moving edge stops at the fixed one: with left 10, right 50 and a travel of 60,
            // left would be 70 and is held at 50, an empty width. Moving the body sets both edges
            // and skips these limits.
            if (e.left && !e.right) r.left = std::min(r.left, r.right);
            if (e.right && !e.left) r.right = std::max(r.right, r.left);
            if (e.top && !e.bottom) r.top = std::min(r.top, r.bottom);
            if (e.bottom && !e.top) r.bottom = std::max(r.bottom, r.top);
        }
        const CRect before = m_tracker.m_rect;
        m_tracker.m_rect = r;
        // AdjustRect edits m_rect in place, so the comparisons below see the corrected rectangle
        // and not the raw one.
        m_tracker.AdjustRect(m_handle, &m_tracker.m_rect);
        // An unchanged rectangle needs no redraw, but the first step goes on regardless, because
        // no outline is on the window yet.
        if (m_tracker.m_rect == before && m_drawn) return;
        // OnChangedRect gets the old rectangle while m_rect already holds the new one, and runs
        // before the outline is moved.
        if (m_tracker.m_rect != before) m_tracker.OnChangedRect(before);
        Erase();
        m_drawn = Normalized(m_tracker.m_rect);
        m_tracker.DrawTrackerRect(&*m_drawn, m_dc);
    }

    CRectTracker& m_tracker;
    CWnd& m_wnd;
    // Kept apart from m_wnd so that KeepGoing can still test the handle after the window has been
    // destroyed.
    HWND m_hWnd;
    int m_handle;
    CPoint m_anchor;
    CRect m_start;
    bool m_allowInvert;
    // Track obtains and releases this context; the loop just draws through it.
    CDC* m_dc;
    std::optional<CRect> m_drawn;  // the outline on the window, normalized
    bool m_released = false;
};

}  // namespace

// Blocks until the drag ends and answers TRUE only for a left release. A dead window or a point
// that hits nothing gives FALSE at once, with m_rect untouched.
BOOL CRectTracker::Track(CWnd* pWnd, CPoint point, BOOL bAllowInvert, CWnd* pWndClipTo) {
    HWND h = pWnd ? pWnd->GetSafeHwnd() : nullptr;
    if (!WindowNode::IsLive(h)) return FALSE;
    // The handle is chosen once, so the same edges keep moving even after they have crossed the
    // opposite ones.
    const int handle = HitTestHandles(point);
    if (handle == hitNothing) return FALSE;

    CDC* dc = pWnd->GetDC();
    if (dc && pWndClipTo && WindowNode::IsLive(pWndClipTo->GetSafeHwnd())) {
        CRect clip;
        pWndClipTo->GetWindowRect(&clip);
        CPoint corners[2] = {clip.TopLeft(), clip.BottomRight()};
        // GetWindowRect gives screen coordinates, while the context clips in pWnd's client
        // coordinates, so both corners are converted.
        pWnd->ScreenToClient(&corners[0]);
        pWnd->ScreenToClient(&corners[1]);
        const CRect area(corners[0].x, corners[0].y, corners[1].x, corners[1].y);
        dc->IntersectClipRect(&area);
    }
    // The capture has to be taken before the loop runs, because KeepGoing ends it as soon as pWnd
    // does not hold the capture.
    pWnd->SetCapture();
    TrackLoop loop(*this, *pWnd, handle, point, bAllowInvert != FALSE, dc);
    const ModalEnd end = h->system.RunModalLoop(loop);
    // A window destroyed meanwhile took its context and its pixels with it.
    if (WindowNode::IsLive(h)) {
        // The outline goes first, as erasing it draws through the context released next.
        loop.Erase();
        if (dc) pWnd->ReleaseDC(dc);
        // Another window may have taken the capture during the drag; it is then left alone.
        if (CWnd::GetCapture() == pWnd) ReleaseCapture();
    }
    if (end == ModalEnd::Ended && loop.Released()) return TRUE;
    // A cancelled drag puts the starting rectangle back, and OnChangedRect hears of it only if the
    // drag had changed something.
    if (m_rect != loop.Start()) {
        const CRect before = m_rect;
        m_rect = loop.Start();
        OnChangedRect(before);
    }
    return FALSE;
}

// Picks the pointer shape from the part of the tracker under the pointer. FALSE means no shape was
// set, so the caller can go on to its own default.
BOOL CRectTracker::SetCursor(CWnd* pWnd, UINT nHitTest) const {
    if (!pWnd || nHitTest != HTCLIENT) return FALSE;
    POINT p;
    if (!GetCursorPos(&p)) return FALSE;
    // GetCursorPos answers in screen coordinates, so the point is converted to pWnd's client area
    // before the hit test.
    pWnd->ScreenToClient(&p);
    LPCTSTR shape = nullptr;
    // Opposite handles share a shape, because they resize along the same line.
    switch (HitTest(p)) {
        case hitTopLeft:
        case hitBottomRight:
            shape = IDC_SIZENWSE;
            break;
        case hitTopRight:
        case hitBottomLeft:
            shape = IDC_SIZENESW;
            break;
        case hitTop:
        case hitBottom:
            shape = IDC_SIZENS;
            break;
        case hitLeft:
        case hitRight:
            shape = IDC_SIZEWE;
            break;
        case hitMiddle:
            shape = IDC_SIZEALL;
            break;
        default:
            return FALSE;
    }
    ::SetCursor(::LoadCursor(nullptr, shape));
    return TRUE;
}
