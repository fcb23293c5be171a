// The keys of the screen's keyboard as the window system names them: SDL key
// codes (which follow the keyboard's layout, as virtual keys do) to virtual
// key codes (VirtualKeys.h), and SDL's modifier state to the three modifier
// flags of an input action.
#pragma once

#include <SDL.h>

#include <optional>

#include "platform/base/WinTypes.h"

namespace duvo::sdl {

// The virtual key of key: letters as their upper-case ASCII codes, digits,
// F1 to F12, the editing, moving and modifier keys (either Shift is
// VK_SHIFT, either Ctrl VK_CONTROL, either Alt VK_MENU; Enter of the keypad
// is VK_RETURN); nothing for a key the window system has no name for.
std::optional<UINT> VirtualKeyOf(SDL_Keycode key);

struct Modifiers {
    bool shift = false;
    bool control = false;
    bool alt = false;
};
Modifiers ModifiersOf(Uint16 mod);

}  // namespace duvo::sdl
