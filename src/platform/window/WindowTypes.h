// The handles, messages, styles and records of the window layer.
//
// A window is known by its HWND, an opaque pointer that names a live window
// until the window is destroyed; every call that takes one checks it against
// the live windows first, so a stale handle is refused, never followed.
#pragma once

#include "platform/base/CPoint.h"
#include "platform/base/CRect.h"
#include "platform/base/WinTypes.h"

namespace duvo::window {
class WindowNode;
}

using HWND = duvo::window::WindowNode*;

// Timer ids and other values as wide as a pointer.
using UINT_PTR = std::uintptr_t;

// ---- messages: wParam and lParam as each one carries them
constexpr UINT WM_CREATE = 0x0001;     // lParam: CREATESTRUCT*; the handler returns 0, or -1 to refuse
constexpr UINT WM_DESTROY = 0x0002;    // the window and its children are about to go
constexpr UINT WM_SIZE = 0x0005;       // wParam SIZE_RESTORED; lParam MAKELPARAM(cx, cy) of the client area
constexpr UINT WM_SETFOCUS = 0x0007;   // wParam: the HWND that lost the focus, or null
constexpr UINT WM_KILLFOCUS = 0x0008;  // wParam: the HWND that takes the focus, or null
constexpr UINT WM_SETTEXT = 0x000C;  // lParam: the new text (LPCTSTR, NUL-terminated); DefWindowProc keeps it
constexpr UINT WM_PAINT = 0x000F;    // the update rectangle is to be painted
constexpr UINT WM_CLOSE = 0x0010;    // the user asks to close a form; the default destroys it
constexpr UINT WM_ERASEBKGND = 0x0014;  // wParam: the HDC to erase with; nonzero result: erased
// Sent before every pointer message to the window under the pointer, unless
// the pointer is captured. wParam: that window's HWND; lParam:
// MAKELPARAM(hit-test code, the pointer message). TRUE: the cursor is set.
constexpr UINT WM_SETCURSOR = 0x0020;
constexpr UINT WM_KEYDOWN = 0x0100;  // wParam: virtual key; lParam: repeat count in the low word
constexpr UINT WM_KEYUP = 0x0101;
// wParam: the Windows-1252 character a key typed (TranslateMessage, ThreadInput.h);
// lParam: that of the WM_KEYDOWN it comes from.
constexpr UINT WM_CHAR = 0x0102;
// A control's notification to its parent, or a command: wParam
// MAKELONG(control id, notification code); lParam the control's HWND (null
// for a command that no control sent).
constexpr UINT WM_COMMAND = 0x0111;
constexpr UINT WM_TIMER = 0x0113;    // wParam: the timer's id
constexpr UINT WM_HSCROLL = 0x0114;  // as WM_VSCROLL, for a horizontal bar
constexpr UINT WM_VSCROLL = 0x0115;  // wParam: MAKELONG(code, position); lParam: the scroll bar's HWND
// Pointer messages: wParam the MK_ flags, lParam MAKELPARAM(x, y) in the
// client coordinates of the window that receives it.
constexpr UINT WM_MOUSEMOVE = 0x0200;
constexpr UINT WM_LBUTTONDOWN = 0x0201;
constexpr UINT WM_LBUTTONUP = 0x0202;
constexpr UINT WM_LBUTTONDBLCLK = 0x0203;  // the second left press of a double click
constexpr UINT WM_RBUTTONDOWN = 0x0204;
constexpr UINT WM_RBUTTONUP = 0x0205;
constexpr UINT WM_MBUTTONDOWN = 0x0207;
constexpr UINT WM_MBUTTONUP = 0x0208;
// Sent to the window that loses the capture; lParam: the HWND that takes it,
// or null.
constexpr UINT WM_CAPTURECHANGED = 0x0215;
constexpr UINT WM_USER = 0x0400;  // the first message number a window class defines for itself

constexpr WPARAM SIZE_RESTORED = 0;

// Buttons and keys held, in the wParam of pointer messages.
constexpr WPARAM MK_LBUTTON = 0x0001;
constexpr WPARAM MK_RBUTTON = 0x0002;
constexpr WPARAM MK_SHIFT = 0x0004;
constexpr WPARAM MK_CONTROL = 0x0008;
constexpr WPARAM MK_MBUTTON = 0x0010;

// Hit-test codes of WM_SETCURSOR: a window has no frame, so the pointer is
// always in its client area.
constexpr UINT HTCLIENT = 1;

// Scroll codes of WM_VSCROLL and WM_HSCROLL (the "up" codes also mean left).
constexpr UINT SB_LINEUP = 0;
constexpr UINT SB_LINEDOWN = 1;
constexpr UINT SB_PAGEUP = 2;
constexpr UINT SB_PAGEDOWN = 3;
constexpr UINT SB_THUMBPOSITION = 4;  // the thumb was released at the position given
constexpr UINT SB_THUMBTRACK = 5;     // the thumb is being dragged at the position given
constexpr UINT SB_TOP = 6;
constexpr UINT SB_BOTTOM = 7;
constexpr UINT SB_ENDSCROLL = 8;

// ---- window styles
constexpr DWORD WS_POPUP = 0x80000000;  // placed over the whole form, above every child window
constexpr DWORD WS_CHILD = 0x40000000;
constexpr DWORD WS_VISIBLE = 0x10000000;
constexpr DWORD WS_DISABLED = 0x08000000;  // takes no input (EnableWindow)
// Styles the dialog layer reads: a title bar, a border, the system menu
// (the close box), a vertical scroll bar, the first control of a group, a
// control that Tab stops at.
constexpr DWORD WS_CAPTION = 0x00C00000;
constexpr DWORD WS_BORDER = 0x00800000;
constexpr DWORD WS_VSCROLL = 0x00200000;
constexpr DWORD WS_SYSMENU = 0x00080000;
constexpr DWORD WS_GROUP = 0x00020000;
constexpr DWORD WS_TABSTOP = 0x00010000;
constexpr DWORD WS_THICKFRAME = 0x00040000;  // a form whose window the user may resize

// ---- SetWindowPos flags
constexpr UINT SWP_NOSIZE = 0x0001;
constexpr UINT SWP_NOMOVE = 0x0002;
constexpr UINT SWP_NOZORDER = 0x0004;
constexpr UINT SWP_NOREDRAW = 0x0008;
constexpr UINT SWP_NOACTIVATE = 0x0010;
constexpr UINT SWP_SHOWWINDOW = 0x0040;
constexpr UINT SWP_HIDEWINDOW = 0x0080;

// ---- ShowWindow commands: SW_HIDE hides, every other one shows.
constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOW = 5;
constexpr int SW_SHOWNA = 8;

// What WM_CREATE carries: the window's creation arguments.
struct CREATESTRUCT {
    void* lpCreateParams = nullptr;
    HWND hwndParent = nullptr;
    UINT id = 0;
    int cy = 0;
    int cx = 0;
    int y = 0;
    int x = 0;
    DWORD style = 0;
    LPCTSTR lpszName = nullptr;
};
using LPCREATESTRUCT = CREATESTRUCT*;

// A message as the queue delivers it; time is the display's clock in
// milliseconds, pt the pointer's position in screen coordinates then.
struct MSG {
    HWND hwnd = nullptr;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    DWORD time = 0;
    POINT pt;
};
using LPMSG = MSG*;

// What a paint works with: the update rectangle (client coordinates) and
// whether the background was to be erased.
struct PAINTSTRUCT {
    BOOL fErase = FALSE;
    RECT rcPaint;
};
