/*
 * Shows a column of text items of which at most one is selected, with m_sel as the selection (-1
 * for none), m_caret as the row keys start from and m_top as the first row shown. Presses, drags,
 * keys and TakeValue all go through Choose, which selects, scrolls the item into view and notifies
 * the parent, while SetCurSel and the item methods notify nobody. The scroll bar is a child window
 * made only with WS_VSCROLL; it mirrors m_top through UpdateScrollBar and reports back through
 * OnVScroll. Row geometry comes from the font's cell height, so a change of font or size has to
 * bring m_top back into range.
 */
#include "platform/dialog/CListBox.h"

#include <algorithm>

#include "platform/base/AsciiCase.h"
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

// Thickness of the sunken edge, taken off the client area by Inner and added back by FitHeight.
constexpr int kEdge = 2;
// Between the row's left and its text.
constexpr int kTextIndent = 1;
constexpr UINT kScrollBarId = 1;

}  // namespace

BOOL CListBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    if (!CWnd::Create("", WS_CHILD | dwStyle, rect, pParentWnd, nID)) return FALSE;
    // Kept as asked, since FitHeight shrinks the window to whole rows and a later font must be
    // fitted to the original height, not to the shrunken one.
    m_askedHeight = CRect(rect).Height();
    FitHeight();
    if (dwStyle & WS_VSCROLL) {
        const CRect inner = Inner();
        m_scroll.Create(SBS_VERT | SBS_RIGHTALIGN, inner, this, kScrollBarId);
    }
    UpdateScrollBar();
    return TRUE;
}

ControlKind CListBox::Kind() const { return ControlKind::ListBox; }

// Cuts the height to whole rows, at least one. With 60 pixels asked, edges of 4 and rows of 13,
// (60 - 4) / 13 = 4 rows fit and the height becomes 4 + 52 = 56. The edge is drawn inside the
// client area, so the client width serves as the window's width.
void CListBox::FitHeight() {
    const DWORD style = GetStyle();
    if (!m_hWnd || (style & LBS_NOINTEGRALHEIGHT)) return;
    const int edges = (style & WS_BORDER) ? 2 * kEdge : 0;
    const int row = std::max(GetItemHeight(), 1);
    const int rows = std::max(1, (m_askedHeight - edges) / row);
    CRect client;
    GetClientRect(&client);
    SetWindowPos(nullptr, 0, 0, client.Width(), edges + rows * row, SWP_NOMOVE | SWP_NOZORDER);
}

void CListBox::OnFontChanged() {
    FitHeight();
    // Needed even when FitHeight leaves the size alone, because another row height changes how
    // many rows show and so MaxTop.
    m_top = std::clamp(m_top, 0, MaxTop());
    UpdateScrollBar();
}

// ---- items

int CListBox::AddString(LPCTSTR lpszItem) { return InsertString(-1, lpszItem); }

// Index -1 appends, and an index equal to the count does the same.
int CListBox::InsertString(int nIndex, LPCTSTR lpszItem) {
    if (nIndex < -1 || nIndex > GetCount()) return LB_ERR;
    const int at = nIndex == -1 ? GetCount() : nIndex;
    m_items.insert(m_items.begin() + at, Item{CString(lpszItem ? lpszItem : ""), 0});
    // Keeps the same item selected: with item 2 selected, an insertion at 1 makes it item 3. No
    // selection stays -1, as at is never negative.
    if (m_sel >= at) ++m_sel;
    UpdateScrollBar();
    Invalidate();
    return at;
}

int CListBox::DeleteString(UINT nIndex) {
    // The index is unsigned, so a negative argument arrives as a huge one and is refused here too.
    if (nIndex >= m_items.size()) return LB_ERR;
    const int at = static_cast<int>(nIndex);
    m_items.erase(m_items.begin() + at);
    if (m_sel == at)
        m_sel = -1;
    else if (m_sel > at)
        --m_sel;
    // After the last row goes, the caret moves up to the new last one; in an empty list it rests
    // at 0.
    m_caret = std::clamp(m_caret, 0, std::max(0, GetCount() - 1));
    m_top = std::clamp(m_top, 0, MaxTop());
    UpdateScrollBar();
    Invalidate();
    return GetCount();
}

