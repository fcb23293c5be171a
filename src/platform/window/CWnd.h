// A window: the framework object over a window of the window layer.
//
// Creation. Create makes a child window (or, with WS_POPUP, a popup of the
// parent's form) and sends it WM_CREATE, then WM_SIZE; a window created with
// WS_VISIBLE shows and waits to be painted whole. A CWnd holds at most one
// window; destroying the CWnd destroys its window. Destroying a window sends
// WM_DESTROY to it and then to each window below it in its tree, then frees
// them all and invalidates what the window covered in its parent.
//
// Messages. SendMessage calls the window's WindowProc at once; PostMessage
// queues the message for the window system's loop. WindowProc unpacks each
// message it knows into its typed handler (OnCreate, OnSize, OnPaint,
// OnEraseBkgnd, OnClose, OnDestroy); every handler's default is Default(), the
// window layer's own handling of the message being processed.
//
// Painting. InvalidateRect adds to the window's update rectangle (one
// rectangle holding every request; a hidden window collects nothing and is
// invalidated whole when shown). The window system's loop, and UpdateWindow,
// deliver WM_PAINT; OnPaint's default paints nothing but validates the
// update, after WM_ERASEBKGND when erasing was asked, whose default fills the
// update in the window's background colour (white). A window draws on its
// form's raster through GetDC / ReleaseDC or BeginPaint / EndPaint, at its
// own origin and clipped to the part of it that can show.
//
// Input. A pointer message reaches the window under the pointer, or the
// window holding the capture, and a key message the focus window; WindowProc
// unpacks it once into its handler (OnMouseMove, OnLButtonDown, OnKeyDown …,
// declared below with what each default does). A window has a cursor request
// (OnSetCursor) before every pointer message while nothing holds the capture.
// The window system tells how input becomes messages (InputDelivery.cpp).
//
// Windows above. A window's drawing may cover the windows above it (its
// children, its later siblings and theirs). The window layer does not clip
// them out: it draws them again after. Every window above a paint's update
// area, and above the area a released device context could draw on, is
// invalidated there and painted after it in the same pass.
#pragma once

#include <memory>

#include "platform/base/CObject.h"
#include "platform/base/CRect.h"
#include "platform/base/CString.h"
#include "platform/gdi/PointerTypes.h"
#include "platform/window/WindowTypes.h"

class CDC;
class CScrollBar;

namespace duvo::gdi {
class Recorder;
}
namespace duvo::window {
class WindowSystem;
}

class CWnd : public CObject {
public:
    CWnd() = default;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;
    ~CWnd() override;

    // The window, or null; the window layer clears it when the window goes.
    HWND m_hWnd = nullptr;
    HWND GetSafeHwnd() const { return m_hWnd; }
    // The CWnd of a live window, or null.
    static CWnd* FromHandle(HWND hWnd);

