// The row of tabs over the pages of a property frame: one tab per page, the
// selected one in front, and the raised body the pages sit in.
//
// Geometry (client coordinates): tabs kRowExtra pixels higher than the font's
// cell, side by side from x = 2, each kTabPadding pixels wider than its
// caption on both sides; the selected tab reaches 2 pixels higher and 2
// wider on each side, and joins the body below it. The body (the Button
// edge of ClassicLook.h) fills the rest; pages go kPageInset pixels inside it
// (PageArea).
//
// Input: a left press on a tab selects it, Left and Right select the one
// before or after; the user's choice sends the parent WM_COMMAND with
// kTabSelChange. With the focus, the selected tab's caption carries a focus
// mark.
#pragma once

#include <vector>

#include "platform/dialog/DialogControl.h"

namespace duvo::dialog {

// Notification code of WM_COMMAND from a tab strip: the user chose a tab.
constexpr WORD kTabSelChange = 1;

class TabStrip : public DialogControl {
public:
    static constexpr int kRowExtra = 6;
    static constexpr int kTabPadding = 6;
    static constexpr int kPageInset = 4;

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // The new tab's index.
    int AddTab(const CString& caption);
    int GetCount() const { return static_cast<int>(m_tabs.size()); }
    int GetCurSel() const { return m_sel; }
    // Selects index (no notification); FALSE outside the tabs.
    BOOL SetCurSel(int index);

    // The height of the row of tabs for a font of that cell height.
    static int RowHeight(int cellHeight) { return cellHeight + kRowExtra; }
    // Where the pages go, and where tab index lies as drawn.
    CRect PageArea() const;
    CRect TabRect(int index) const;

    UINT OnGetDlgCode() override { return DLGC_WANTARROWS; }
    ControlKind Kind() const override { return ControlKind::Tabs; }
    // The selected tab's caption as the text, the captions as the items.
    void Describe(ControlState& state) const override;
    // Takes a tab's caption (either case) or index as the user's choice.
    bool TakeValue(const FieldValue& value, std::string* error) override;

protected:
    void OnPaint() override;
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;

private:
    int RowHeight() const { return RowHeight(CellHeight()); }
    CRect BodyRect() const;
    void Choose(int index);
    void PaintTab(CDC& dc, const CRect& r, const CString& caption);

    std::vector<CString> m_tabs;
    int m_sel = -1;
};

}  // namespace duvo::dialog
