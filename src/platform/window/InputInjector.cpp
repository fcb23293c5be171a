/*
 * Turns scripted user actions into InputEvent records and hands them to the headless display.
 * Pointer, Key, Wheel and FormAction each fill an event, let Place add the form and the point, and
 * pass it to m_display.Inject; the public calls are thin combinations of these four. The state
 * carried between actions is m_held: Key updates it, and pointer, wheel and key events merge it
 * into their modifiers. When the target has no live window, Place fails and the action is dropped,
 * leaving both m_held and the script as they were.
 */
#include "platform/window/InputInjector.h"

#include <algorithm>

#include "platform/window/CWnd.h"
#include "platform/window/VirtualKeys.h"
#include "platform/window/WindowNode.h"

namespace duvo::window {

namespace {

// Keys other than the three modifiers map to kNoKeys, so Key can pass any vk through here and
// leave m_held as it is.
Keys ModifierOf(UINT vk) {
    switch (vk) {
        case VK_SHIFT:
            return kShift;
        case VK_CONTROL:
            return kControl;
        case VK_MENU:
            return kAlt;
        default:
            return kNoKeys;
    }
}

void SetKeys(InputEvent& event, Keys keys) {
    event.shift = (keys & kShift) != 0;
    event.control = (keys & kControl) != 0;
    event.alt = (keys & kAlt) != 0;
}

}  // namespace

// The target's handle is looked up for each action, so a window created or destroyed between two
// actions is noticed. On false the event is untouched. With a form origin of (100, 40), the client
// point (5, 7) becomes (105, 47).
bool InputInjector::Place(InputEvent& event, CPoint point) const {
    HWND h = m_target.GetSafeHwnd();
    if (!WindowNode::IsLive(h)) return false;
    // Far points are held within 2^30 of the form, where no sum overflows
    // and the pointer is off every window anyway.
    const auto clamp = [](long long v) { return static_cast<int>(std::clamp(v, -(1LL << 30), 1LL << 30)); };
    const CPoint origin = h->FormOrigin();
    event.form = &h->Form();
    event.point = CPoint(clamp(static_cast<long long>(origin.x) + point.x),
                         clamp(static_cast<long long>(origin.y) + point.y));
    return true;
}

void InputInjector::Pointer(InputEvent::Kind kind, Button button, CPoint point, Keys keys) {
    InputEvent event;
    event.kind = kind;
    event.button = button;
    if (!Place(event, point)) return;
    SetKeys(event, keys | m_held);
    m_display.Inject(event);
}

void InputInjector::Key(InputEvent::Kind kind, UINT vk, Keys keys) {
    InputEvent event;
    event.kind = kind;
    event.key = vk;
    // Placing comes before the update of m_held, so a dropped key press leaves no modifier held.
    if (!Place(event, CPoint(0, 0))) return;
    // The key itself counts as held during its own press, not its release.
    if (kind == InputEvent::Kind::KeyDown)
        m_held = m_held | ModifierOf(vk);
    else
        m_held = static_cast<Keys>(m_held & ~static_cast<unsigned>(ModifierOf(vk)));
    SetKeys(event, keys | m_held);
    m_display.Inject(event);
}

void InputInjector::Move(CPoint point, Keys keys) {
    Pointer(InputEvent::Kind::PointerMove, Button::Left, point, keys);
}

void InputInjector::Press(Button button, CPoint point, Keys keys) {
    Pointer(InputEvent::Kind::ButtonDown, button, point, keys);
}

void InputInjector::Release(Button button, CPoint point, Keys keys) {
    Pointer(InputEvent::Kind::ButtonUp, button, point, keys);
}

void InputInjector::Click(Button button, CPoint point, Keys keys) {
    Press(button, point, keys);
    Release(button, point, keys);
}

void InputInjector::DoubleClick(CPoint point, Keys keys) {
    Click(Button::Left, point, keys);
    Click(Button::Left, point, keys);
}

void InputInjector::Drag(Button button, CPoint from, CPoint to, int steps, Keys keys) {
    // Zero or negative steps become one, which also keeps the division below away from zero.
    steps = std::max(steps, 1);
    Press(button, from, keys);
    for (int i = 1; i <= steps; ++i) {
        // In 64 bits: the travel of two far points times the step may pass
        // the 32-bit range.
        const auto along = [&](LONG a, LONG b) {
            // Multiplying before dividing makes the last step land exactly on the end point: from
            // 10 to 20 in 4 steps gives 12, 15, 17 and 20.
            return static_cast<int>(a + (static_cast<long long>(b) - a) * i / steps);
        };
        Move(CPoint(along(from.x, to.x), along(from.y, to.y)), keys);
    }
    Release(button, to, keys);
}

void InputInjector::Wheel(CPoint point, int notches, Keys keys) {
    InputEvent event;
    event.kind = InputEvent::Kind::Wheel;
    event.wheel = notches;
    if (!Place(event, point)) return;
    SetKeys(event, keys | m_held);
    m_display.Inject(event);
}

void InputInjector::FormAction(InputEvent::Kind kind, CSize size) {
    InputEvent event;
    event.kind = kind;
    event.size = size;
    // Form actions do not merge m_held; their modifiers keep the event's defaults.
    if (Place(event, CPoint(0, 0))) m_display.Inject(event);
}

void InputInjector::LeaveForm() { FormAction(InputEvent::Kind::PointerLeave); }
void InputInjector::ResizeForm(CSize size) { FormAction(InputEvent::Kind::Resize, size); }
void InputInjector::CloseForm() { FormAction(InputEvent::Kind::Close); }
void InputInjector::FocusIn() { FormAction(InputEvent::Kind::FocusIn); }
void InputInjector::FocusOut() { FormAction(InputEvent::Kind::FocusOut); }

void InputInjector::KeyDown(UINT vk, Keys keys) { Key(InputEvent::Kind::KeyDown, vk, keys); }

void InputInjector::KeyUp(UINT vk, Keys keys) { Key(InputEvent::Kind::KeyUp, vk, keys); }

void InputInjector::KeyPress(UINT vk, Keys keys) {
    KeyDown(vk, keys);
    KeyUp(vk, keys);
}

}  // namespace duvo::window
