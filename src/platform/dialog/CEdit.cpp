/*
 * Edits one line of text held as the window's own text, with an anchor and a caret as byte
 * positions and a pixel offset for scrolling. Typing, erasing and TakeValue all end in Type, which
 * lets ReplaceSel cut the input to the limit, trims what is too wide and then tells the parent.
 * SetSel and ReplaceSel called directly change the field without a notification. Setting the
 * window text resets the three positions, so code that sets it during an edit must put them back
 * afterwards.
 */
#include "platform/dialog/CEdit.h"

#include <algorithm>
#include <string>

#include "platform/dialog/DialogTemplate.h"
#include "platform/gdi/CDC.h"
#include "platform/window/CPaintDC.h"
#include "platform/window/ClassicLook.h"
#include "platform/window/ThreadInput.h"
#include "platform/window/VirtualKeys.h"

using duvo::dialog::ControlKind;
using duvo::dialog::FieldValue;
using namespace duvo::window;

namespace {

constexpr UINT kLargestLimit = 0x7FFFFFFE;
// Between the edge and the text.
constexpr int kMargin = 1;

// GetKeyState sets the high bit while the key is down, which makes its signed result negative.
bool Shift() { return GetKeyState(VK_SHIFT) < 0; }

}  // namespace

BOOL CEdit::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create("", WS_CHILD | dwStyle, rect, pParentWnd, nID);
}

ControlKind CEdit::Kind() const { return ControlKind::Edit; }

CString CEdit::Text() const {
    CString text;
    GetWindowText(text);
    return text;
}

// ---- the selection

void CEdit::SetSel(int nStartChar, int nEndChar) {
    const int length = Text().GetLength();
    // A negative position or one past the text becomes its end, so SetSel(0, -1) selects
    // everything.
    const auto hold = [&](int p) { return p < 0 || p > length ? length : p; };
    m_caret = hold(nEndChar);
    m_anchor = nStartChar < 0 ? m_caret : hold(nStartChar);
    ScrollToCaret();
    Invalidate();
}

// The caret may lie before the anchor after a selection to the left, so callers get the two in
// ascending order.
void CEdit::GetSel(int& nStartChar, int& nEndChar) const {
    nStartChar = std::min(m_anchor, m_caret);
    nEndChar = std::max(m_anchor, m_caret);
}

void CEdit::ReplaceSel(LPCTSTR lpszNewText) {
    const CString text = Text();
    int from = 0, to = 0;
    GetSel(from, to);
    CString inserted(lpszNewText ? lpszNewText : "");
    // The selected bytes make room because they go: with a limit of 10, 8 bytes of text and 3
    // selected, 10 - (8 - 3) = 5 bytes fit. The sum is done in long long because the unsigned
    // limit would turn a negative result into a huge one; text already over the limit gives 0.
    const int room = static_cast<int>(std::min<long long>(
        std::max<long long>(0, static_cast<long long>(m_limit) - (text.GetLength() - (to - from))),
        INT32_MAX));
    inserted = inserted.Left(room);
    const CString result = text.Left(from) + inserted + text.Mid(to);
    // Setting the text zeroes the scroll offset in WindowProc. Without keeping it here the view
    // would jump back to the start on each edit before ScrollToCaret ran.
    const int scroll = m_scroll;
    CWnd::SetWindowText(result);
    m_scroll = scroll;
    m_anchor = m_caret = from + inserted.GetLength();
    ScrollToCaret();
    Invalidate();
}

// Text already longer than a new limit is left alone; the limit is applied when ReplaceSel next
// inserts.
void CEdit::SetLimitText(UINT nMax) { m_limit = nMax == 0 || nMax > kLargestLimit ? kLargestLimit : nMax; }

bool CEdit::TakeValue(const FieldValue& value, std::string* error) {
    if (!IsWindowEnabled()) {
        *error = "the edit field is disabled";
        return false;
    }
    const CString text = std::holds_alternative<CString>(value)
                             ? std::get<CString>(value)
                             : CString(std::to_string(std::get<int>(value)).c_str());
    // With everything selected, Type replaces the old text, and the limit, the width and EN_CHANGE
    // apply as for a person's typing.
    SetSel(0, -1);
    Type(text);
    return true;
}

LRESULT CEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    const LRESULT result = DialogControl::WindowProc(message, wParam, lParam);
    // The old positions may lie past the end of the new text, so they are reset once the base
    // class has handled the message.
    if (message == WM_SETTEXT) m_anchor = m_caret = m_scroll = 0;
    return result;
}

// ---- geometry

CRect CEdit::Inner() const {
    CRect client;
    GetClientRect(&client);
    // The 2 pixels must match the edge DrawEdge paints, since XOf places the text from this
    // rectangle.
    if (GetStyle() & WS_BORDER) client.DeflateRect(2, 2);
    return client;
}

int CEdit::XOf(int position) const {
    return Inner().left + kMargin - m_scroll + TextExtent(Text().Left(position)).cx;
}

// Measures every boundary and keeps the nearest, the lower one on a tie. With boundaries at x 3, 9
// and 15, x = 7 gives position 1 and x = 6 gives 0. Boundaries scrolled out of view count too, so
// a drag past the edge can scroll the text.
int CEdit::PositionAt(int x) const {
    const CString text = Text();
    int best = 0;
    int bestDistance = INT32_MAX;
    for (int p = 0; p <= text.GetLength(); ++p) {
        const int distance = std::abs(XOf(p) - x);
        if (distance < bestDistance) {
            best = p;
            bestDistance = distance;
        }
    }
    return best;
}

