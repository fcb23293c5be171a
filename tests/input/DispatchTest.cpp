// Input through the message queue: each action reaches its handler with its
// typed arguments, the cursor request comes before every pointer message,
// keys go to the focus window with their repeat bits.
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "input/HandProbe.h"
#include "platform/window/Cursor.h"
#include "platform/window/ThreadInput.h"
#include "platform/window/VirtualKeys.h"

using duvo::window::InputInjector;
using duvo::window::kAlt;
using duvo::window::kControl;
using duvo::window::kShift;
using duvo::window::test::Desk;
using duvo::window::test::HandProbe;
using duvo::window::test::WithoutCursorRequests;
using Lines = std::vector<std::string>;
using Button = InputInjector::Button;

// Each log line is the window's name, the message, the MK_ flags and the point in the window's
// client coordinates. The flags add up: left 1, right 2, Shift 4, Ctrl 8, middle 16.
TEST(MessageDispatch, EachActionReachesItsHandlerWithItsArguments) {
    struct Row {
        const char* note;
        std::function<void(InputInjector&)> act;
        Lines expected;
    };
    const Row rows[] = {
        {"a move",
         [](InputInjector& h) {
             h.Move({5, 6});
         },
         {"w Move 0 5,6"}},
        {"left press and release",
         [](InputInjector& h) {
             h.Click(Button::Left, {5, 6});
         },
         {"w LDown 1 5,6", "w LUp 0 5,6"}},
        {"right press and release",
         [](InputInjector& h) {
             h.Click(Button::Right, {7, 2});
         },
         {"w RDown 2 7,2", "w RUp 0 7,2"}},
        {"middle press and release",
         [](InputInjector& h) {
             h.Click(Button::Middle, {0, 0});
         },
         {"w MDown 16 0,0", "w MUp 0 0,0"}},
        {"a move with the left button and Shift held",
         [](InputInjector& h) {
             h.Press(Button::Left, {1, 1});
             // Left held (1) and Shift (4) give the 5 in the expected line. The button stays down
             // from the press before, while the modifier is given with the action.
             h.Move({8, 9}, kShift);
         },
         {"w LDown 1 1,1", "w Move 5 8,9"}},
        {"both buttons and Ctrl",
         [](InputInjector& h) {
             h.Press(Button::Left, {1, 1});
             // 1 + 2 + 8 = 11: both buttons and Ctrl. The release after it names no modifier, so
             // only the right button's 2 is left.
             h.Press(Button::Right, {1, 1}, kControl);
             h.Release(Button::Left, {2, 1});
         },
         {"w LDown 1 1,1", "w RDown 11 1,1", "w LUp 2 2,1"}},
        {"Ctrl held by its key, Alt in no MK_ flag",
         [](InputInjector& h) {
             // The key itself leaves no line, since w has not been given the focus. Its effect
             // shows in the flags of the moves: 8 until the key goes up, then 0.
             h.KeyDown(VK_CONTROL);
             h.Move({3, 3}, kAlt);
             h.KeyUp(VK_CONTROL);
             h.Move({4, 3});
         },
         {"w Move 8 3,3", "w Move 0 4,3"}},
        {"the far corner of the window",
         [](InputInjector& h) {
             // The window is 50 x 40, from (10, 10) to (60, 50) with the right and bottom edges
             // excluded, so (49, 39) is its last pixel and x = 50 is already outside.
             h.Move({49, 39});
         },
         {"w Move 0 49,39"}},
        {"just outside: the form's",
         [](InputInjector& h) {
             h.Move({50, 39});
         },
         {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        Desk desk;
        Lines log;
        HandProbe w("w", log);
        // The child sits at (10, 10), not at the form's origin, so a point that is not translated
        // to client coordinates shows up in the log.
        ASSERT_TRUE(w.CreateChild(&desk.form, CRect(10, 10, 60, 50)));
        InputInjector hands(desk.display, w);
        // Whatever creating the window queued is dispatched first, so the action starts on an idle
        // queue.
        desk.system.RunUntilIdle();
        row.act(hands);
        desk.system.RunUntilIdle();
        EXPECT_EQ(WithoutCursorRequests(log), row.expected);
    }
}

TEST(MessageDispatch, FarPointsReachNoWindowAndOverflowNothing) {
    Desk desk;
    // An origin of (100, -100) makes plain int sums leave the range: INT_MAX + 100 on x, INT_MIN -
    // 100 on y.
    duvo::window::Form placed(desk.system, 60, 60, RGB(255, 255, 255), CPoint(100, -100));
    Lines log;
    HandProbe w("w", log);
    ASSERT_TRUE(w.CreateChild(&placed, CRect(5, 5, 50, 50)));
    // Without the capture these points lie over no part of w and it would get none of them.
    w.SetCapture();
    for (const CPoint p : {CPoint(INT_MAX, INT_MIN), CPoint(INT_MIN, INT_MAX)}) {
        // These events go straight to the display, past the injector, so the extreme values arrive
        // exactly as written. The injector's own conversion is tried by the move further down.
        duvo::window::InputEvent e;
        e.form = placed.GetSafeHwnd();
        e.point = p;
        desk.display.Inject(e);
    }
    InputInjector hands(desk.display, w);
    hands.Move({INT_MAX, INT_MAX});
    desk.system.RunUntilIdle();
    // Two injected events and one move. The count also leaves no room for cursor requests, which
    // are not sent while a window holds the capture.
    EXPECT_EQ(log.size(), 3u) << "the capturing window gets them, 16 bits of each coordinate";
}

TEST(MessageDispatch, KeysGoToTheFocusWindowWithTheirRepeatBits) {
    Desk desk;
    Lines log;
    HandProbe w("w", log), other("other", log);
    ASSERT_TRUE(w.CreateChild(&desk.form, CRect(0, 0, 10, 10)));
    ASSERT_TRUE(other.CreateChild(&desk.form, CRect(20, 0, 30, 10)));
    // The injector is aimed at other while w has the focus. Both write to one log, so a key sent
    // to the wrong window would appear there under its name.
    InputInjector hands(desk.display, other);  // where the pointer is does not matter
    w.SetFocus();
    hands.KeyPress(VK_DELETE);
    hands.KeyDown(VK_ESCAPE);
    // A second press without a release between is a repeat. Its flags are 16384 (bit 14, the key
    // was already down), and a release has 49152 (bits 14 and 15, was down and is going up). The
    // repeat count stays 1.
    hands.KeyDown(VK_ESCAPE);
    hands.KeyUp(VK_ESCAPE);
    desk.system.RunUntilIdle();
    EXPECT_EQ(log, (Lines{"w KeyDown 46 1 0", "w KeyUp 46 1 49152", "w KeyDown 27 1 0",
                          "w KeyDown 27 1 16384", "w KeyUp 27 1 49152"}));
}

TEST(MessageDispatch, KeyStateFollowsTheModifiersAndButtonsOfEachAction) {
    Desk desk;
    Lines log;
    HandProbe w("w", log);
    ASSERT_TRUE(w.CreateChild(&desk.form, CRect(0, 0, 50, 50)));
    InputInjector hands(desk.display, w);
    struct Seen {
        bool shift, control, alt, left;
        POINT pointer;
    };
    std::vector<Seen> seen;
    // The state is read inside the handler, because it must be the one that belongs to the message
    // being handled.
    w.onLeftDown = [&] {
        POINT p{};
        GetCursorPos(&p);
        seen.push_back({GetKeyState(VK_SHIFT) < 0, GetKeyState(VK_CONTROL) < 0, GetKeyState(VK_MENU) < 0,
                        GetKeyState(VK_LBUTTON) < 0, p});
    };
    hands.Press(Button::Left, {3, 4}, kShift | kAlt);
    hands.Release(Button::Left, {3, 4});
    // All the actions are injected before the queue is run, yet the first press must still see
    // Ctrl up. The second press names no modifier, so the Ctrl it sees comes from this key alone.
    hands.KeyDown(VK_CONTROL);
    hands.Press(Button::Left, {7, 8});
    desk.system.RunUntilIdle();
    // Stops the test before seen[0] and seen[1] are read if a press did not arrive.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_TRUE(seen[0].shift && seen[0].alt && seen[0].left && !seen[0].control);
    EXPECT_TRUE(!seen[1].shift && !seen[1].alt && seen[1].control);
    EXPECT_EQ(seen[1].pointer.x, 7);
    EXPECT_EQ(seen[1].pointer.y, 8);
    // Virtual key codes run from 0 to 255; the values just outside on either side read as not
    // pressed.
    EXPECT_EQ(GetKeyState(-1), 0);
    EXPECT_EQ(GetKeyState(256), 0);
}

// A SetCursor line gives the window that was asked, the window under the pointer, the hit-test
// code (1, the client area) and the mouse message that follows: 512 move, 513 left press, 514 left
// release.
TEST(CursorRequest, ComesBeforeEveryPointerMessageToTheWindowUnderThePointer) {
    Desk desk;
    Lines log;
    HandProbe w("w", log), child("c", log);
    ASSERT_TRUE(w.CreateChild(&desk.form, CRect(0, 0, 50, 50)));
    ASSERT_TRUE(child.CreateChild(&w, CRect(10, 10, 20, 20)));
    InputInjector hands(desk.display, w);
    hands.Move({2, 3});
    hands.Click(Button::Left, {2, 3});
    // (12, 13) in w is (2, 3) in the child, whose corner is at (10, 10).
    hands.Move({12, 13});
    desk.system.RunUntilIdle();
    EXPECT_EQ(log, (Lines{
                       "w SetCursor w 1 512",
                       "w Move 0 2,3",
                       "w SetCursor w 1 513",
                       "w LDown 1 2,3",
                       "w SetCursor w 1 514",
                       "w LUp 0 2,3",
                       // The child's default asks its parent first.
                       "c SetCursor c 1 512",
                       "w SetCursor c 1 512",
                       "c Move 0 2,3",
                   }));
    // Neither probe set a shape, so the default handling at the end of the chain showed the arrow.
    EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_ARROW));
}

TEST(CursorRequest, AParentThatSetsTheShapeKeepsItsChildsDefaultOut) {
    Desk desk;
    Lines log;
    HandProbe w("w", log), child("c", log);
    ASSERT_TRUE(w.CreateChild(&desk.form, CRect(0, 0, 50, 50)));
    ASSERT_TRUE(child.CreateChild(&w, CRect(10, 10, 20, 20)));
    InputInjector hands(desk.display, w);
    // The probe now answers TRUE to the request, which means the shape is settled. The child's
    // default asks its parent first and must stop at that answer.
    w.setCursor = TRUE;
    SetCursor(LoadCursor(nullptr, IDC_SIZEALL));
    hands.Move({12, 13});
    desk.system.RunUntilIdle();
    EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_SIZEALL)) << "the child's default did not show the arrow";
    log.clear();
    // The same path with the parent declining: the child's default goes on and replaces the
    // four-way arrow, which shows that the parent's answer made the difference above.
    w.setCursor = FALSE;
    hands.Move({12, 14});
    desk.system.RunUntilIdle();
    EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_ARROW));
}
