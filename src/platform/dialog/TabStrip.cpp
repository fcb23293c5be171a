/*
 * Draws a row of tabs above a raised body and turns presses and arrow keys into a selection.
 * TabRect computes where a tab lies for both painting and hit testing, so the two agree. The
 * selection changes in two ways: SetCurSel does it silently for the program, while Choose, used
 * for input and TakeValue, also notifies the parent. m_sel is -1 until the first tab is added and
 * a valid index from then on.
 */
#include "platform/dialog/TabStrip.h"

#include "platform/gdi/CDC.h"
#include "platform/window/CPaintDC.h"
#include "platform/window/ClassicLook.h"
#include "platform/window/VirtualKeys.h"

namespace duvo::dialog {

namespace {

using namespace window;

constexpr int kFirstTabX = 2;
// How far the selected tab reaches beyond its place: up, and on each side.
constexpr int kSelectedRise = 2;
// Equal to kFirstTabX, so the first tab starts at x = 0 when selected and is not cut off.
constexpr int kSelectedSpread = 2;

}  // namespace

BOOL TabStrip::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create("", WS_CHILD | dwStyle, rect, pParentWnd, nID);
}

int TabStrip::AddTab(const CString& caption) {
    m_tabs.push_back(caption);
    // The first tab selects itself, without notifying the parent.
    if (m_sel < 0) m_sel = 0;
    Invalidate();
    return GetCount() - 1;
}

BOOL TabStrip::SetCurSel(int index) {
    if (index < 0 || index >= GetCount()) return FALSE;
    m_sel = index;
    Invalidate();
    return TRUE;
}

CRect TabStrip::BodyRect() const {
    CRect client;
    GetClientRect(&client);
    client.top = RowHeight();
    return client;
}

CRect TabStrip::PageArea() const {
    CRect area = BodyRect();
    area.DeflateRect(kPageInset, kPageInset);
    return area;
}

// Adds up the widths from the left. Captions 30 and 40 pixels wide give tabs at 2 to 44 and 44 to
// 96; the second, when selected, spans 42 to 98 and reaches one pixel into the body. An index
// outside the tabs gives an empty rectangle.
CRect TabStrip::TabRect(int index) const {
    int x = kFirstTabX;
    for (int i = 0; i < GetCount(); ++i) {
        const int width = TextExtent(m_tabs[static_cast<size_t>(i)]).cx + 2 * kTabPadding;
        if (i == index) {
            if (i != m_sel) return CRect(x, kSelectedRise, x + width, RowHeight());
            return CRect(x - kSelectedSpread, 0, x + width + kSelectedSpread, RowHeight() + 1);
        }
        x += width;
    }
    return CRect();
}

void TabStrip::Describe(ControlState& state) const {
    state.items = m_tabs;
    state.selection = m_sel;
    if (m_sel >= 0) state.text = m_tabs[static_cast<size_t>(m_sel)];
}

bool TabStrip::TakeValue(const FieldValue& value, std::string* error) {
    int index = -1;
    if (std::holds_alternative<int>(value)) {
        index = std::get<int>(value);
    } else {
        // The loop does not stop at a match, so of several equal captions the last is taken.
        for (int i = 0; i < GetCount(); ++i)
            if (m_tabs[static_cast<size_t>(i)].CompareNoCase(std::get<CString>(value)) == 0) index = i;
    }
    if (index < 0 || index >= GetCount()) {
        *error = "no such tab";
        return false;
    }
    // Naming the tab already selected succeeds too, but sends no notification.
    Choose(index);
    return true;
}

// ---- look

void TabStrip::PaintTab(CDC& dc, const CRect& r, const CString& caption) {
    // The edges start a pixel or two in from the top corners, leaving three pixels unpainted at
    // each so that the tab looks rounded.
    dc.FillSolidRect(r.left + 1, r.top + 1, r.Width() - 2, r.Height() - 1, k3dFace);
    dc.FillSolidRect(r.left, r.top + 2, 1, r.Height() - 2, k3dHighlight);
    dc.FillSolidRect(r.left + 1, r.top + 1, 1, 1, k3dHighlight);
    dc.FillSolidRect(r.left + 2, r.top, r.Width() - 4, 1, k3dHighlight);
    dc.FillSolidRect(r.right - 2, r.top + 1, 1, r.Height() - 1, k3dShadow);
    dc.FillSolidRect(r.right - 1, r.top + 2, 1, r.Height() - 2, k3dDarkShadow);
    CRect text = r;
    const int mode = dc.SetBkMode(TRANSPARENT);
    const COLORREF color = dc.SetTextColor(kWindowText);
    dc.DrawText(caption, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    dc.SetTextColor(color);
    dc.SetBkMode(mode);
}

void TabStrip::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, k3dFace);
    const CRect body = BodyRect();
    const CRect inside = DrawEdge(dc, body, Edge::Button);
    dc.FillSolidRect(&inside, k3dFace);
    CFont* old = SelectFont(dc);
    // The selected tab is painted after the others because it overlaps its neighbours by two
    // pixels.
    for (int i = 0; i < GetCount(); ++i)
        if (i != m_sel) PaintTab(dc, TabRect(i), m_tabs[static_cast<size_t>(i)]);
    if (m_sel >= 0) {
        const CRect r = TabRect(m_sel);
        PaintTab(dc, r, m_tabs[static_cast<size_t>(m_sel)]);
        // The selected tab opens onto the body: its top edge gives way there.
        dc.FillSolidRect(r.left + 1, body.top, r.Width() - 3, 2, k3dFace);
        if (GetFocus() == this) {
            CRect focus = r;
            focus.DeflateRect(3, 3);
            DrawFocusRect(dc, focus);
        }
    }
    if (old) dc.SelectObject(old);
}

// ---- input

void TabStrip::Choose(int index) {
    // Left on the first tab asks for -1 and Right on the last for GetCount(); both are ignored, so
    // the arrows stop at the ends.
    if (index < 0 || index >= GetCount() || index == m_sel) return;
    // Set before the notification, as the parent reads GetCurSel while handling it.
    m_sel = index;
    Invalidate();
    NotifyParent(kTabSelChange);
}

void TabStrip::OnLButtonDown(UINT, CPoint point) {
    if (!IsWindowEnabled()) return;
    // Where the selected tab overlaps a neighbour, the lower index gets the press.
    for (int i = 0; i < GetCount(); ++i) {
        if (TabRect(i).PtInRect(point)) {
            // Taking the focus can run other code that destroys this window, so the choice is made
            // only if the handle is unchanged.
            HWND self = m_hWnd;
            if (GetFocus() != this) SetFocus();
            if (m_hWnd == self) Choose(i);
            return;
        }
    }
}

void TabStrip::OnKeyDown(UINT nChar, UINT, UINT) {
    if (!IsWindowEnabled()) return;
    if (nChar == VK_LEFT) Choose(m_sel - 1);
    if (nChar == VK_RIGHT) Choose(m_sel + 1);
}

}  // namespace duvo::dialog