void CListBox::ResetContent() {
    m_items.clear();
    m_sel = -1;
    m_caret = m_top = 0;
    UpdateScrollBar();
    Invalidate();
}

// Passing -1 clears the selection but leaves the caret, from which the keys then go on. An index
// out of range also clears it and returns LB_ERR.
int CListBox::SetCurSel(int nSelect) {
    if (nSelect < -1 || nSelect >= GetCount()) {
        m_sel = -1;
        Invalidate();
        return LB_ERR;
    }
    m_sel = nSelect;
    if (nSelect >= 0) {
        m_caret = nSelect;
        EnsureVisible(nSelect);
    }
    Invalidate();
    return nSelect;
}

int CListBox::GetText(int nIndex, CString& rString) const {
    if (nIndex < 0 || nIndex >= GetCount()) return LB_ERR;
    rString = m_items[static_cast<size_t>(nIndex)].text;
    return rString.GetLength();
}

int CListBox::GetTextLen(int nIndex) const {
    return nIndex < 0 || nIndex >= GetCount() ? LB_ERR
                                              : m_items[static_cast<size_t>(nIndex)].text.GetLength();
}

// Starts after nIndexStart, wraps round and tries that item last: with 4 items and a start of 2
// the order is 3, 0, 1, 2. An invalid start counts as -1, so the search begins at 0. Case is
// ignored, but the whole text has to match.
int CListBox::FindStringExact(int nIndexStart, LPCTSTR lpszFind) const {
    const CString find(lpszFind ? lpszFind : "");
    const int count = GetCount();
    const int start = nIndexStart < 0 || nIndexStart >= count ? -1 : nIndexStart;
    for (int k = 1; k <= count; ++k) {
        const int i = (start + k) % count;
        if (m_items[static_cast<size_t>(i)].text.CompareNoCase(find) == 0) return i;
    }
    return LB_ERR;
}

int CListBox::SetTopIndex(int nIndex) {
    // Index 0 is accepted even in an empty list.
    if (nIndex < 0 || nIndex >= std::max(GetCount(), 1)) return LB_ERR;
    // The list never scrolls past a full last page: with 10 items and 4 rows showing, asking for 8
    // gives 6.
    m_top = std::clamp(nIndex, 0, MaxTop());
    UpdateScrollBar();
    Invalidate();
    return 0;
}

int CListBox::GetItemHeight() const { return CellHeight(); }

DWORD_PTR CListBox::GetItemData(int nIndex) const {
    return nIndex < 0 || nIndex >= GetCount() ? static_cast<DWORD_PTR>(LB_ERR)
                                              : m_items[static_cast<size_t>(nIndex)].data;
}

int CListBox::SetItemData(int nIndex, DWORD_PTR dwItemData) {
    if (nIndex < 0 || nIndex >= GetCount()) return LB_ERR;
    m_items[static_cast<size_t>(nIndex)].data = dwItemData;
    return 0;
}

void CListBox::Describe(duvo::dialog::ControlState& state) const {
    DialogControl::Describe(state);
    for (const Item& item : m_items) state.items.push_back(item.text);
    state.selection = m_sel;
}

// A number is an item's index and a text is matched against whole items. On failure error is
// written, so it must not be null, and the selection stays as it was.
bool CListBox::TakeValue(const FieldValue& value, std::string* error) {
    if (!IsWindowEnabled()) {
        *error = "the list box is disabled";
        return false;
    }
    int index = LB_ERR;
    if (std::holds_alternative<int>(value)) {
        index = std::get<int>(value);
        if (index < 0 || index >= GetCount()) {
            *error = "the list box has no item " + std::to_string(index);
            return false;
        }
    } else {
        index = FindStringExact(-1, std::get<CString>(value));
        if (index == LB_ERR) {
            *error = std::string("the list box has no item \"") + std::get<CString>(value).c_str() + "\"";
            return false;
        }
    }
    Choose(index);
    return true;
}

// ---- geometry

CRect CListBox::Inner() const {
    CRect client;
    GetClientRect(&client);
    if (GetStyle() & WS_BORDER) client.DeflateRect(kEdge, kEdge);
    return client;
}

CRect CListBox::Rows() const {
    CRect rows = Inner();
    if (m_scroll.GetSafeHwnd() && m_scroll.IsWindowVisible()) rows.right -= CScrollBar::kThickness;
    return rows;
}

