// How the display's input becomes messages.
//
// Pointer actions. The pointer's position and the buttons held are updated
// first. The message goes to the window holding the capture, else to the
// topmost visible window under the pointer (tooltips let the pointer through
// to what lies under them), in that window's client coordinates:
// WM_MOUSEMOVE, WM_[LRM]BUTTONDOWN, WM_[LRM]BUTTONUP, with wParam the MK_
// flags of the buttons held after the action and of Shift and Ctrl.
// - A left press that completes a double click (InputState.h) becomes
//   WM_LBUTTONDBLCLK instead of WM_LBUTTONDOWN, and the next left press
//   starts over; a press of another button breaks the pair.
// - Unless a window holds the capture, the window under the pointer is sent
//   WM_SETCURSOR (HTCLIENT and the pointer message) before the message is
//   delivered; a window that went meanwhile gets nothing.
// - A press hides every tooltip shown on the form and stops their delays.
//
// The wheel scrolls the topmost visible window under the pointer by lines:
// kWheelLines WM_VSCROLL per notch, SB_LINEUP for a notch away from the
// user, SB_LINEDOWN towards, posted in a row (a modal loop sees them as
// the others) with a null lParam. Over a scroll bar they go to the bar's
// parent with the bar's HWND, WM_VSCROLL or WM_HSCROLL by its orientation,
// as a press on its arrows sends them. Beyond kMaxWheelNotches notches at
// once the rest is dropped: no queue holds a hostile turn of the wheel.
// While a window holds the capture the wheel scrolls nothing: a drag in
// progress (a bar's outline, a thumb) keeps the rows it started on.
//
// Key actions go to the focus window when it is on the action's form, else to
// the form: WM_KEYDOWN or WM_KEYUP with the virtual key, a repeat count of 1,
// bit 30 when the key was held before, bits 31 and 30 on a release.
//
// Every pointer, wheel and key action first takes its modifier flags (Shift,
// Ctrl, Alt) as the state of VK_SHIFT, VK_CONTROL and VK_MENU; a key action
// then sets its own key.
//
// What the user does to the form's window:
// - Resize: the form takes the new size (SetWindowPos, which sends it
//   WM_SIZE; Form.h tells its contents);
// - Close: WM_CLOSE to the form, whose default destroys it;
// - PointerLeave: the form's tips hide, and a delay that runs stops (no
//   move comes to tell them the pointer left their tool);
// - FocusOut: every key and button counts as released, the capture is given
//   back (WM_CAPTURECHANGED: a drag ends cancelled), a pending double click
//   is forgotten and the form's tips hide;
// - FocusIn: unless the focus window is on the form already, the window of
//   the form that last had the focus takes it again.
#include <algorithm>
#include <cstdlib>

#include "platform/window/CScrollBar.h"
#include "platform/window/CToolTipCtrl.h"
#include "platform/window/CWnd.h"
#include "platform/window/ThreadInput.h"
#include "platform/window/VirtualKeys.h"
#include "platform/window/WindowNode.h"
#include "platform/window/WindowSystem.h"

