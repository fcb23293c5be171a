// The button control: a push button, a default push button or a group box.
//
// Push buttons (BS_PUSHBUTTON, BS_DEFPUSHBUTTON) in the classic look:
//
//   state                  outline                         face and text
//   normal                 Button edge (ClassicLook.h)     grey face, caption centred
//   default (Enter's)      one black ring, then the edge   as normal
//   pushed                 black ring, one shadow ring     caption one pixel down and right
//   focused                as default                      a focus mark 4 pixels inside
//   disabled               as normal                       caption embossed in grey
//
// The caption is one line, centred both ways; "&x" underlines x, which the
// dialog takes as the button's key. A left press takes the focus and the
// capture and pushes the button while the pointer stays on it; the release
// on it clicks. Space pushes it and its release clicks. A click sends the
// parent WM_COMMAND with BN_CLICKED. A disabled button takes no input.
//
// A group box (BS_GROUPBOX) frames the controls of a group: an etched
// outline whose top runs through the middle of its caption's first line, the
// caption 8 pixels from its left on the face colour. It takes no input.
#pragma once

#include "platform/dialog/DialogControl.h"

// Notification codes of WM_COMMAND from a button.
constexpr WORD BN_CLICKED = 0;

// GetState bits.
constexpr UINT BST_PUSHED = 0x0004;
constexpr UINT BST_FOCUS = 0x0008;

class CButton : public duvo::dialog::DialogControl {
public:
    // A child of pParentWnd at rect with the BS_ and WS_ styles of dwStyle.
    BOOL Create(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // The BS_ type: BS_PUSHBUTTON, BS_DEFPUSHBUTTON or BS_GROUPBOX.
    UINT GetButtonStyle() const;
    // Changes the type (between the two push buttons: the dialog moves its
    // default button so).
    void SetButtonStyle(UINT nStyle, BOOL bRedraw = TRUE);
    UINT GetState() const;
    // Pushes (TRUE) or releases the button's look; clicks nothing.
    void SetState(BOOL bHighlight);

    bool IsPushButton() const;

    UINT OnGetDlgCode() override;
    duvo::dialog::ControlKind Kind() const override;
    void Describe(duvo::dialog::ControlState& state) const override;

    // Where a group box's caption starts, from its left.
    static constexpr int kGroupCaptionX = 8;

protected:
    void OnPaint() override;
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnLButtonDblClk(UINT nFlags, CPoint point) override;
    void OnMouseMove(UINT nFlags, CPoint point) override;
    void OnLButtonUp(UINT nFlags, CPoint point) override;
    void OnCaptureChanged(CWnd* pWnd) override;
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    void OnKillFocus(CWnd* pNewWnd) override;

private:
    void PaintPushButton(CDC& dc, CRect r);
    void PaintGroupBox(CDC& dc, const CRect& r);
    bool TakesInput() const;

    bool m_pushed = false;
    bool m_tracking = false;  // a left press holds the capture
    bool m_spaceDown = false;
};