    // ---- creation
    // A window of the given style at rect (the parent's client coordinates;
    // for a popup, the form's), with control id nID. FALSE when this CWnd
    // already holds a window, the parent has none, or OnCreate returned -1
    // (the window is then destroyed again).
    BOOL Create(LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    // FALSE when there is no window.
    BOOL DestroyWindow();

    // ---- messages
    // 0 when there is no window.
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // FALSE when there is no window.
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // The message the innermost WindowProc call is processing (the queue's
    // time and pointer position for queued and sent messages alike), or
    // null outside any.
    static const MSG* GetCurrentMessage();

    // ---- position and visibility
    // Moves (x, y: the parent's client coordinates; a form's: the screen's)
    // and sizes the window (negative sizes count as 0) as nFlags allow, puts
    // it directly beneath pWndInsertAfter (null: the top) unless
    // SWP_NOZORDER, and shows or hides it for SWP_SHOWWINDOW or
    // SWP_HIDEWINDOW. A new size sends WM_SIZE. Unless SWP_NOREDRAW, what
    // the window uncovers is invalidated in its parent and the window is
    // invalidated whole where it changed place or size.
    BOOL SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags);
    void MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE);
    void MoveWindow(LPCRECT lpRect, BOOL bRepaint = TRUE);
    // SW_HIDE hides, any other command shows. Returns whether the window was
    // visible before.
    BOOL ShowWindow(int nCmdShow);
    // The window and all its ancestors are shown.
    BOOL IsWindowVisible() const;
    DWORD GetStyle() const;
    // Takes the bits of dwRemove out of the style and adds those of dwAdd,
    // without redrawing; FALSE without a window.
    BOOL ModifyStyle(DWORD dwRemove, DWORD dwAdd);
    int GetDlgCtrlID() const;
    // The parent window (a popup's: its owner), or null.
    CWnd* GetParent() const;
    // (0, 0, width, height); empty without a window.
    void GetClientRect(LPRECT lpRect) const;
    // The window's rectangle in screen coordinates.
    void GetWindowRect(LPRECT lpRect) const;
    void ClientToScreen(LPPOINT lpPoint) const;
    void ScreenToClient(LPPOINT lpPoint) const;

    // ---- text and enabling
    // The window's text (a control's caption, a dialog's title): SetWindowText
    // sends WM_SETTEXT, whose default keeps the text (null counts as "").
    void SetWindowText(LPCTSTR lpszString);
    void GetWindowText(CString& rString) const;
    int GetWindowTextLength() const;
    // Clears or sets WS_DISABLED and invalidates the window when that
    // changes; returns whether it was disabled before. A disabled window keeps
    // receiving messages: the controls built on windows ignore input then.
    BOOL EnableWindow(BOOL bEnable = TRUE);
    BOOL IsWindowEnabled() const;

    // ---- focus: where key messages go
    // Moves the focus here and returns the window that had it, or null. A
    // change sends WM_KILLFOCUS to the window that had it, then WM_SETFOCUS
    // to this one; the focus has moved when they arrive.
    CWnd* SetFocus();
    static CWnd* GetFocus();

    // ---- pointer capture: while a window holds it, every pointer message
    // goes to that window, in its client coordinates, wherever the pointer
    // is, and no WM_SETCURSOR is sent.
    // Takes the capture (null without a window) and returns the window that
    // held it, or null; a window losing the capture receives
    // WM_CAPTURECHANGED (ReleaseCapture, ThreadInput.h, gives it back).
    CWnd* SetCapture();
    // The window holding the capture on this thread, or null.
    static CWnd* GetCapture();

    // ---- timers: WM_TIMER with nIDEvent every nElapse milliseconds of the
    // display's clock (see WindowSystem::SetTimer). SetTimer returns
    // nIDEvent, or 0 without a window; setting a running timer restarts it.
    UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse);
    BOOL KillTimer(UINT_PTR nIDEvent);

    // ---- painting
    // Adds lpRect (client coordinates; null: the whole client area) to the
    // update rectangle; bErase asks for WM_ERASEBKGND first.
    void InvalidateRect(LPCRECT lpRect, BOOL bErase = TRUE);
    void Invalidate(BOOL bErase = TRUE) { InvalidateRect(nullptr, bErase); }
    // Takes lpRect (null: everything) out of the update; the update stays
    // one rectangle, so only a part that leaves a rectangle is taken.
    void ValidateRect(LPCRECT lpRect);
    // The update rectangle (empty when none); TRUE when it is not empty.
    BOOL GetUpdateRect(LPRECT lpRect, BOOL bErase = FALSE) const;
    // Whether the paint of the update will send WM_ERASEBKGND first.
    BOOL GetUpdateErase() const;
    // Paints now: this window when it waits for a paint, then the windows
    // above it that wait for one.
    void UpdateWindow();

    // A device context on the window's client area, valid until ReleaseDC
    // or the window's end; null without a window. A hidden window's context
    // draws nothing.
    CDC* GetDC();
    // 1 when pDC was a context of this window (it is freed), else 0.
    int ReleaseDC(CDC* pDC);
    // Starts the paint: fills lpPaint with the update rectangle, validates
    // it, sends WM_ERASEBKGND when erasing was asked (fErase stays TRUE when
    // the handler erased nothing) and returns a context clipped to the
    // update rectangle. Null without a window.
    CDC* BeginPaint(PAINTSTRUCT* lpPaint);
    // Frees the context of the last BeginPaint.
    void EndPaint(const PAINTSTRUCT* lpPaint);

    // Moves the pixels the window shows in lpRect (client coordinates) by dy
    // rows, within lpRect: what leaves it is lost, what it uncovers keeps its
    // old pixels until drawn again. Done only where those pixels are
    // certainly the window's own last drawing: the window shows the whole
    // of lpRect, no window above it covers any of it, no window of the form
    // waits to be painted there or has a context open over it, and nothing
    // records the window's drawing (a move is no drawing call). FALSE, and
    // nothing moved, otherwise.
    BOOL ScrollOwnPixels(int dy, LPCRECT lpRect);
    // Whether the pixels the window shows in lpRect (client coordinates, not
    // empty) are certainly its own last drawing, as ScrollOwnPixels asks.
    BOOL ShowsOwnPixels(LPCRECT lpRect);
    // How many times an area was added to the update rectangle, by
    // InvalidateRect or by the window system (pixels uncovered, drawn over or
    // shown again); 0 without a window. Two equal readings mean nothing was
    // invalidated in between.
    UINT GetUpdateSerial() const;
    // ScrollOwnPixels from inside the window's own paint, before anything was
    // drawn through the paint's context: that context does not count as one
    // open over lpOwn. The pixels of lpOwn (client coordinates, holding
    // lpScroll) must be the window's own last drawing; only the rows of
    // lpScroll move (none when it is empty). The caller vouches that the
    // update being painted covered nothing but pixels of its own (see
    // GetUpdateSerial). FALSE, and nothing moved, outside a paint or where
    // ScrollOwnPixels would refuse.
    BOOL ScrollPaintedPixels(int dy, LPCRECT lpScroll, LPCRECT lpOwn);

    // Every later device context of this window records into recorder as
    // well (null stops it); memory contexts made compatible with them record
    // there too.
    void SetRecorder(std::shared_ptr<duvo::gdi::Recorder> recorder);