// Changes the offset as little as possible. With room for 50 pixels and the caret at the end of an
// 80 pixel text, the offset becomes 30; moving the caret to pixel 20 then lowers it to 20.
void CEdit::ScrollToCaret() {
    if (!(GetStyle() & ES_AUTOHSCROLL)) {
        m_scroll = 0;
        return;
    }
    const CRect inner = Inner();
    const int room = std::max(0, inner.Width() - 2 * kMargin);
    const int caretX = TextExtent(Text().Left(m_caret)).cx;
    // No more scrolled out than the text's end needs, and the caret in view.
    m_scroll = std::min(m_scroll, std::max(0, TextExtent(Text()).cx - room));
    if (caretX - m_scroll > room) m_scroll = caretX - room;
    if (caretX < m_scroll) m_scroll = caretX;
}

// ---- look

void CEdit::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    const bool enabled = IsWindowEnabled() != FALSE;
    const CRect inner = (GetStyle() & WS_BORDER) ? DrawEdge(dc, client, Edge::Sunken) : client;
    dc.FillSolidRect(&inner, enabled ? kWindow : k3dFace);
    dc.IntersectClipRect(&inner);

    CFont* old = SelectFont(dc);
    const CString text = Text();
    const int cell = CellHeight();
    const int top = inner.top + (inner.Height() - cell) / 2;
    const int mode = dc.SetBkMode(TRANSPARENT);
    const COLORREF color = dc.SetTextColor(enabled ? kWindowText : kGrayText);
    dc.TextOut(XOf(0), top, text);

    const bool focused = GetFocus() == this && enabled;
    int from = 0, to = 0;
    GetSel(from, to);
    if (focused && from < to) {
        const CRect band(XOf(from), top, XOf(to), top + cell);
        // The selected part is drawn a second time over the whole text, on its own background.
        dc.FillSolidRect(&band, kSelection);
        dc.SetTextColor(kSelectionText);
        dc.TextOut(band.left, top, text.Mid(from, to - from));
    } else if (focused) {
        dc.FillSolidRect(XOf(m_caret), top, 1, cell, kWindowText);
    }
    dc.SetTextColor(color);
    dc.SetBkMode(mode);
    if (old) dc.SelectObject(old);
}

// ---- input

void CEdit::MoveCaret(int position, bool extend) {
    m_caret = std::clamp(position, 0, Text().GetLength());
    if (!extend) m_anchor = m_caret;
    ScrollToCaret();
    Invalidate();
}

void CEdit::Type(const CString& text) {
    const CString before = Text();
    int from = 0, to = 0;
    GetSel(from, to);
    ReplaceSel(text);
    if (!(GetStyle() & ES_AUTOHSCROLL)) {
        // What passes the width is taken back, a byte at a time from the end
        // of what was typed.
        const int room = std::max(0, Inner().Width() - 2 * kMargin);
        // What ReplaceSel really inserted, which the limit may have shortened; from was read
        // before the caret moved.
        CString typed = Text().Mid(from, m_caret - from);
        while (!typed.IsEmpty() && TextExtent(Text()).cx > room) {
            typed = typed.Left(typed.GetLength() - 1);
            // Rebuilt from the text before the edit, so only typed bytes are given up. If none
            // fits, the selection is still removed.
            CWnd::SetWindowText(before.Left(from) + typed + before.Mid(to));
            m_anchor = m_caret = from + typed.GetLength();
        }
        Invalidate();
    }
    // Compares whole texts, so input that was refused or that equals what it replaced sends
    // nothing.
    if (Text() != before) NotifyParent(EN_CHANGE);
}

void CEdit::Erase(int from, int to) {
    if (from >= to) return;
    m_anchor = from;
    m_caret = to;
    Type(CString());
}

void CEdit::OnLButtonDown(UINT, CPoint point) {
    if (!IsWindowEnabled()) return;
    HWND self = m_hWnd;
    if (GetFocus() != this) SetFocus();
    // Taking the focus runs other handlers, which may destroy this window; the press is then
    // dropped.
    if (m_hWnd != self) return;
    MoveCaret(PositionAt(point.x), Shift());
    m_selecting = true;
    SetCapture();
}

void CEdit::OnMouseMove(UINT nFlags, CPoint point) {
    if (m_selecting && (nFlags & MK_LBUTTON)) MoveCaret(PositionAt(point.x), true);
}

void CEdit::OnLButtonUp(UINT, CPoint) {
    if (!m_selecting) return;
    m_selecting = false;
    if (GetCapture() == this) ReleaseCapture();
}

void CEdit::OnKeyDown(UINT nChar, UINT, UINT) {
    if (!IsWindowEnabled()) return;
    int from = 0, to = 0;
    GetSel(from, to);
    const int length = Text().GetLength();
    switch (nChar) {
        case VK_LEFT:
            // Without Shift, a selection collapses to its left end instead of the caret moving by
            // one.
            MoveCaret(!Shift() && from < to ? from : m_caret - 1, Shift());
            break;
        case VK_RIGHT:
            MoveCaret(!Shift() && from < to ? to : m_caret + 1, Shift());
            break;
        case VK_HOME:
            MoveCaret(0, Shift());
            break;
        case VK_END:
            MoveCaret(length, Shift());
            break;
        case VK_BACK:
            // With no selection, to is the caret: at 3 this erases [2, 3), and at 0 the range is
            // empty and Erase does nothing.
            Erase(from < to ? from : std::max(0, m_caret - 1), to);
            break;
        case VK_DELETE:
            Erase(from, from < to ? to : std::min(length, m_caret + 1));
            break;
        default:
            break;
    }
}

void CEdit::OnChar(UINT nChar, UINT, UINT) {
    // Control characters are dropped, among them the 0x08 Backspace also produces, as OnKeyDown
    // has already erased.
    if (!IsWindowEnabled() || nChar < 0x20 || nChar == 0x7F || nChar > 0xFF) return;
    Type(CString(static_cast<char>(nChar)));
}
