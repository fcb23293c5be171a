/*
 * Draws the border, title bar and close box around a dialog and turns a click on the box into a
 * command. Create grows the client rectangle by Insets, and painting and hit testing both use
 * CloseBoxRect, so the box drawn is the box that reacts. A press on it captures the mouse, and a
 * release over it posts IDCANCEL to the dialog. The title and whether the dialog can be cancelled
 * are asked of the dialog when needed, not stored here.
 */
#include "platform/dialog/DialogFrame.h"

#include <string_view>

#include "platform/dialog/CDialog.h"
#include "platform/gdi/CDC.h"
#include "platform/window/CPaintDC.h"
#include "platform/window/ClassicLook.h"
#include "platform/window/ThreadInput.h"

namespace duvo::dialog {

namespace {

using window::k3dFace;

// The cross of the close box, 8 x 7 pixels.
constexpr std::string_view kCross[] = {
    "##....##", ".##..##.", "..####..", "...##...", "..####..", ".##..##.", "##....##",
};
// These two must match the rows and columns of kCross, which DrawCross indexes without a check.
constexpr int kCrossWidth = 8;
constexpr int kCrossHeight = 7;
// Between the title bar's left and the title.
constexpr int kTitleIndent = 2;

void DrawCross(CDC& dc, int x, int y, COLORREF color) {
    for (int row = 0; row < kCrossHeight; ++row)
        for (int col = 0; col < kCrossWidth; ++col)
            if (kCross[row][static_cast<size_t>(col)] == '#') dc.FillSolidRect(x + col, y + row, 1, 1, color);
}

}  // namespace

// Destroys the window while the frame's members and overrides still exist; in the base destructor,
// virtual calls no longer reach them.
DialogFrame::~DialogFrame() { DestroyWindow(); }

// The result holds four widths, not corners: with a caption the top is 3 + 18 + 1 = 22, without
// one 3.
CRect DialogFrame::Insets(DWORD style) {
    const int top = kBorder + ((style & WS_CAPTION) == WS_CAPTION ? kCaptionHeight + 1 : 0);
    return CRect(kBorder, top, kBorder, kBorder);
}

BOOL DialogFrame::Create(window::WindowSystem& system, const CRect& client, DWORD style, LPCTSTR caption) {
    // CaptionRect, CloseBoxRect and DialogArea read these bits back through GetStyle, so they must
    // be the ones the insets are computed from.
    const DWORD kept = style & (WS_CAPTION | WS_SYSMENU);
    const CRect insets = Insets(kept);
    const CRect outer(client.left - insets.left, client.top - insets.top, client.right + insets.right,
                      client.bottom + insets.bottom);
    if (!CreateForm(system, outer, kept, caption)) return FALSE;
    SetBackgroundColor(k3dFace);
    m_captionFont.CreatePointFont(80, "MS Sans Serif");
    LOGFONT lf;
    // The 8 point font is made first only to have its LOGFONT filled in; that is then made bold.
    // DeleteObject has to come before the second creation, because the CFont still holds the first
    // font.
    m_captionFont.GetLogFont(&lf);
    lf.lfWeight = FW_BOLD;
    m_captionFont.DeleteObject();
    m_captionFont.CreateFontIndirect(&lf);
    return TRUE;
}

CRect DialogFrame::DialogArea() const {
    CRect client;
    GetClientRect(&client);
    const CRect insets = Insets(GetStyle());
    return CRect(insets.left, insets.top, client.right - insets.right, client.bottom - insets.bottom);
}

CRect DialogFrame::CaptionRect() const {
    if ((GetStyle() & WS_CAPTION) != WS_CAPTION) return CRect();
    CRect client;
    GetClientRect(&client);
    return CRect(kBorder, kBorder, client.right - kBorder, kBorder + kCaptionHeight);
}

CRect DialogFrame::CloseBoxRect() const {
    const CRect caption = CaptionRect();
    if (caption.IsRectEmpty() || !(GetStyle() & WS_SYSMENU)) return CRect();
    // The box is placed from the right end: a caption from 3 to 203 puts it at 185 to 201. Its 14
    // pixels with 2 above leave 2 below in the 18 pixel bar.
    const int top = caption.top + kCloseInset;
    const int right = caption.right - kCloseInset;
    return CRect(right - kCloseWidth, top, right, top + kCloseHeight);
}

// ---- look

void DialogFrame::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    const CRect face = window::DrawEdge(dc, client, window::Edge::Raised);
    dc.Draw3dRect(&face, k3dFace, k3dFace);