namespace duvo::window {

namespace {

using Button = InputEvent::Button;
using Kind = InputEvent::Kind;

WPARAM ButtonFlag(Button b) {
    switch (b) {
        case Button::Left:
            return MK_LBUTTON;
        case Button::Right:
            return MK_RBUTTON;
        case Button::Middle:
            return MK_MBUTTON;
    }
    return 0;
}

UINT ButtonKey(Button b) {
    switch (b) {
        case Button::Left:
            return VK_LBUTTON;
        case Button::Right:
            return VK_RBUTTON;
        case Button::Middle:
            return VK_MBUTTON;
    }
    return 0;
}

UINT PointerMessage(const InputEvent& e) {
    if (e.kind == Kind::PointerMove) return WM_MOUSEMOVE;
    const bool down = e.kind == Kind::ButtonDown;
    switch (e.button) {
        case Button::Left:
            return down ? WM_LBUTTONDOWN : WM_LBUTTONUP;
        case Button::Right:
            return down ? WM_RBUTTONDOWN : WM_RBUTTONUP;
        case Button::Middle:
            return down ? WM_MBUTTONDOWN : WM_MBUTTONUP;
    }
    return WM_MOUSEMOVE;
}

// A form coordinate on the screen: sums of far points are held within 2^30,
// where the client coordinates worked out from them cannot overflow either.
LONG Screen(LONG formOrigin, LONG v) {
    return static_cast<LONG>(
        std::clamp<long long>(static_cast<long long>(formOrigin) + v, -(1LL << 30), 1LL << 30));
}

constexpr int kWheelLines = 3;
constexpr int kMaxWheelNotches = 100;

bool IsToolTip(const WindowNode& node) { return dynamic_cast<const CToolTipCtrl*>(node.wnd) != nullptr; }

// The topmost visible window of form under point (form coordinates) that
// takes pointer input; the form when none does.
HWND PointerTarget(WindowNode& form, CPoint point) {
    const std::vector<WindowNode*> order = form.FormInPaintOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        if (!IsToolTip(**it) && (*it)->VisibleInForm().PtInRect(point)) return *it;
    return &form;
}

// Shown tips go, and a delay that runs stops: no tip shows while a button
// is held.
void HideToolTips(WindowNode& form) {
    for (WindowNode* node : form.FormInPaintOrder()) {
        if (auto* tip = dynamic_cast<CToolTipCtrl*>(node->wnd)) tip->Pop();
    }
}

}  // namespace

// ---- InputState

bool InputState::CompletesDoubleClick(HWND window, POINT point, std::uint64_t time) const {
    if (!firstPress || firstPress->window != window || time < firstPress->time) return false;
    const long long dx = std::llabs(static_cast<long long>(point.x) - firstPress->point.x);
    const long long dy = std::llabs(static_cast<long long>(point.y) - firstPress->point.y);
    return time - firstPress->time <= kDoubleClickTime && dx <= kDoubleClickSide / 2 &&
           dy <= kDoubleClickSide / 2;
}

void InputState::Forget(HWND hwnd) {
    if (capture == hwnd) capture = nullptr;
    if (firstPress && firstPress->window == hwnd) firstPress.reset();
    std::erase_if(timers, [&](const Timer& t) { return t.window == hwnd; });
}

// ---- translation

bool WindowSystem::TranslateInput(const InputEvent& e, MSG& msg) {
    HWND form = e.form;
    if (!WindowNode::IsLive(form) || !form->IsForm()) return false;
    switch (e.kind) {
        case Kind::Resize:
            if (form->wnd)
                form->wnd->SetWindowPos(nullptr, 0, 0, e.size.cx, e.size.cy,
                                        SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
            return false;
        case Kind::Close:
            msg = MSG{form, WM_CLOSE, 0, 0, static_cast<DWORD>(Now()), m_pointer};
            return true;
        case Kind::FocusIn: {
            HWND focus = Focus();
            if ((!focus || &focus->Form() != form) && WindowNode::IsLive(form->focus)) SetFocus(form->focus);
            return false;
        }
        case Kind::FocusOut:
            LoseKeyboard(*form);
            return false;
        case Kind::PointerLeave:
            HideToolTips(*form);
            return false;
        default:
            break;
    }
    auto& keys = m_input.keys;
    keys[VK_SHIFT] = e.shift;
    keys[VK_CONTROL] = e.control;
    keys[VK_MENU] = e.alt;
    const WPARAM modifiers = (e.shift ? MK_SHIFT : 0) | (e.control ? MK_CONTROL : 0);
    msg.time = static_cast<DWORD>(Now());

    if (e.kind == Kind::KeyDown || e.kind == Kind::KeyUp) {
        const bool down = e.kind == Kind::KeyDown;
        const bool wasDown = e.key < keys.size() && keys[e.key];
        if (e.key < keys.size()) keys[e.key] = down;
        HWND focus = Focus();
        msg.hwnd = focus && &focus->Form() == form ? focus : form;
        msg.message = down ? WM_KEYDOWN : WM_KEYUP;
        msg.wParam = e.key;
        msg.lParam = down ? (wasDown ? 0x40000001 : 1) : static_cast<LPARAM>(0xC0000001u);
        msg.pt = m_pointer;
        return true;
    }

    m_pointer = POINT{Screen(form->rect.left, e.point.x), Screen(form->rect.top, e.point.y)};
    if (e.kind == Kind::Wheel) {
        PostWheel(*form, e);
        return false;
    }
    if (e.kind == Kind::ButtonDown) m_buttons |= ButtonFlag(e.button);
    if (e.kind == Kind::ButtonUp) m_buttons &= ~ButtonFlag(e.button);
    if (e.kind != Kind::PointerMove) keys[ButtonKey(e.button)] = e.kind == Kind::ButtonDown;

    const bool captured = WindowNode::IsLive(m_input.capture);
    HWND target = captured ? m_input.capture : PointerTarget(*form, e.point);
    UINT message = PointerMessage(e);
    if (e.kind == Kind::ButtonDown) {
        if (e.button == Button::Left && m_input.CompletesDoubleClick(target, m_pointer, Now())) {
            message = WM_LBUTTONDBLCLK;
            m_input.firstPress.reset();
        } else if (e.button == Button::Left) {
            m_input.firstPress = InputState::Press{target, m_pointer, Now()};
        } else {
            m_input.firstPress.reset();
        }
        HideToolTips(*form);
    }
    if (!captured) {
        Dispatch(target, WM_SETCURSOR, reinterpret_cast<WPARAM>(target), MAKELPARAM(HTCLIENT, message));
        if (!WindowNode::IsLive(target)) return false;
    }
    // Client coordinates of the target, from the screen position: a
    // capturing window may lie on another form.
    const CPoint origin = target->FormOrigin();
    const CRect& targetForm = target->Form().rect;
    msg.hwnd = target;
    msg.message = message;
    msg.wParam = m_buttons | modifiers;
    // In 64 bits: only the low 16 bits travel in lParam.
    const long long x = static_cast<long long>(m_pointer.x) - targetForm.left - origin.x;
    const long long y = static_cast<long long>(m_pointer.y) - targetForm.top - origin.y;
    msg.lParam = MAKELPARAM(static_cast<int>(x), static_cast<int>(y));
    msg.pt = m_pointer;
    return true;
}

void WindowSystem::PostWheel(WindowNode& form, const InputEvent& e) {
    if (WindowNode::IsLive(m_input.capture)) return;
    HWND target = PointerTarget(form, e.point);
    UINT message = WM_VSCROLL;
    LPARAM bar = 0;
    if (const auto* scrollBar = dynamic_cast<const CScrollBar*>(target->wnd); scrollBar && target->parent) {
        message = scrollBar->IsVertical() ? WM_VSCROLL : WM_HSCROLL;
        bar = reinterpret_cast<LPARAM>(target);
        target = target->parent;
    }
    const int notches = std::clamp(e.wheel, -kMaxWheelNotches, kMaxWheelNotches);
    const WPARAM code = notches > 0 ? SB_LINEUP : SB_LINEDOWN;
    for (int i = 0; i < std::abs(notches) * kWheelLines; ++i) Post(target, message, code, bar);
}

void WindowSystem::LoseKeyboard(WindowNode& form) {
    m_input.keys.fill(false);
    m_buttons = 0;
    m_input.firstPress.reset();
    HideToolTips(form);
    HWND held = m_input.capture;
    m_input.capture = nullptr;
    if (WindowNode::IsLive(held)) Dispatch(held, WM_CAPTURECHANGED, 0, 0);
}

}  // namespace duvo::window

// ---- the calls of the thread's input

using duvo::window::WindowSystem;

BOOL ReleaseCapture() {
    WindowSystem* system = WindowSystem::ForThread();
    if (!system) return FALSE;
    HWND held = system->Input().capture;
    system->Input().capture = nullptr;
    if (!duvo::window::WindowNode::IsLive(held)) return FALSE;
    held->system.Dispatch(held, WM_CAPTURECHANGED, 0, 0);
    return TRUE;
}

SHORT GetKeyState(int nVirtKey) {
    WindowSystem* system = WindowSystem::ForThread();
    if (!system || nVirtKey < 0 || nVirtKey >= static_cast<int>(system->Input().keys.size())) return 0;
    return system->Input().keys[static_cast<size_t>(nVirtKey)] ? static_cast<SHORT>(0x8000) : 0;
}

BOOL GetCursorPos(LPPOINT lpPoint) {
    WindowSystem* system = WindowSystem::ForThread();
    if (!system || !lpPoint) return FALSE;
    *lpPoint = system->PointerPosition();
    return TRUE;
}
