// Double clicks recognised by the window system from the virtual clock and
// the double-click rectangle, and the capture's routing of pointer input.
#include <gtest/gtest.h>

#include <functional>

#include "input/HandProbe.h"
#include "platform/window/ThreadInput.h"

using duvo::window::InputInjector;
using duvo::window::test::Desk;
using duvo::window::test::HandProbe;
using duvo::window::test::WithoutCursorRequests;
using Lines = std::vector<std::string>;
using Button = InputInjector::Button;

// Both limits are inclusive: 500 ms still pairs and 501 does not, an offset of 2 pixels still
// pairs and 3 does not, in either direction from the first press.
TEST(DoubleClick, TwoLeftPressesWithinTheTimeAndTheRectangle) {
    struct Row {
        const char* note;
        std::uint64_t gap;  // ms between the first release and the second press
        int dx, dy;         // the second press's offset from the first
        const char* second;
    };
    const Row rows[] = {
        {"same place, no pause", 0, 0, 0, "LDbl"},
        {"500 ms later: still one", 500, 0, 0, "LDbl"},
        {"501 ms later: two presses", 501, 0, 0, "LDown"},

        {"2 pixels right", 0, 2, 0, "LDbl"},
        {"3 pixels right", 0, 3, 0, "LDown"},
        {"2 pixels left and up", 0, -2, -2, "LDbl"},
        {"3 pixels up", 0, 0, -3, "LDown"},
        {"3 pixels down, late", 600, 0, 3, "LDown"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        Desk desk;
        Lines log;
        HandProbe w("w", log);
        ASSERT_TRUE(w.CreateChild(&desk.form, CRect(0, 0, 60, 60)));
        InputInjector hands(desk.display, w);
        hands.Click(Button::Left, {20, 20});
        // The wait runs on the virtual clock, so the 500 and 501 ms cases are exact and the test
        // does not sleep.
        hands.Wait(row.gap);
        // An offset of -2, -2 puts the second press at (18, 18). The expected lines use this
        // point, since the message carries its own position and not that of the first press.
        const CPoint second(20 + row.dx, 20 + row.dy);
        hands.Click(Button::Left, second);
        desk.system.RunUntilIdle();
        const std::string where = std::to_string(second.x) + "," + std::to_string(second.y);
        // A recognised double click replaces the second LDown and does not come in addition to it,
        // so there are four lines either way, and each press has its LUp.
        EXPECT_EQ(WithoutCursorRequests(log),
                  (Lines{"w LDown 1 20,20", "w LUp 0 20,20", std::string("w ") + row.second + " 1 " + where,
                         "w LUp 0 " + where}));
    }
}

// No time passes between the presses in these cases and they stay within 2 pixels, so a pair can
// break only through what the case does.
TEST(DoubleClick, ThePairStartsOverAfterADoubleClickAndBreaksOnAnotherPress) {
    struct Row {
        const char* note;
        std::function<void(InputInjector&, InputInjector&)> act;
        Lines presses;  // the left press messages, in order
    };
    const Row rows[] = {
        {"a third press is a press again",
         [](InputInjector& h, InputInjector&) {
             h.DoubleClick({5, 5});
             // The double click used up both its presses. This one has nothing to pair with,
             // although it comes at once and at the same place.
             h.Click(Button::Left, {5, 5});
         },
         {"w LDown", "w LDbl", "w LDown"}},
        {"four presses are two double clicks",
         [](InputInjector& h, InputInjector&) {
             h.DoubleClick({5, 5});
             h.DoubleClick({5, 5});
         },
         {"w LDown", "w LDbl", "w LDown", "w LDbl"}},
        {"a right press between",
         [](InputInjector& h, InputInjector&) {
             h.Click(Button::Left, {5, 5});
             // The two left presses are alike in time and place, so only the right press between
             // them can make the second one an LDown.
             h.Click(Button::Right, {5, 5});
             h.Click(Button::Left, {5, 5});
         },
         {"w LDown", "w LDown"}},
        {"the second press on another window",
         [](InputInjector& h, InputInjector& other) {
             // Column 29 is the last of w and v starts at 30, so the two presses are one pixel
             // apart on the form. Distance would allow a pair; the change of window does not.
             h.Click(Button::Left, {29, 5});
             other.Click(Button::Left, {0, 5});
         },
         {"w LDown", "v LDown"}},
        {"moves between do not break it",
         [](InputInjector& h, InputInjector&) {
             h.Click(Button::Left, {5, 5});
             // (40, 40) is outside w and far outside the rectangle. Only the positions of the
             // presses count, and the second, at (6, 6), is one pixel from the first each way.
             h.Move({40, 40});
             h.Move({6, 6});
             h.Click(Button::Left, {6, 6});
         },
         {"w LDown", "w LDbl"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        Desk desk;
        Lines log;
        HandProbe w("w", log), v("v", log);
        ASSERT_TRUE(w.CreateChild(&desk.form, CRect(0, 0, 30, 30)));
        ASSERT_TRUE(v.CreateChild(&desk.form, CRect(30, 0, 60, 30)));
        // Each injector takes points in the client coordinates of its own window; both feed the
        // same display, so the presses form one sequence.
        InputInjector hands(desk.display, w), others(desk.display, v);
        row.act(hands, others);
        desk.system.RunUntilIdle();
        Lines presses;
        for (const std::string& line : log) {
            // Keeps the left presses only and cuts each line after the message name: "w LDown 1
            // 5,5" becomes "w LDown". The search for the blank starts at 2, past the one-letter
            // window name and its own blank.
            if (line.find(" LDown ") != std::string::npos || line.find(" LDbl ") != std::string::npos)
                presses.push_back(line.substr(0, line.find(' ', 2)));
        }
        EXPECT_EQ(presses, row.presses);
    }
}

TEST(Capture, PointerInputGoesToTheCapturingWindowWithoutCursorRequests) {
    Desk desk;
    Lines log;
    HandProbe a("a", log), b("b", log);
    ASSERT_TRUE(a.CreateChild(&desk.form, CRect(10, 10, 30, 30)));
    ASSERT_TRUE(b.CreateChild(&desk.form, CRect(50, 50, 90, 70)));
    // SetCapture returns the window that held the capture before, null when there was none.
    EXPECT_EQ(a.SetCapture(), nullptr);
    EXPECT_EQ(CWnd::GetCapture(), &a);
    // (60, 60) lies over b, but a holds the capture and gets the move as 60 - 10 = 50 on both
    // axes. The click at (2, 3) becomes (-8, -7): client coordinates may be negative here.
    desk.formHands.Move({60, 60});
    desk.formHands.Click(Button::Left, {2, 3});
    desk.system.RunUntilIdle();
    // The log is compared unfiltered on purpose, so that a cursor request during the capture would
    // fail the test.
    EXPECT_EQ(log, (Lines{"a Move 0 50,50", "a LDown 1 -8,-7", "a LUp 0 -8,-7"}))
        << "over b and left of a: a's client coordinates, no WM_SETCURSOR";

    log.clear();
    // Taking the capture from a tells a at once, naming the new holder. The line is checked
    // without running the queue, so the notice must not be posted.
    EXPECT_EQ(b.SetCapture(), &a);
    EXPECT_EQ(log, (Lines{"a CaptureChanged b"}));
    log.clear();
    EXPECT_TRUE(ReleaseCapture());
    EXPECT_EQ(log, (Lines{"b CaptureChanged none"}));
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    EXPECT_FALSE(ReleaseCapture()) << "nothing held it";

    log.clear();
    // With the capture released, the window under the pointer gets the input again, and cursor
    // requests may come with it, so the log is filtered from here on.
    desk.formHands.Move({15, 15});
    desk.system.RunUntilIdle();
    EXPECT_EQ(WithoutCursorRequests(log), (Lines{"a Move 0 5,5"}))
        << "released: the window under the pointer";
}

TEST(Capture, GoesWithTheWindowThatHoldsIt) {
    Desk desk;
    Lines log;
    HandProbe a("a", log), b("b", log);
    ASSERT_TRUE(a.CreateChild(&desk.form, CRect(0, 0, 20, 20)));
    ASSERT_TRUE(b.CreateChild(&desk.form, CRect(50, 50, 90, 70)));
    a.SetCapture();
    // Destroying the holder must clear the capture, or the next move would be sent to a window
    // that no longer exists.
    a.DestroyWindow();
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    desk.formHands.Move({60, 60});
    desk.system.RunUntilIdle();
    // The log has not been cleared since the start, so this also holds that a wrote no
    // CaptureChanged line when it was destroyed.
    EXPECT_EQ(WithoutCursorRequests(log), (Lines{"b Move 0 10,10"}));
    // The C++ object a outlives its window. The call must change nothing, which the next line
    // checks.
    EXPECT_EQ(a.SetCapture(), nullptr) << "a CWnd without a window takes nothing";
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
}
