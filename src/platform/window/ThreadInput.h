// The input calls that name no window: they work on the thread's window
// system (WindowSystem::ForThread) and change or tell nothing without one.
#pragma once

#include "platform/base/CPoint.h"
#include "platform/base/WinTypes.h"
#include "platform/gdi/PointerTypes.h"
#include "platform/window/WindowTypes.h"

// Gives the pointer capture back: the window that held it receives
// WM_CAPTURECHANGED with a null lParam. FALSE when no window held it.
BOOL ReleaseCapture();

// The state of virtual key nVirtKey (VirtualKeys.h; the buttons too) as of
// the input last taken: negative (the high bit set) while it is held, else
// 0. VK_SHIFT, VK_CONTROL and VK_MENU follow the modifier keys each input
// action reports.
SHORT GetKeyState(int nVirtKey);

// The pointer's position, screen coordinates, as of the input last taken.
// FALSE (and *lpPoint unchanged) without a window system or a point.
BOOL GetCursorPos(LPPOINT lpPoint);

// For a WM_KEYDOWN of a key that types a printable character, posts WM_CHAR
// with that character to the message's window and returns TRUE; FALSE for
// any other message. The keys are those of a US keyboard: letters (lower
// case unless Shift is held), digits and the keypad's digits, Shift with a
// digit its symbol ("!@#$%^&*()" from 1 to 0), and the space bar; a key
// with Ctrl or Alt held types nothing.
BOOL TranslateMessage(const MSG* lpMsg);
