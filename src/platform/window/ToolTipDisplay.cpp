// The tooltip control's timing, placing and look (CToolTipCtrl.h).
#include <algorithm>

#include "platform/gdi/CDC.h"
#include "platform/gdi/CFont.h"
#include "platform/window/CPaintDC.h"
#include "platform/window/CToolTipCtrl.h"
#include "platform/window/WindowNode.h"

namespace {

constexpr UINT_PTR kShowTimer = 1;
// Between the frame and the text.
constexpr int kPaddingX = 3;
constexpr int kPaddingY = 1;

constexpr WPARAM kButtons = MK_LBUTTON | MK_RBUTTON | MK_MBUTTON;

bool IsButtonMessage(UINT message) {
    switch (message) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDOWN:
        case WM_RBUTTONUP:
        case WM_MBUTTONDOWN:
        case WM_MBUTTONUP:
            return true;
        default:
            return false;
    }
}

}  // namespace

void CToolTipCtrl::Activate(BOOL activate) {
    m_bActive = activate != FALSE;
    if (!m_bActive) Pop();
}

// Drops both the waiting tool and the shown one. It may be called before the window exists or with
// nothing shown, and the window is hidden only if a tip was up.
void CToolTipCtrl::Pop() {
    m_pending.reset();
    if (m_hWnd) KillTimer(kShowTimer);
    if (!m_shown) return;
    m_shown.reset();
    m_shownText = CString();
    if (m_hWnd) ShowWindow(SW_HIDE);
}

// The cast yields null for a node whose wnd is null or is another kind of window, so such nodes
// are passed over.
const CToolTipCtrl* CToolTipCtrl::ShownOn(const CWnd* pWnd) {
    HWND h = pWnd ? pWnd->GetSafeHwnd() : nullptr;
    if (!duvo::window::WindowNode::IsLive(h)) return nullptr;
    for (duvo::window::WindowNode* node : h->FormInPaintOrder()) {
        const auto* tip = dynamic_cast<const CToolTipCtrl*>(node->wnd);
        if (tip && tip->IsTipShown() && node->IsVisible()) return tip;
    }
    return nullptr;
}

// Decides from each relayed message whether a tip stays, goes or starts waiting. A button message,
// or any message with a button bit in wParam, takes the tip down; other messages that are not
// moves leave it alone. A move over a tool only starts the timer, and Show does the rest.
void CToolTipCtrl::Relay(const MSG& msg) {
    if (!m_hWnd) return;
    CWnd* owner = CWnd::FromHandle(msg.hwnd);
    if (!owner || IsButtonMessage(msg.message) || !m_bActive || (msg.wParam & kButtons)) {
        Pop();
        return;
    }
    if (msg.message != WM_MOUSEMOVE) return;
    const auto lp = static_cast<std::uintptr_t>(msg.lParam);
    // The halves are read as signed because a captured pointer may lie left of or above the
    // window: 0xFFFF is -1, not 65535.
    const CPoint point(static_cast<SHORT>(LOWORD(lp)), static_cast<SHORT>(HIWORD(lp)));
    // Tools name their owner by the address of the whole object, which a
    // CWnd pointer of a class with several bases need not hold.
    const Owner ownerId = dynamic_cast<const void*>(owner);
    const std::uint32_t o = FindOwner(ownerId);
    std::uint32_t tool = 0;
    while (tool < m_slots.size() &&
           !(m_slots[tool].live && m_slots[tool].owner == o && m_slots[tool].rect.PtInRect(point)))
        ++tool;
    if (o == kNone || tool == m_slots.size()) {
        Pop();
        return;
    }
    const Key key{ownerId, m_slots[tool].id};
    if (m_shown && *m_shown == key) return;
    // A repeated move at the same point must not restart the delay; a move to another point of the
    // tool does.
    if (m_pending && *m_pending == key && point == m_pointer) return;
    Pop();
    m_pending = key;
    m_pointer = point;
    // Layout places the tip in form coordinates, so the owner's origin is added now, while the
    // message's window is at hand.
    const CPoint origin = msg.hwnd->FormOrigin();
    m_pointerForm = CPoint(origin.x + point.x, origin.y + point.y);
    SetTimer(kShowTimer, kInitialDelay);
}

void CToolTipCtrl::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent != kShowTimer) return;
    // Window timers repeat, so this one is stopped to make it fire once.
    KillTimer(kShowTimer);
    Show();
}

void CToolTipCtrl::Show() {
    if (!m_pending || !m_hWnd) return;
    // The tool is looked up again by its key because it may have been removed or given other text
    // during the delay.
    const std::optional<Tool> tool = FindTool(m_pending->owner, m_pending->id);
    const Key key = *m_pending;
    m_pending.reset();
    if (!tool || tool->text.IsEmpty()) return;
    m_shown = key;
    m_shownText = tool->text;
    // Layout measures m_shownText, so the text must be set first.
    Layout();
    ShowWindow(SW_SHOWNA);
}

// Sizes the tip to its text and keeps it on the form. Text of 50 by 13 gives 58 by 17, with
// padding and a one-pixel frame on both sides. On a form 200 wide with the pointer at x 170, 170 +
// 58 passes the edge, so x becomes 142. A tip too low goes above the pointer instead.
void CToolTipCtrl::Layout() {
    if (!m_hWnd) return;
    CSize text(0, 0);
    if (CDC* dc = GetDC()) {
        CFont* old = dc->SelectObject(&Font());
        text = dc->GetTextExtent(m_shownText);
        if (old) dc->SelectObject(old);
        ReleaseDC(dc);
    }
    const int cx = text.cx + 2 * (kPaddingX + 1);
    const int cy = text.cy + 2 * (kPaddingY + 1);
    const CSize form = m_hWnd->Form().Size();
    int x = m_pointerForm.x;
    int y = m_pointerForm.y + kOffsetBelow;
    if (x + cx > form.cx) x = std::max(0, form.cx - cx);
    if (y + cy > form.cy) y = std::max(0, m_pointerForm.y - cy);
    // Above every other window of the form, without activating anything.
    SetWindowPos(nullptr, x, y, cx, cy, SWP_NOACTIVATE);
}

CFont& CToolTipCtrl::Font() {
    if (!m_font) {
        m_font = std::make_shared<CFont>();
        // The size is in tenths of a point, so 80 is 8 point.
        m_font->CreatePointFont(80, "MS Sans Serif");
    }
    return *m_font;
}

void CToolTipCtrl::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    CBrush face(kBackground);
    dc.FillRect(&client, &face);
    dc.Draw3dRect(&client, RGB(0, 0, 0), RGB(0, 0, 0));
    CFont* old = dc.SelectObject(&Font());
    const int mode = dc.SetBkMode(TRANSPARENT);
    const COLORREF color = dc.SetTextColor(RGB(0, 0, 0));
    dc.TextOut(kPaddingX + 1, kPaddingY + 1, m_shownText);
    dc.SetTextColor(color);
    dc.SetBkMode(mode);
    if (old) dc.SelectObject(old);
}
