// One user action as a display reports it, on one form: a pointer move, a
// button press or release, a turn of the wheel, a key press or release, the
// pointer leaving the form's window; or what the user does to the window
// itself: resize it, close it, give it the keyboard or take the keyboard
// from it.
#pragma once

#include "platform/base/CPoint.h"
#include "platform/base/WinTypes.h"
#include "platform/window/WindowTypes.h"

namespace duvo::window {

struct InputEvent {
    enum class Kind {
        PointerMove,
        ButtonDown,
        ButtonUp,
        Wheel,
        KeyDown,
        KeyUp,
        PointerLeave,  // the pointer left the form's window
        Resize,        // the user gave the form's window a new size
        Close,         // the user asked to close the form's window
        FocusIn,       // the form's window took the keyboard
        FocusOut,      // the form's window lost the keyboard
    };
    enum class Button { Left, Right, Middle };

    Kind kind = Kind::PointerMove;
    HWND form = nullptr;  // the form the action happened on
    CPoint point;         // pointer position in the form's client coordinates (pointer actions, Wheel)
    Button button = Button::Left;  // ButtonDown, ButtonUp
    int wheel = 0;                 // Wheel: notches turned, positive away from the user (scrolling up)
    UINT key = 0;                  // KeyDown, KeyUp: the virtual key code (Delete is 0x2E)
    CSize size;                    // Resize: the new client size
    bool shift = false;            // the modifier keys held during the action
    bool control = false;
    bool alt = false;
};

}  // namespace duvo::window
