// One user action as a display reports it: a pointer move, a button press or
// release, a key press or release, on one form.
#pragma once

#include "platform/base/CPoint.h"
#include "platform/base/WinTypes.h"
#include "platform/window/WindowTypes.h"

namespace duvo::window {

struct InputEvent {
    enum class Kind { PointerMove, ButtonDown, ButtonUp, KeyDown, KeyUp };
    enum class Button { Left, Right, Middle };

    Kind kind = Kind::PointerMove;
    HWND form = nullptr;           // the form the action happened on
    CPoint point;                  // pointer position in the form's client coordinates (pointer actions)
    Button button = Button::Left;  // ButtonDown, ButtonUp
    UINT key = 0;                  // KeyDown, KeyUp: the virtual key code (Delete is 0x2E)
    bool shift = false;            // the modifier keys held during the action
    bool control = false;
    bool alt = false;
};

}  // namespace duvo::window