// Counts whole rows only, but at least one, so paging and MaxTop still work in a box lower than a
// row.
int CListBox::VisibleRows() const { return std::max(1, Rows().Height() / std::max(GetItemHeight(), 1)); }

int CListBox::MaxTop() const { return std::max(0, GetCount() - VisibleRows()); }

// An item outside the view gets a rectangle outside Rows, which the clipping in OnPaint hides.
CRect CListBox::RowRect(int index) const {
    const CRect rows = Rows();
    const int row = GetItemHeight();
    const int top = rows.top + (index - m_top) * row;
    return CRect(rows.left, top, rows.right, top + row);
}

// With m_top 3 and rows of 13 pixels, a point 30 pixels down gives 30 / 13 = 2 and so item 5.
// Beside the rows or in an empty list the result is -1; the blank space below the last item counts
// as that item.
int CListBox::ItemAt(CPoint point) const {
    const CRect rows = Rows();
    if (point.x < rows.left || point.x >= rows.right || GetCount() == 0) return -1;
    const int row = std::max(GetItemHeight(), 1);
    // Above or below the rows: the item next to the edge, as a drag scrolls.
    const int offset = point.y < rows.top ? -1 : (point.y - rows.top) / row;
    return std::clamp(m_top + offset, 0, GetCount() - 1);
}

// Scrolls no further than needed: with 4 rows showing from 0, item 6 makes the top 3, so 3 to 6
// show.
void CListBox::EnsureVisible(int index) {
    if (index < m_top)
        m_top = index;
    else if (index >= m_top + VisibleRows())
        m_top = index - VisibleRows() + 1;
    m_top = std::clamp(m_top, 0, MaxTop());
    UpdateScrollBar();
}

void CListBox::UpdateScrollBar() {
    if (!m_scroll.GetSafeHwnd()) return;
    // Measured on Inner rather than Rows, so the answer does not depend on whether the bar shows
    // at the moment.
    const bool needed = GetCount() > std::max(1, Inner().Height() / std::max(GetItemHeight(), 1));
    m_scroll.ShowScrollBar(needed);
    // The bar's positions are values of m_top one for one, which lets OnVScroll take a thumb
    // position as the new top.
    m_scroll.SetScrollRange(0, MaxTop());
    m_scroll.SetScrollPos(m_top);
}

void CListBox::OnSize(UINT nType, int cx, int cy) {
    DialogControl::OnSize(nType, cx, cy);
    if (!m_scroll.GetSafeHwnd()) return;
    const CRect inner = Inner();
    m_scroll.MoveWindow(inner.right - CScrollBar::kThickness, inner.top, CScrollBar::kThickness,
                        inner.Height());
    // A taller box lowers MaxTop: with 10 items, going from 4 rows to 6 takes it from 6 to 4.
    m_top = std::clamp(m_top, 0, MaxTop());
    UpdateScrollBar();
}

// ---- look

void CListBox::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    const CRect inner = (GetStyle() & WS_BORDER) ? DrawEdge(dc, client, Edge::Sunken) : client;
    const CRect rows = Rows();
    dc.FillSolidRect(&inner, kWindow);
    // Keeps long texts and a partly visible last row off the edge and the scroll bar.
    dc.IntersectClipRect(&rows);
    CFont* old = SelectFont(dc);
    const bool enabled = IsWindowEnabled() != FALSE;
    const int mode = dc.SetBkMode(TRANSPARENT);
    const COLORREF color = dc.GetTextColor();
    for (int i = m_top; i < GetCount(); ++i) {
        const CRect row = RowRect(i);
        if (row.top >= rows.bottom) break;
        const bool selected = i == m_sel;
        if (selected) dc.FillSolidRect(&row, kSelection);
        dc.SetTextColor(!enabled ? kGrayText : selected ? kSelectionText : kWindowText);
        dc.TextOut(row.left + kTextIndent, row.top, m_items[static_cast<size_t>(i)].text);
    }
    if (GetFocus() == this && enabled) DrawFocusRect(dc, RowRect(m_caret));
    dc.SetTextColor(color);
    dc.SetBkMode(mode);
    if (old) dc.SelectObject(old);
}

// ---- input

