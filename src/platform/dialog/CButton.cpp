/*
 * Turns mouse, key and focus messages into the button's pushed look and its click, and paints the
 * result. A press by mouse is followed through m_tracking and the capture, a press by Space
 * through m_spaceDown; both change m_pushed through SetState, which repaints only on a real
 * change. Either release clears its own flag and the pushed look before it notifies the parent.
 * Losing the capture or the focus ends a press without a click.
 */
#include "platform/dialog/CButton.h"

#include "platform/dialog/DialogTemplate.h"
#include "platform/gdi/CDC.h"
#include "platform/window/CPaintDC.h"
#include "platform/window/ClassicLook.h"
#include "platform/window/ThreadInput.h"
#include "platform/window/VirtualKeys.h"

using duvo::dialog::ControlKind;
using namespace duvo::window;

namespace {

// The focus mark lies this far inside a push button's outline.
constexpr int kFocusInset = 4;

}  // namespace

BOOL CButton::Create(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create(lpszCaption, WS_CHILD | dwStyle, rect, pParentWnd, nID);
}

UINT CButton::GetButtonStyle() const { return GetStyle() & BS_TYPEMASK; }

void CButton::SetButtonStyle(UINT nStyle, BOOL bRedraw) {
    // CDialog::ShowDefault calls this for its push buttons whenever the default mark may move, so
    // an unchanged type returns early and causes no repaint.
    if (GetButtonStyle() == (nStyle & BS_TYPEMASK)) return;
    ModifyStyle(BS_TYPEMASK, nStyle & BS_TYPEMASK);
    if (bRedraw) Invalidate();
}

UINT CButton::GetState() const { return (m_pushed ? BST_PUSHED : 0) | (GetFocus() == this ? BST_FOCUS : 0); }

void CButton::SetState(BOOL bHighlight) {
    if (m_pushed == (bHighlight != FALSE)) return;
    m_pushed = bHighlight != FALSE;
    Invalidate();
}

bool CButton::IsPushButton() const {
    const UINT type = GetButtonStyle();
    return type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON;
}

// Guards the start of a press only. The release handlers rely on m_tracking and m_spaceDown, so a
// press already begun is still ended if the button is disabled meanwhile.
bool CButton::TakesInput() const { return IsPushButton() && IsWindowEnabled(); }

UINT CButton::OnGetDlgCode() {
    if (!IsPushButton()) return DLGC_STATIC;
    return DLGC_BUTTON | (GetButtonStyle() == BS_DEFPUSHBUTTON ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
}

ControlKind CButton::Kind() const { return IsPushButton() ? ControlKind::Button : ControlKind::GroupBox; }

void CButton::Describe(duvo::dialog::ControlState& state) const {
    DialogControl::Describe(state);
    state.isDefault = GetButtonStyle() == BS_DEFPUSHBUTTON;
}

// ---- look

void CButton::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    CFont* old = SelectFont(dc);
    if (IsPushButton())
        PaintPushButton(dc, client);
    else
        PaintGroupBox(dc, client);
    if (old) dc.SelectObject(old);
}

void CButton::PaintPushButton(CDC& dc, CRect r) {
    // r shrinks with each ring drawn, while the caption and focus mark are placed from the full
    // rectangle. The caption therefore stays put when the default ring comes or goes.
    const CRect whole = r;
    if (GetButtonStyle() == BS_DEFPUSHBUTTON || m_pushed) {
        dc.Draw3dRect(&r, k3dDarkShadow, k3dDarkShadow);
        r.DeflateRect(1, 1);
    }
    if (m_pushed) {
        dc.Draw3dRect(&r, k3dShadow, k3dShadow);
        r.DeflateRect(1, 1);
    } else {
        r = DrawEdge(dc, r, Edge::Button);
    }
    if (!r.IsRectEmpty()) dc.FillSolidRect(&r, k3dFace);

    CString caption;
    GetWindowText(caption);
    CRect text = whole;
    if (m_pushed) text.OffsetRect(1, 1);
    const UINT format = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
    if (IsWindowEnabled()) {
        const int mode = dc.SetBkMode(TRANSPARENT);
        const COLORREF color = dc.SetTextColor(kWindowText);
        dc.DrawText(caption, &text, format);
        dc.SetTextColor(color);
        dc.SetBkMode(mode);
    } else {
        DrawDisabledText(dc, caption, text, format);
    }
    if (GetFocus() == this) {
        CRect focus = whole;
        focus.DeflateRect(kFocusInset, kFocusInset);
        DrawFocusRect(dc, focus);
    }
}

