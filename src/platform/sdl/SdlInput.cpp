/*
 * Translates one SDL event into one input for a form, or into nothing when there is no form or the
 * event has no counterpart. InputOf chooses by the event's type and leaves window events to
 * WindowInput; both build their result on what On fills in. No state is kept here: the caller
 * finds the form and queues the result.
 */
#include "platform/sdl/SdlInput.h"

#include <algorithm>
#include <climits>

#include "platform/sdl/SdlKeys.h"

namespace duvo::sdl {

namespace {

using window::InputEvent;
using Kind = InputEvent::Kind;

// Other buttons give nothing, for press and release alike, so a form does not see half a click.
std::optional<InputEvent::Button> ButtonOf(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return InputEvent::Button::Left;
        case SDL_BUTTON_RIGHT:
            return InputEvent::Button::Right;
        case SDL_BUTTON_MIDDLE:
            return InputEvent::Button::Middle;
        default:
            return std::nullopt;
    }
}

InputEvent On(HWND form, Kind kind, Uint16 modifiers) {
    InputEvent input;
    input.kind = kind;
    input.form = form;
    const Modifiers m = ModifiersOf(modifiers);
    input.shift = m.shift;
    input.control = m.control;
    input.alt = m.alt;
    return input;
}

// SDL's window events carry no modifier state, so these inputs are made with 0.
std::optional<InputEvent> WindowInput(const SDL_WindowEvent& w, HWND form) {
    switch (w.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
            InputEvent input = On(form, Kind::Resize, 0);
            // SdlDisplay::Take has given the same size to FormWindow::Resized by now, so the form
            // can take it without the window being sized again.
            input.size = CSize(w.data1, w.data2);
            return input;
        }
        case SDL_WINDOWEVENT_LEAVE:
            return On(form, Kind::PointerLeave, 0);
        case SDL_WINDOWEVENT_CLOSE:
            return On(form, Kind::Close, 0);
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            return On(form, Kind::FocusIn, 0);
        case SDL_WINDOWEVENT_FOCUS_LOST:
            return On(form, Kind::FocusOut, 0);
        default:
            return std::nullopt;
    }
}

}  // namespace

std::optional<InputEvent> InputOf(const SDL_Event& event, HWND form, Uint16 modifiers) {
    // SdlDisplay passes null for a window id that belongs to none of its forms.
    if (!form) return std::nullopt;
    switch (event.type) {
        case SDL_MOUSEMOTION: {
            InputEvent input = On(form, Kind::PointerMove, modifiers);
            input.point = CPoint(event.motion.x, event.motion.y);
            return input;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const std::optional<InputEvent::Button> button = ButtonOf(event.button.button);
            if (!button) return std::nullopt;
            InputEvent input =
                On(form, event.type == SDL_MOUSEBUTTONDOWN ? Kind::ButtonDown : Kind::ButtonUp, modifiers);
            input.button = *button;
            input.point = CPoint(event.button.x, event.button.y);
            return input;
        }
        case SDL_MOUSEWHEEL: {
            // A purely sideways turn has y = 0 and is dropped.
            if (event.wheel.y == 0) return std::nullopt;
            InputEvent input = On(form, Kind::Wheel, modifiers);
            // In 64 bits: INT_MIN turned back does not fit.
            const long long y = event.wheel.y;
            // A flipped wheel reports the opposite sign: -3 becomes 3. INT_MIN flipped is
            // 2147483648 and is cut to 2147483647; the lower limit is -INT_MAX, so the result can
            // be negated without overflow.
            input.wheel = static_cast<int>(std::clamp(
                event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -y : y, -1LL * INT_MAX, 1LL * INT_MAX));
            input.point = CPoint(event.wheel.mouseX, event.wheel.mouseY);
            return input;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const std::optional<UINT> key = VirtualKeyOf(event.key.keysym.sym);
            // A key without a virtual key code is dropped, pressed or released.
            if (!key) return std::nullopt;
            // Keys take the modifiers stored in the event, as they were at the keystroke; the
            // parameter holds the state at the time the caller asked, which may be later.
            InputEvent input =
                On(form, event.type == SDL_KEYDOWN ? Kind::KeyDown : Kind::KeyUp, event.key.keysym.mod);
            input.key = *key;
            return input;
        }
        case SDL_WINDOWEVENT:
            return WindowInput(event.window, form);
        default:
            return std::nullopt;
    }
}

}  // namespace duvo::sdl
