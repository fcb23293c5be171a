// The list box: a column of texts of which one may be selected.
//
// Items are kept in the order added, each with a value of its own
// (SetItemData); indexes count from 0, and the calls that take one answer
// LB_ERR for an index outside the list. The selection is one item or none
// (-1); the caret item is the one the keys move from, and the top index the
// first item shown.
//
// Look: with WS_BORDER the Sunken edge (ClassicLook.h); inside, white rows
// of the font's cell height, each text one pixel from the left, the
// selected row white on navy; with the focus, a focus mark on the caret
// row. Unless LBS_NOINTEGRALHEIGHT, the box is made a whole number of rows
// high (at least one) that fit the height it was created with, again when
// its font changes. With WS_VSCROLL a scroll bar shows at the right,
// inside the edge, while there are more items than rows. A disabled list
// writes its texts in grey.
//
// Input: a left press takes the focus and selects the item under it (moves
// with the button held select along), a double click selects and reports
// it; Up, Down, Page Up, Page Down, Home and End move the selection, a
// typed character selects the next item that starts with it (either case).
// With LBS_NOTIFY, a selection the user changes sends the parent WM_COMMAND
// with LBN_SELCHANGE, a double click LBN_DBLCLK. A disabled list takes no
// input.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/dialog/DialogControl.h"
#include "platform/window/CScrollBar.h"

constexpr int LB_ERR = -1;

// Notification codes of WM_COMMAND from a list box.
constexpr WORD LBN_SELCHANGE = 1;
constexpr WORD LBN_DBLCLK = 2;

using DWORD_PTR = std::uintptr_t;

class CListBox : public duvo::dialog::DialogControl {
public:
    // A child of pParentWnd at rect with the LBS_ and WS_ styles of dwStyle.
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // The new item's index.
    int AddString(LPCTSTR lpszItem);
    // Before nIndex (-1: at the end); the new item's index.
    int InsertString(int nIndex, LPCTSTR lpszItem);
    // The count of items left.
    int DeleteString(UINT nIndex);
    void ResetContent();
    int GetCount() const { return static_cast<int>(m_items.size()); }

    int GetCurSel() const { return m_sel; }
    // Selects nSelect (and makes it the caret item, shown); -1 selects
    // nothing. LB_ERR (and no selection) for an index outside the list.
    int SetCurSel(int nSelect);
    // The text's length.
    int GetText(int nIndex, CString& rString) const;
    int GetTextLen(int nIndex) const;
    // The first item after nIndexStart (-1: from the first), wrapping round,
    // whose text equals lpszFind in either case (ASCII letters).
    int FindStringExact(int nIndexStart, LPCTSTR lpszFind) const;
    int GetTopIndex() const { return m_top; }
    int SetTopIndex(int nIndex);
    int GetItemHeight() const;
    DWORD_PTR GetItemData(int nIndex) const;
    int SetItemData(int nIndex, DWORD_PTR dwItemData);

    UINT OnGetDlgCode() override { return DLGC_WANTARROWS | DLGC_WANTCHARS; }
    duvo::dialog::ControlKind Kind() const override;
    void Describe(duvo::dialog::ControlState& state) const override;
    // Takes an item's text (FindStringExact) or index as the user's choice.
    bool TakeValue(const duvo::dialog::FieldValue& value, std::string* error) override;

protected:
    void OnFontChanged() override;
    void OnPaint() override;
    void OnSize(UINT nType, int cx, int cy) override;
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnLButtonDblClk(UINT nFlags, CPoint point) override;
    void OnMouseMove(UINT nFlags, CPoint point) override;
    void OnLButtonUp(UINT nFlags, CPoint point) override;
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) override;

private:
    struct Item {
        CString text;
        DWORD_PTR data = 0;
    };

    // Inside the edge; the rows, without the scroll bar.
    CRect Inner() const;
    CRect Rows() const;
    int VisibleRows() const;
    int MaxTop() const;
    // The item under point, or -1.
    int ItemAt(CPoint point) const;
    CRect RowRect(int index) const;
    void EnsureVisible(int index);
    // Shows or hides the scroll bar and sets its range and position.
    void UpdateScrollBar();
    // The integral height for the height asked at creation.
    void FitHeight();
    // Selects index as the user does: shown, and LBN_SELCHANGE when it
    // changed.
    void Choose(int index);

    std::vector<Item> m_items;
    int m_sel = -1;
    int m_caret = 0;
    int m_top = 0;
    int m_askedHeight = 0;  // the height given to Create
    bool m_selecting = false;
    CScrollBar m_scroll;
};
