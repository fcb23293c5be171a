// The container's hands: user actions scripted on the headless display for
// one window, in that window's client coordinates. Nothing reaches a handler
// here: the actions wait in the display's script until the window system's
// loop takes them, turns them into messages (InputDelivery.cpp) and
// dispatches them, exactly as it does a person's input.
//
//     duvo::window::InputInjector hands(display, control);
//     hands.Press(Button::Left, {120, 60});
//     hands.Move({150, 60});           // the left button is still held
//     hands.Release(Button::Left, {150, 60});
//     hands.Wait(600);                 // the pointer rests 600 ms
//     hands.KeyPress(VK_DELETE);
//     system.RunUntilIdle();           // all of it delivered, the clock at 600
//
// Modifier keys: every action takes the Keys given to it plus the modifier
// keys held by KeyDown (VK_SHIFT, VK_CONTROL, VK_MENU) and not yet released.
// Buttons are held from Press to Release; moves carry them.
//
// Actions are scripted at the script's time: Wait moves it on. Two presses
// with no Wait between them come at the same time, so that DoubleClick is a
// double click and two Clicks at the same point are one too; put a Wait of
// more than kDoubleClickTime between clicks that must stay single.
#pragma once

#include <cstdint>

#include "platform/base/CPoint.h"
#include "platform/base/WinTypes.h"
#include "platform/window/HeadlessDisplay.h"
#include "platform/window/InputEvent.h"

class CWnd;

namespace duvo::window {

// Modifier keys, combined with |.
enum Keys : unsigned {
    kNoKeys = 0,
    kShift = 1,
    kControl = 2,
    kAlt = 4,
};
constexpr Keys operator|(Keys a, Keys b) { return static_cast<Keys>(static_cast<unsigned>(a) | b); }

class InputInjector {
public:
    using Button = InputEvent::Button;

    // target must outlive the injector; an action scripted while target has
    // no window is dropped.
    InputInjector(HeadlessDisplay& display, CWnd& target) : m_display(display), m_target(target) {}

    void Move(CPoint point, Keys keys = kNoKeys);
    void Press(Button button, CPoint point, Keys keys = kNoKeys);
    void Release(Button button, CPoint point, Keys keys = kNoKeys);
    // Press and release at point.
    void Click(Button button, CPoint point, Keys keys = kNoKeys);
    // Two left clicks at point at the same time.
    void DoubleClick(CPoint point, Keys keys = kNoKeys);
    // Press at from, moves in steps equal parts of the way (at least one),
    // the last one at to, and release at to.
    void Drag(Button button, CPoint from, CPoint to, int steps = 1, Keys keys = kNoKeys);

    // Turns the wheel notches at point: positive away from the user.
    void Wheel(CPoint point, int notches, Keys keys = kNoKeys);

    void KeyDown(UINT vk, Keys keys = kNoKeys);
    void KeyUp(UINT vk, Keys keys = kNoKeys);
    // Down and up.
    void KeyPress(UINT vk, Keys keys = kNoKeys);

    // What the user does to the window of the target's form: leaves it with
    // the pointer, gives it a new client size, closes it, gives it the
    // keyboard or takes it away.
    void LeaveForm();
    void ResizeForm(CSize size);
    void CloseForm();
    void FocusIn();
    void FocusOut();

    // The script's time moves ms on: the next action comes that much later,
    // and the clock reaches it even when no action follows.
    void Wait(std::uint64_t ms) { m_display.Wait(ms); }

    // The modifier keys held by KeyDown.
    Keys Held() const { return m_held; }

private:
    void Pointer(InputEvent::Kind kind, Button button, CPoint point, Keys keys);
    void Key(InputEvent::Kind kind, UINT vk, Keys keys);
    void FormAction(InputEvent::Kind kind, CSize size = CSize(0, 0));
    // event's form and point from target's client point; false without a
    // window.
    bool Place(InputEvent& event, CPoint point) const;

    HeadlessDisplay& m_display;
    CWnd& m_target;
    Keys m_held = kNoKeys;
};

}  // namespace duvo::window