void CListBox::Choose(int index) {
    if (index < 0 || index >= GetCount()) return;
    const bool changed = index != m_sel;
    m_sel = m_caret = index;
    EnsureVisible(index);
    Invalidate();
    if (changed && (GetStyle() & LBS_NOTIFY)) NotifyParent(LBN_SELCHANGE);
}

void CListBox::OnLButtonDown(UINT, CPoint point) {
    if (!IsWindowEnabled()) return;
    HWND self = m_hWnd;
    if (GetFocus() != this) SetFocus();
    // Handlers run by the focus change may have destroyed the window.
    if (m_hWnd != self) return;
    m_selecting = true;
    SetCapture();
    // Last, because its notification runs the parent's handler and nothing here may depend on what
    // that leaves.
    Choose(ItemAt(point));
}

void CListBox::OnLButtonDblClk(UINT nFlags, CPoint point) {
    if (!IsWindowEnabled()) return;
    // Found before the press is handled, because choosing a partly visible row scrolls the list
    // and puts another item under the same point.
    const int index = ItemAt(point);
    OnLButtonDown(nFlags, point);
    // Sent only if the press left that item selected; a LBN_SELCHANGE for it has gone out before.
    if (index >= 0 && index == m_sel && (GetStyle() & LBS_NOTIFY)) NotifyParent(LBN_DBLCLK);
}

void CListBox::OnMouseMove(UINT nFlags, CPoint point) {
    // A drag above the rows yields the item before m_top, so each such move scrolls up by one.
    if (m_selecting && (nFlags & MK_LBUTTON)) Choose(ItemAt(point));
}

void CListBox::OnLButtonUp(UINT, CPoint) {
    if (!m_selecting) return;
    m_selecting = false;
    if (GetCapture() == this) ReleaseCapture();
}

void CListBox::OnKeyDown(UINT nChar, UINT, UINT) {
    if (!IsWindowEnabled() || GetCount() == 0) return;
    // One row less than a page, so a row of the old view stays in sight: with 4 rows showing, Page
    // Down from item 5 goes to 8.
    const int page = std::max(1, VisibleRows() - 1);
    const int from = m_sel < 0 ? m_caret : m_sel;
    switch (nChar) {
        case VK_UP:
            // With nothing selected, the first Up or Down selects the caret's own row instead of
            // stepping past it.
            Choose(std::max(0, from - (m_sel < 0 ? 0 : 1)));
            break;
        case VK_DOWN:
            Choose(std::min(GetCount() - 1, from + (m_sel < 0 ? 0 : 1)));
            break;
        case VK_PRIOR:
            Choose(std::max(0, from - page));
            break;
        case VK_NEXT:
            Choose(std::min(GetCount() - 1, from + page));
            break;
        case VK_HOME:
            Choose(0);
            break;
        case VK_END:
            Choose(GetCount() - 1);
            break;
        default:
            break;
    }
}

void CListBox::OnChar(UINT nChar, UINT, UINT) {
    if (!IsWindowEnabled() || nChar <= 0x20 || nChar > 0xFF) return;
    const char c = ToLowerAscii(static_cast<char>(nChar));
    // Looks from the row after the caret and comes to the caret's own last, so repeating a letter
    // cycles. In Apple, Bread, Apricot with the caret at 0, the letter a picks 2 and then 0 again.
    for (int k = 1; k <= GetCount(); ++k) {
        const int i = (m_caret + k) % GetCount();
        if (ToLowerAscii(m_items[static_cast<size_t>(i)].text[0]) == c) {
            Choose(i);
            return;
        }
    }
}

// Moves the view only; the selection and the caret stay and may scroll out of sight. The switch
// may leave top out of range, and the clamp after it corrects that.
void CListBox::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar*) {
    int top = m_top;
    switch (nSBCode) {
        case SB_LINEUP:
            --top;
            break;
        case SB_LINEDOWN:
            ++top;
            break;
        case SB_PAGEUP:
            top -= VisibleRows();
            break;
        case SB_PAGEDOWN:
            top += VisibleRows();
            break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION:
            top = static_cast<int>(nPos);
            break;
        case SB_TOP:
            top = 0;
            break;
        case SB_BOTTOM:
            top = MaxTop();
            break;
        default:
            return;
    }
    top = std::clamp(top, 0, MaxTop());
    if (top == m_top) return;
    m_top = top;
    UpdateScrollBar();
    Invalidate();
}
