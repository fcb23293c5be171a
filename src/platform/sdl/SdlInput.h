// An SDL event as the input of a form (window/InputEvent.h):
//
//   SDL event                         input
//   --------------------------------  ------------------------------------------
//   mouse motion                      PointerMove at the event's window point
//   left, right, middle button        ButtonDown, ButtonUp (other buttons: none)
//   vertical wheel                    Wheel, its notches away from the user
//                                     positive (a flipped wheel turned back)
//   key down (repeats too), key up    KeyDown, KeyUp with the virtual key
//                                     (SdlKeys.h; a key without one: none)
//   window: the pointer left it       PointerLeave
//   window: size changed              Resize to the new size
//   window: close                     Close
//   window: focus gained, lost        FocusIn, FocusOut
//   anything else                     none
//
// Pointer actions carry the modifier state given (the keyboard's when the
// event is taken); key actions their own.
#pragma once

#include <SDL.h>

#include <optional>

#include "platform/window/InputEvent.h"

namespace duvo::sdl {

std::optional<window::InputEvent> InputOf(const SDL_Event& event, HWND form, Uint16 modifiers);

}  // namespace duvo::sdl
