// The screen's keys as virtual keys, and its modifier state as the three
// modifier flags.
#include <gtest/gtest.h>

#include "platform/sdl/SdlKeys.h"
#include "platform/window/VirtualKeys.h"

using duvo::sdl::ModifiersOf;
using duvo::sdl::VirtualKeyOf;

TEST(SdlKeys, EachKeyTheHandlersKnowHasItsVirtualKey) {
    struct Row {
        const char* note;
        SDL_Keycode key;
        // nullopt means that the key must give no virtual key, which differs from giving one of
        // value 0.
        std::optional<UINT> vk;
    };
    // SDL's keycode for a letter is its lower-case character, so SDLK_a (97) must become 'A' (65).
    // Function keys are numbered without gaps, hence VK_F1 + 11 for F12. 0xE9 would fit in a
    // virtual key's byte range, so its row shows that character codes are not simply passed
    // through. The Shift, Ctrl and Alt rows each take one side's key and expect the virtual key
    // common to both sides.
    const Row rows[] = {
        {"a letter: its capital", SDLK_a, 'A'},
        {"the last letter", SDLK_z, 'Z'},
        {"a digit", SDLK_0, '0'},
        {"the last digit", SDLK_9, '9'},
        {"F1", SDLK_F1, VK_F1},
        {"F12", SDLK_F12, VK_F1 + 11},

        {"Delete", SDLK_DELETE, VK_DELETE},
        {"Escape", SDLK_ESCAPE, VK_ESCAPE},
        {"Enter", SDLK_RETURN, VK_RETURN},
        {"the keypad's Enter", SDLK_KP_ENTER, VK_RETURN},
        {"Tab", SDLK_TAB, VK_TAB},
        {"Backspace", SDLK_BACKSPACE, VK_BACK},
        {"Space", SDLK_SPACE, VK_SPACE},
        {"Page Up", SDLK_PAGEUP, VK_PRIOR},
        {"Page Down", SDLK_PAGEDOWN, VK_NEXT},
        {"Home", SDLK_HOME, VK_HOME},
        {"End", SDLK_END, VK_END},
        {"Insert", SDLK_INSERT, VK_INSERT},
        {"left", SDLK_LEFT, VK_LEFT},
        {"up", SDLK_UP, VK_UP},
        {"right", SDLK_RIGHT, VK_RIGHT},
        {"down", SDLK_DOWN, VK_DOWN},
        {"the slash", SDLK_SLASH, VK_OEM_2},
        {"the period", SDLK_PERIOD, VK_OEM_PERIOD},
        {"the minus key", SDLK_MINUS, VK_OEM_MINUS},
        {"the quote", SDLK_QUOTE, VK_OEM_7},

        {"either Shift", SDLK_RSHIFT, VK_SHIFT},
        {"either Ctrl", SDLK_LCTRL, VK_CONTROL},
        {"either Alt", SDLK_RALT, VK_MENU},

        {"a key without a name here", SDLK_CAPSLOCK, std::nullopt},
        {"a letter of another alphabet", static_cast<SDL_Keycode>(0xE9), std::nullopt},
        {"no key", SDLK_UNKNOWN, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        EXPECT_EQ(VirtualKeyOf(row.key), row.vk);
    }
}

TEST(SdlKeys, EitherKeyOfAModifierCounts) {
    // Right Shift and left Alt are mixed with Num Lock: each side's bit must count by itself, and
    // the lock bit must neither set Ctrl nor disturb the other two.
    const auto m = ModifiersOf(KMOD_RSHIFT | KMOD_LALT | KMOD_NUM);
    EXPECT_TRUE(m.shift);
    EXPECT_FALSE(m.control);
    EXPECT_TRUE(m.alt);
    EXPECT_TRUE(ModifiersOf(KMOD_RCTRL).control);
    // Only lock bits are set here, so the state is not zero and yet all three flags must stay
    // false.
    const auto none = ModifiersOf(KMOD_CAPS | KMOD_NUM);
    EXPECT_FALSE(none.shift || none.control || none.alt) << "the lock keys are no modifiers";
}
