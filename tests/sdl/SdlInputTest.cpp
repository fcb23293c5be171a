// SDL's events as the input of a form.
#include <gtest/gtest.h>

#include <climits>

#include "platform/sdl/SdlInput.h"
#include "platform/window/VirtualKeys.h"

using duvo::sdl::InputOf;
using duvo::window::InputEvent;
using Kind = InputEvent::Kind;
using Button = InputEvent::Button;

namespace {

// Any value stands for the form: the translation only passes it on.
const HWND kForm = reinterpret_cast<HWND>(0x1000);

// The event names no form: the tests hand the form to InputOf as a separate argument. Coordinates
// may be negative, as in the captured drag's row at -5,10.
SDL_Event Motion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// Serves presses and releases alike: type says which of the two it is, button carries SDL's own
// button number.
SDL_Event Press(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// The pointer's place is fixed at 30,40, which is why every wheel row that gives an input expects
// "at 30,40". A row sets y for notches and x for a sideways turn.
SDL_Event Wheel(int y, Uint32 direction = SDL_MOUSEWHEEL_NORMAL, int x = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.x = x;
    e.wheel.y = y;
    e.wheel.direction = direction;
    e.wheel.mouseX = 30;
    e.wheel.mouseY = 40;
    return e;
}

// mod is the modifier state stored in the event itself, apart from the modifiers a row hands to
// InputOf. The key rows set the two differently to show which one counts: Delete has Shift in the
// event alone and expects "shift", Escape has Shift in the argument alone and expects none.
SDL_Event Key(Uint32 type, SDL_Keycode key, Uint16 mod, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat;
    return e;
}

// The meaning of data1 and data2 depends on what: the new width and height for a size change, the
// new position for a move.
SDL_Event Window(Uint8 what, int data1 = 0, int data2 = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    e.window.data1 = data1;
    e.window.data2 = data2;
    return e;
}

// The input as a short text: kind, then what it carries.
std::string Text(const std::optional<InputEvent>& input) {
    if (!input) return "none";
    const InputEvent& i = *input;
    // Each modifier brings its own leading space, so the text can be appended whether or not one
    // is held. The order is fixed: Shift with Alt gives " shift alt".
    std::string mods =
        std::string(i.shift ? " shift" : "") + (i.control ? " ctrl" : "") + (i.alt ? " alt" : "");
    const std::string at = " at " + std::to_string(i.point.x) + "," + std::to_string(i.point.y);
    // Middle is the fallback for any value that is neither left nor right.
    const char* button = i.button == Button::Left    ? " left"
                         : i.button == Button::Right ? " right"
                                                     : " middle";
    // Each kind prints only the fields that matter to it. Key texts leave out the point, and
    // leave, resize, close and focus texts leave out the modifiers too, so the rows check nothing
    // about those.
    switch (i.kind) {
        case Kind::PointerMove:
            return "move" + at + mods;
        case Kind::ButtonDown:
            return std::string("down") + button + at + mods;
        case Kind::ButtonUp:
            return std::string("up") + button + at + mods;
        case Kind::Wheel:
            return "wheel " + std::to_string(i.wheel) + at + mods;
        case Kind::KeyDown:
            return "key down " + std::to_string(i.key) + mods;
        case Kind::KeyUp:
            return "key up " + std::to_string(i.key) + mods;
        case Kind::PointerLeave:
            return "leave";
        case Kind::Resize:
            return "resize " + std::to_string(i.size.cx) + "x" + std::to_string(i.size.cy);
        case Kind::Close:
            return "close";
        case Kind::FocusIn:
            return "focus in";
        case Kind::FocusOut:
            return "focus out";
    }
    // Reached only by a kind without a case above. No row expects "?", so such an input fails its
    // comparison.
    return "?";
}

}  // namespace

TEST(SdlInput, EachEventBecomesTheFormsInput) {
    struct Row {
        const char* note;
        SDL_Event event;
        // The keyboard state given to InputOf beside the event; the mouse rows expect it in their
        // text, the key rows do not.
        Uint16 modifiers;
        std::string expected;
    };
    // The flipped INT_MIN row guards the negation: -INT_MIN does not fit in an int, so the
    // expected result is INT_MAX. "none" stands for an event that must give no input at all.
    const Row rows[] = {
        {"a move, with the keyboard's modifiers", Motion(12, 34), KMOD_LSHIFT, "move at 12,34 shift"},
        {"a move off the window's left (a captured drag)", Motion(-5, 10), 0, "move at -5,10"},
        {"the left button", Press(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, 2), KMOD_RCTRL,
         "down left at 1,2 ctrl"},
        {"its release", Press(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 3, 4), 0, "up left at 3,4"},
        {"the right button", Press(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 5, 6), 0, "down right at 5,6"},
        {"the middle button", Press(SDL_MOUSEBUTTONUP, SDL_BUTTON_MIDDLE, 7, 8), KMOD_LALT,
         "up middle at 7,8 alt"},
        {"a side button has no name here", Press(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 7, 8), 0, "none"},

        {"a notch away from the user, where the pointer is", Wheel(1), 0, "wheel 1 at 30,40"},
        {"two towards", Wheel(-2), 0, "wheel -2 at 30,40"},
        {"a flipped wheel turned back", Wheel(1, SDL_MOUSEWHEEL_FLIPPED), 0, "wheel -1 at 30,40"},
        {"the most a flipped wheel can say", Wheel(INT_MIN, SDL_MOUSEWHEEL_FLIPPED), 0,
         "wheel " + std::to_string(INT_MAX) + " at 30,40"},
        {"a wheel turned sideways only", Wheel(0, SDL_MOUSEWHEEL_NORMAL, 3), 0, "none"},

        {"Delete, with its own modifiers", Key(SDL_KEYDOWN, SDLK_DELETE, KMOD_LSHIFT), 0,
         "key down 46 shift"},
        {"a key held down repeats as presses", Key(SDL_KEYDOWN, SDLK_a, 0, 1), 0, "key down 65"},
        {"a release", Key(SDL_KEYUP, SDLK_ESCAPE, 0), KMOD_SHIFT, "key up 27"},
        {"a key without a virtual key", Key(SDL_KEYDOWN, SDLK_CAPSLOCK, 0), 0, "none"},

        {"the pointer gone", Window(SDL_WINDOWEVENT_LEAVE), 0, "leave"},
        {"a new size", Window(SDL_WINDOWEVENT_SIZE_CHANGED, 700, 450), 0, "resize 700x450"},
        {"a close", Window(SDL_WINDOWEVENT_CLOSE), 0, "close"},
        {"the keyboard taken", Window(SDL_WINDOWEVENT_FOCUS_GAINED), 0, "focus in"},
        {"the keyboard lost", Window(SDL_WINDOWEVENT_FOCUS_LOST), 0, "focus out"},
        {"the window moved: nothing for the form", Window(SDL_WINDOWEVENT_MOVED, 10, 10), 0, "none"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        const std::optional<InputEvent> input = InputOf(row.event, kForm, row.modifiers);
        EXPECT_EQ(Text(input), row.expected);
        // Rows expecting "none" leave the optional empty, and it must not be dereferenced then.
        if (input) {
            EXPECT_EQ(input->form, kForm);
        }
    }
}

TEST(SdlInput, AnEventOfNoFormIsNoInput) {
    EXPECT_FALSE(InputOf(Motion(1, 1), nullptr, 0));
    // A quit event gives no input even with a valid form, so this check does not rest on the null
    // form tested above.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_FALSE(InputOf(quit, kForm, 0)) << "the display closes every form itself";
}
