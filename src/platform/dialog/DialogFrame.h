// The frame a popup dialog shows in: a form of the window system around the
// dialog's client area, in the classic look.
//
//   border      3 pixels: the Raised edge (ClassicLook.h), then a ring of face
//   title bar   with WS_CAPTION: 18 pixels of navy under the border, the
//               dialog's title in white "MS Sans Serif" 8 points bold 2 pixels
//               from its left, then a row of face above the client area
//   close box   with WS_SYSMENU: a 16 x 14 push button 2 pixels inside the
//               title bar's right end, a black cross on it, grey when the
//               dialog cannot be cancelled; a click on it is the command
//               IDCANCEL, and so is a close of the frame's window on the
//               screen (nothing when the dialog cannot be cancelled)
//
// The frame is no control of the dialog: the dialog is its only child.
#pragma once

#include "platform/base/CRect.h"
#include "platform/gdi/CFont.h"
#include "platform/window/CWnd.h"

class CDialog;

namespace duvo::window {
class WindowSystem;
}

namespace duvo::dialog {

class DialogFrame : public CWnd {
public:
    static constexpr int kBorder = 3;
    static constexpr int kCaptionHeight = 18;
    static constexpr int kCloseWidth = 16;
    static constexpr int kCloseHeight = 14;
    static constexpr int kCloseInset = 2;

    explicit DialogFrame(CDialog& dialog) : m_dialog(dialog) {}
    ~DialogFrame() override;

    // A hidden form of system whose client area for the dialog lies at
    // client (screen coordinates), with the WS_CAPTION and WS_SYSMENU bits of
    // style, named caption (the dialog's title, its window's on a screen).
    BOOL Create(window::WindowSystem& system, const CRect& client, DWORD style, LPCTSTR caption);
    // How far the frame reaches beyond the dialog's client area on each side,
    // for a dialog of that style.
    static CRect Insets(DWORD style);

    // In the frame's own client coordinates: the dialog's area, the title
    // bar and the close box (empty without them).
    CRect DialogArea() const;
    CRect CaptionRect() const;
    CRect CloseBoxRect() const;

protected:
    void OnPaint() override;
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnMouseMove(UINT nFlags, CPoint point) override;
    void OnLButtonUp(UINT nFlags, CPoint point) override;
    void OnCaptureChanged(CWnd* pWnd) override;
    void OnClose() override;

private:
    void PaintCloseBox(CDC& dc, const CRect& r);
    void PushClose(bool pushed);

    CDialog& m_dialog;
    CFont m_captionFont;
    bool m_closeTracking = false;  // a press on the close box holds the capture
    bool m_closePushed = false;
};

}  // namespace duvo::dialog