    const CRect caption = CaptionRect();
    if (caption.IsRectEmpty()) return;
    dc.FillSolidRect(&caption, window::kActiveCaption);
    // This row is the extra pixel that Insets adds below the caption.
    dc.FillSolidRect(caption.left, caption.bottom, caption.Width(), 1, k3dFace);
    CString title;
    m_dialog.GetWindowText(title);
    const CRect close = CloseBoxRect();
    // The title's rectangle ends where the close box begins, so a long title does not run under
    // it.
    CRect text(caption.left + kTitleIndent, caption.top, close.IsRectEmpty() ? caption.right : close.left,
               caption.bottom);
    CFont* old = dc.SelectObject(&m_captionFont);
    const int mode = dc.SetBkMode(TRANSPARENT);
    const COLORREF color = dc.SetTextColor(window::kCaptionText);
    dc.DrawText(title, &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    dc.SetTextColor(color);
    dc.SetBkMode(mode);
    if (old) dc.SelectObject(old);
    if (!close.IsRectEmpty()) PaintCloseBox(dc, close);
}

void DialogFrame::PaintCloseBox(CDC& dc, const CRect& r) {
    CRect face = r;
    // The pushed look is drawn by hand as two one-pixel rings, dark at the top left and light at
    // the bottom right.
    if (m_closePushed) {
        dc.Draw3dRect(&face, window::k3dDarkShadow, window::k3dHighlight);
        face.DeflateRect(1, 1);
        dc.Draw3dRect(&face, window::k3dShadow, window::k3dLight);
        face.DeflateRect(1, 1);
    } else {
        face = window::DrawEdge(dc, r, window::Edge::Button);
    }
    dc.FillSolidRect(&face, k3dFace);
    // Centres the cross, 4 pixels in and 3 down for a 16 x 14 box, and shifts it by one pixel
    // while pushed.
    const int x = r.left + (r.Width() - kCrossWidth) / 2 + (m_closePushed ? 1 : 0);
    const int y = r.top + (r.Height() - kCrossHeight) / 2 + (m_closePushed ? 1 : 0);
    if (m_dialog.CanCancel()) {
        DrawCross(dc, x, y, window::kWindowText);
    } else {
        // The light copy goes first, so that the grey cross covers it except along its lower right
        // edges.
        DrawCross(dc, x + 1, y + 1, window::k3dHighlight);
        DrawCross(dc, x, y, window::k3dShadow);
    }
}

// ---- the close box

void DialogFrame::PushClose(bool pushed) {
    // Mouse moves that do not change the state cause no repaint.
    if (m_closePushed == pushed) return;
    m_closePushed = pushed;
    const CRect close = CloseBoxRect();
    InvalidateRect(&close, FALSE);
}

void DialogFrame::OnLButtonDown(UINT, CPoint point) {
    if (!CloseBoxRect().PtInRect(point) || !m_dialog.CanCancel()) return;
    m_closeTracking = true;
    // With the capture, moves and the release reach the frame even when the pointer has left it.
    SetCapture();
    PushClose(true);
}

void DialogFrame::OnMouseMove(UINT, CPoint point) {
    if (m_closeTracking) PushClose(CloseBoxRect().PtInRect(point) != FALSE);
}

void DialogFrame::OnLButtonUp(UINT, CPoint point) {
    if (!m_closeTracking) return;
    m_closeTracking = false;
    if (GetCapture() == this) ReleaseCapture();
    PushClose(false);
    // The point is tested again because PushClose(false) has already cleared the pushed state. The
    // command is posted, so the dialog acts on it after this handler has returned.
    if (CloseBoxRect().PtInRect(point)) m_dialog.PostMessage(WM_COMMAND, MAKELONG(IDCANCEL, 0), 0);
}

// The frame's window is not destroyed: the dialog ends through its command.
void DialogFrame::OnClose() {
    if (m_dialog.CanCancel()) m_dialog.PostMessage(WM_COMMAND, MAKELONG(IDCANCEL, 0), 0);
}

void DialogFrame::OnCaptureChanged(CWnd*) {
    // Losing the capture abandons the press: a later button release finds no tracking and posts
    // nothing.
    m_closeTracking = false;
    PushClose(false);
}

}  // namespace duvo::dialog
