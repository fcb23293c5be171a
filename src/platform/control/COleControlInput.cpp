// The framework's handling of button presses: the stock event MouseDown.
#include "platform/control/COleControl.h"
#include "platform/ole/IDispatch.h"
#include "platform/window/ThreadInput.h"
#include "platform/window/VirtualKeys.h"

namespace {

constexpr SHORT kLeft = 1;
constexpr SHORT kRight = 2;
constexpr SHORT kMiddle = 4;

}  // namespace

SHORT COleControl::ShiftState() {
    return static_cast<SHORT>((GetKeyState(VK_SHIFT) < 0 ? 1 : 0) | (GetKeyState(VK_CONTROL) < 0 ? 2 : 0) |
                              (GetKeyState(VK_MENU) < 0 ? 4 : 0));
}

void COleControl::FireMouseDown(SHORT nButton, SHORT nShiftState, LONG x, LONG y) {
    FireEvent(DISPID_MOUSEDOWN, {EventArg{nButton}, EventArg{nShiftState}, EventArg{x}, EventArg{y}});
}

// A sink's handler may destroy the window: the default runs only while it
// lives.
void COleControl::OnLButtonDown(UINT, CPoint point) {
    HWND before = m_hWnd;
    FireMouseDown(kLeft, ShiftState(), point.x, point.y);
    if (m_hWnd && m_hWnd == before) Default();
}

void COleControl::OnRButtonDown(UINT, CPoint point) {
    HWND before = m_hWnd;
    FireMouseDown(kRight, ShiftState(), point.x, point.y);
    if (m_hWnd && m_hWnd == before) Default();
}

void COleControl::OnMButtonDown(UINT, CPoint point) {
    HWND before = m_hWnd;
    FireMouseDown(kMiddle, ShiftState(), point.x, point.y);
    if (m_hWnd && m_hWnd == before) Default();
}