protected:
    friend class duvo::window::WindowSystem;

    // Unpacks message into its handler; a message without one goes to
    // DefWindowProc.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // The window layer's own handling: WM_PAINT begins and ends a paint,
    // WM_ERASEBKGND fills the context's clip box in the background colour
    // and returns 1; WM_CLOSE destroys the window; WM_SETCURSOR is
    // OnSetCursor's default; WM_SETTEXT keeps the text and returns TRUE;
    // every other message gives 0.
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // DefWindowProc of the current message.
    LRESULT Default();

    // 0 to go on creating the window, -1 to refuse.
    virtual int OnCreate(LPCREATESTRUCT lpCreateStruct);
    virtual void OnDestroy();
    // The user asks to close the form (a close of its window on the
    // screen); the default destroys the window.
    virtual void OnClose();
    virtual void OnSize(UINT nType, int cx, int cy);
    virtual void OnPaint();
    // Nonzero when the background was erased.
    virtual BOOL OnEraseBkgnd(CDC* pDC);

    // ---- input handlers. Every default is Default(), the window layer's own
    // handling, which does nothing for these messages but WM_SETCURSOR.
    // Pointer messages: nFlags holds the MK_ flags of the buttons and keys
    // held, point is in client coordinates (negative or beyond the client
    // area while the window holds the capture).
    virtual void OnMouseMove(UINT nFlags, CPoint point);
    virtual void OnLButtonDown(UINT nFlags, CPoint point);
    virtual void OnLButtonUp(UINT nFlags, CPoint point);
    // The second left press of a double click, in place of its
    // WM_LBUTTONDOWN.
    virtual void OnLButtonDblClk(UINT nFlags, CPoint point);
    virtual void OnRButtonDown(UINT nFlags, CPoint point);
    virtual void OnRButtonUp(UINT nFlags, CPoint point);
    virtual void OnMButtonDown(UINT nFlags, CPoint point);
    virtual void OnMButtonUp(UINT nFlags, CPoint point);
    // pWnd is the window under the pointer (this one or a child), nHitTest
    // HTCLIENT, message the pointer message that follows. TRUE when the
    // shape was set. The default: a child first asks its parent (a TRUE
    // there ends it), then the window under the pointer shows the arrow.
    virtual BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    // nChar: the virtual key (VirtualKeys.h); nRepCnt: the repeat count;
    // nFlags: the high word of the key message's lParam (0x4000: the key
    // was already down, 0xC000 on a release).
    virtual void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    // nChar: the Windows-1252 character of WM_CHAR; the others as OnKeyDown.
    virtual void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    // The focus came (pOldWnd: from there, or null) or went (pNewWnd: there).
    virtual void OnSetFocus(CWnd* pOldWnd);
    virtual void OnKillFocus(CWnd* pNewWnd);
    // A scroll bar child's notification: nSBCode an SB_ code, nPos the
    // thumb's position for SB_THUMBTRACK and SB_THUMBPOSITION (else 0),
    // pScrollBar the bar that sent it.
    virtual void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    virtual void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    virtual void OnTimer(UINT_PTR nIDEvent);
    // pWnd: the window that takes the capture, or null.
    virtual void OnCaptureChanged(CWnd* pWnd);

    // Makes this CWnd's window a form of system: a top-level window at rect
    // (screen coordinates) with a raster of its size, named lpszName (the
    // title of its window on a screen); then as Create.
    BOOL CreateForm(duvo::window::WindowSystem& system, const RECT& rect, DWORD dwStyle,
                    LPCTSTR lpszName = "");
    // The colour the default erase fills with.
    void SetBackgroundColor(COLORREF color);

private:
    // WM_CREATE, and WM_SIZE when it was accepted; FALSE (the window
    // destroyed) when it was refused.
    BOOL FinishCreate(CREATESTRUCT cs);
    // WindowProc's part for the input messages (MessageDispatch.cpp);
    // DefWindowProc for every other message.
    LRESULT DispatchInput(UINT message, WPARAM wParam, LPARAM lParam);
    // DefWindowProc's handling of WM_SETCURSOR.
    LRESULT DefSetCursor(WPARAM wParam, LPARAM lParam);
};
