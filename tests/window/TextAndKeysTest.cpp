// A window's text and enabled state, and the characters keys type.
#include <gtest/gtest.h>

#include "platform/window/ThreadInput.h"
#include "platform/window/VirtualKeys.h"
#include "window/Probe.h"

using duvo::window::test::Desk;
using duvo::window::test::Logged;
using duvo::window::test::Probe;

// Follows the text through creation, two changes and a read without a window. The log must hold
// one WM_SETTEXT for each SetWindowText call and none for the name given at creation.
TEST(CWnd, KeepsItsTextAndTellsWhenItChanges) {
    Desk desk;
    std::vector<Logged> log;
    Probe a("a", log);
    ASSERT_TRUE(a.CreateChild(&desk.form, CRect(0, 0, 5, 5)));
    CString text;
    a.GetWindowText(text);
    EXPECT_EQ(text, "a") << "the name it was created with";
    a.SetWindowText("Fen\xEAtre");
    a.GetWindowText(text);
    EXPECT_EQ(text, "Fen\xEAtre");
    // The length counts characters of one byte each: \xEA is a single one, which makes 7.
    EXPECT_EQ(a.GetWindowTextLength(), 7);
    // A null pointer is accepted and clears the text; it still counts as a change and sends
    // WM_SETTEXT.
    a.SetWindowText(nullptr);
    EXPECT_EQ(a.GetWindowTextLength(), 0);
    EXPECT_EQ(duvo::window::test::Who(log, WM_SETTEXT), (std::vector<std::string>{"a", "a"}));
    CWnd none;
    // The string still holds the text read earlier, so this also shows that GetWindowText empties
    // it and does not leave it alone when there is no window.
    none.GetWindowText(text);
    EXPECT_EQ(text, "") << "no window, no text";
}

// EnableWindow returns whether the window was disabled before the call, not whether the call
// worked, so the first disabling gives FALSE and a repeated one TRUE.
TEST(CWnd, EnableWindowSetsTheDisabledStyleAndRedraws) {
    Desk desk;
    std::vector<Logged> log;
    Probe a("a", log);
    ASSERT_TRUE(a.CreateChild(&desk.form, CRect(0, 0, 5, 5)));
    // Runs the first paint, so that an update area found later can only come from EnableWindow.
    // The second run below serves the same purpose for the repeated call.
    desk.system.RunUntilIdle();
    EXPECT_TRUE(a.IsWindowEnabled());
    EXPECT_FALSE(a.EnableWindow(FALSE)) << "it was enabled";
    EXPECT_FALSE(a.IsWindowEnabled());
    EXPECT_TRUE(a.GetStyle() & WS_DISABLED);
    CRect update;
    EXPECT_TRUE(a.GetUpdateRect(&update)) << "its look changes";
    desk.system.RunUntilIdle();
    EXPECT_TRUE(a.EnableWindow(FALSE)) << "it was disabled";
    EXPECT_FALSE(a.GetUpdateRect(&update)) << "no change, no redraw";
    EXPECT_TRUE(a.EnableWindow(TRUE));
    EXPECT_TRUE(a.IsWindowEnabled());
    // The first argument names the styles to remove and the second those to add.
    EXPECT_TRUE(a.ModifyStyle(0, WS_TABSTOP));
    EXPECT_TRUE(a.GetStyle() & WS_TABSTOP);
    EXPECT_TRUE(a.ModifyStyle(WS_TABSTOP, 0));
    EXPECT_FALSE(a.GetStyle() & WS_TABSTOP);
}

// Each row sets the modifier keys, hands TranslateMessage a key message built by hand and collects
// the WM_CHAR messages that reach the window. A row with -1 expects both a FALSE result and no
// character: Ctrl, Alt, a release, or a key without a character.
TEST(TranslateMessage, PostsTheCharacterAKeyTypes) {
    struct Row {
        const char* note;
        UINT message, vk;
        bool shift, control, alt;
        int typed;  // -1: nothing
    };
    const Row rows[] = {
        {"a letter", WM_KEYDOWN, 'A', false, false, false, 'a'},
        {"a letter with Shift", WM_KEYDOWN, 'Q', true, false, false, 'Q'},
        {"a digit", WM_KEYDOWN, '7', false, false, false, '7'},
        {"a digit with Shift: its symbol", WM_KEYDOWN, '1', true, false, false, '!'},
        {"0 with Shift", WM_KEYDOWN, '0', true, false, false, ')'},
        {"the keypad", WM_KEYDOWN, 0x63, false, false, false, '3'},
        {"the space bar", WM_KEYDOWN, VK_SPACE, false, false, false, ' '},
        {"the slash of a path", WM_KEYDOWN, VK_OEM_2, false, false, false, '/'},
        {"the minus key with Shift", WM_KEYDOWN, VK_OEM_MINUS, true, false, false, '_'},
        {"the period", WM_KEYDOWN, VK_OEM_PERIOD, false, false, false, '.'},
        {"the backslash key", WM_KEYDOWN, VK_OEM_5, false, false, false, '\\'},
        {"a key that types nothing", WM_KEYDOWN, VK_DELETE, false, false, false, -1},
        {"with Ctrl", WM_KEYDOWN, 'A', false, true, false, -1},
        {"with Alt", WM_KEYDOWN, 'A', false, false, true, -1},
        {"a release", WM_KEYUP, 'A', false, false, false, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        Desk desk;
        std::vector<Logged> log;
        Probe a("a", log);
        ASSERT_TRUE(a.CreateChild(&desk.form, CRect(0, 0, 5, 5)));
        // Shift, Ctrl and Alt are not part of the message; they are read from the key table of the
        // window system's input, which has to be filled before the translation.
        auto& keys = desk.system.Input().keys;
        keys[VK_SHIFT] = row.shift;
        keys[VK_CONTROL] = row.control;
        keys[VK_MENU] = row.alt;
        MSG msg;
        msg.hwnd = a.GetSafeHwnd();
        msg.message = row.message;
        msg.wParam = row.vk;
        msg.lParam = 1;
        EXPECT_EQ(TranslateMessage(&msg) != FALSE, row.typed >= 0);
        // Clearing the log after the translation shows that the character is posted: one sent at
        // once would be wiped here, while a posted one arrives in RunUntilIdle.
        log.clear();
        desk.system.RunUntilIdle();
        std::vector<WPARAM> chars;
        // The run may deliver other messages as well, so WM_CHAR is picked out before comparing.
        for (const Logged& l : log)
            if (l.message == WM_CHAR) chars.push_back(l.wParam);
        EXPECT_EQ(chars, row.typed >= 0 ? std::vector<WPARAM>{static_cast<WPARAM>(row.typed)}
                                        : std::vector<WPARAM>{});
    }
    EXPECT_FALSE(TranslateMessage(nullptr));
}