void CButton::PaintGroupBox(CDC& dc, const CRect& r) {
    dc.FillSolidRect(&r, k3dFace);
    TEXTMETRIC tm;
    dc.GetTextMetrics(&tm);
    // The outline starts half a text line down: with r.top 0 and a text height of 16 its top edge
    // is at 8, behind the middle of the caption.
    DrawEdge(dc, CRect(r.left, r.top + tm.tmHeight / 2, r.right, r.bottom), Edge::Etched);

    CString caption;
    GetWindowText(caption);
    if (caption.IsEmpty()) return;
    CRect text(r.left + kGroupCaptionX, r.top, r.right, r.top + tm.tmHeight);
    // DT_CALCRECT draws nothing; it fits the rectangle to the caption, so the fill below wipes
    // only that stretch of the outline.
    dc.DrawText(caption, &text, DT_SINGLELINE | DT_CALCRECT);
    // The outline stops at the caption: its cell is painted in the face colour.
    dc.FillSolidRect(&text, k3dFace);
    if (IsWindowEnabled()) {
        const int mode = dc.SetBkMode(TRANSPARENT);
        const COLORREF color = dc.SetTextColor(kWindowText);
        dc.DrawText(caption, &text, DT_SINGLELINE);
        dc.SetTextColor(color);
        dc.SetBkMode(mode);
    } else {
        DrawDisabledText(dc, caption, text, DT_SINGLELINE);
    }
}

// ---- input

void CButton::OnLButtonDown(UINT, CPoint) {
    if (!TakesInput()) return;
    HWND self = m_hWnd;
    SetFocus();
    // Focus handlers run inside SetFocus and may destroy this window. A changed handle means there
    // is nothing left to press.
    if (m_hWnd != self) return;
    m_tracking = true;
    SetCapture();
    SetState(TRUE);
}

void CButton::OnLButtonDblClk(UINT nFlags, CPoint point) { OnLButtonDown(nFlags, point); }

void CButton::OnMouseMove(UINT, CPoint point) {
    if (!m_tracking) return;
    CRect client;
    GetClientRect(&client);
    // The capture keeps moves coming from outside the button too, so dragging off it releases the
    // look and dragging back pushes it again.
    SetState(client.PtInRect(point));
}

void CButton::OnLButtonUp(UINT, CPoint point) {
    if (!m_tracking) return;
    m_tracking = false;
    if (GetCapture() == this) ReleaseCapture();
    CRect client;
    GetClientRect(&client);
    // The click is judged from the release point, not from m_pushed, because OnCaptureChanged
    // clears m_pushed when the capture is given up.
    const bool click = client.PtInRect(point) != FALSE;
    SetState(FALSE);
    // Comes last because the parent's handler may close the dialog; no member is used after it.
    if (click) NotifyParent(BN_CLICKED);
}

void CButton::OnCaptureChanged(CWnd*) {
    m_tracking = false;
    SetState(FALSE);
}

void CButton::OnKeyDown(UINT nChar, UINT, UINT nFlags) {
    if (nChar != VK_SPACE || !TakesInput() || (nFlags & 0x4000)) return;
    m_spaceDown = true;
    SetState(TRUE);
}

void CButton::OnKeyUp(UINT nChar, UINT, UINT) {
    if (nChar != VK_SPACE || !m_spaceDown) return;
    m_spaceDown = false;
    // Read before SetState clears it. If something else has released the look since Space went
    // down, the key's release does not click.
    const bool click = m_pushed;
    SetState(FALSE);
    if (click) NotifyParent(BN_CLICKED);
}

void CButton::OnKillFocus(CWnd* pNewWnd) {
    DialogControl::OnKillFocus(pNewWnd);
    // The release of Space will go to the window that now has the focus, so the pending press is
    // dropped here.
    m_spaceDown = false;
    SetState(FALSE);
}
