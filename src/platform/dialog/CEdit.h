// The edit field: one line of text that the user types, with a caret and a
// selection.
//
// Positions count bytes from 0 to the text's length. The selection runs
// from its anchor to the caret (either way round); an empty one is the
// caret alone. Setting the text (SetWindowText) puts the caret at 0.
//
// Look: with WS_BORDER the Sunken edge (ClassicLook.h); inside, white, the
// text in black one pixel from the left, its cell centred in the height.
// With the focus, the selection shows white on navy and an empty one shows
// the caret, a black line one pixel wide across the cell left of the
// caret's character. A disabled field is grey with grey text. The text
// scrolls to keep the caret in view with ES_AUTOHSCROLL; without it, typing
// stops where the text would pass the field's width.
//
// Input: a left press takes the focus and puts the caret at the nearest
// character boundary (with Shift, moves the caret only), moves with the
// button held extend the selection; Left, Right, Home and End move the
// caret (with Shift the selection's end); Backspace and Delete remove the
// selection or the character before or after the caret; a typed character
// (WM_CHAR) replaces the selection. Each change the user makes sends the
// parent WM_COMMAND with EN_CHANGE. A disabled field takes no input.
#pragma once

#include "platform/dialog/DialogControl.h"

// Notification code of WM_COMMAND from an edit field.
constexpr WORD EN_CHANGE = 0x0300;

class CEdit : public duvo::dialog::DialogControl {
public:
    // A child of pParentWnd at rect with the ES_ and WS_ styles of dwStyle.
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // Anchor nStartChar, caret nEndChar (-1: the end of the text), both held
    // to the text; nStartChar -1 keeps the caret and empties the selection.
    void SetSel(int nStartChar, int nEndChar);
    // The selection's first and last-plus-one positions.
    void GetSel(int& nStartChar, int& nEndChar) const;
    // Replaces the selection with the text (what fits the limit), the caret
    // after it. Sends no notification.
    void ReplaceSel(LPCTSTR lpszNewText);
    // At most nMax bytes can be typed (0: the largest, 0x7FFFFFFE); the
    // default is 30000.
    void SetLimitText(UINT nMax);
    UINT GetLimitText() const { return m_limit; }

    UINT OnGetDlgCode() override { return DLGC_WANTCHARS | DLGC_WANTARROWS | DLGC_HASSETSEL; }
    duvo::dialog::ControlKind Kind() const override;
    // Takes a text (a number as its decimal text) as the user's typing.
    bool TakeValue(const duvo::dialog::FieldValue& value, std::string* error) override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnPaint() override;
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnMouseMove(UINT nFlags, CPoint point) override;
    void OnLButtonUp(UINT nFlags, CPoint point) override;
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags) override;

private:
    CString Text() const;
    // The client area inside the edge, and the text's cell in it.
    CRect Inner() const;
    // x of the boundary before position (client coordinates, scrolled).
    int XOf(int position) const;
    int PositionAt(int x) const;
    // Replaces the selection with text as the user does: within the limit
    // and, without ES_AUTOHSCROLL, the width; then EN_CHANGE.
    void Type(const CString& text);
    // Removes [from, to) as the user does.
    void Erase(int from, int to);
    void MoveCaret(int position, bool extend);
    void ScrollToCaret();

    int m_anchor = 0;
    int m_caret = 0;
    int m_scroll = 0;  // pixels of text scrolled out at the left
    UINT m_limit = 30000;
    bool m_selecting = false;  // a left press extends the selection while held
};
