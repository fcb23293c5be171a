// The input that is no pointer move, press or key: the wheel as line scrolls
// of the window under the pointer, and what the user does to a form's
// window (resize it, close it, give it the keyboard and take it away); and a
// drag shown on the display while it runs.
#include <gtest/gtest.h>

#include "input/HandProbe.h"
#include "input/TrackerWindow.h"
#include "platform/window/ThreadInput.h"
#include "platform/window/VirtualKeys.h"
#include "window/TellingDisplay.h"

using duvo::window::Form;
using duvo::window::InputInjector;
using duvo::window::WindowSystem;
using duvo::window::test::Desk;
using duvo::window::test::HandProbe;
using duvo::window::test::PatternAt;
using duvo::window::test::TellingDisplay;
using duvo::window::test::TrackerWindow;
using duvo::window::test::WithoutCursorRequests;
using Lines = std::vector<std::string>;
using Button = InputInjector::Button;

namespace {

// n copies of line.
Lines Times(int n, const std::string& line) { return Lines(static_cast<size_t>(n), line); }

// A window of 60 x 80 at the form's corner carrying a vertical scroll bar on
// its right (43 to 60) and a horizontal one along its bottom (0 to 43, 63 to
// 80), and a second window beside it.
struct ScrollDesk {
    // Runs the system until idle and then clears the log, so that lines written while the windows
    // were being set up cannot mix with those a test expects.
    ScrollDesk() : w("w", log), other("other", log) {
        EXPECT_TRUE(w.CreateChild(&desk.form, CRect(0, 0, 60, 80)));
        EXPECT_TRUE(other.CreateChild(&desk.form, CRect(60, 0, 100, 80)));
        EXPECT_TRUE(vertical.Create(SBS_VERT | WS_CHILD | WS_VISIBLE, CRect(43, 0, 60, 80), &w, 1));
        EXPECT_TRUE(horizontal.Create(SBS_HORZ | WS_CHILD | WS_VISIBLE, CRect(0, 63, 43, 80), &w, 2));
        desk.system.RunUntilIdle();
        log.clear();
    }
    // The order of the members matters: the probes keep a reference to log, so log is declared
    // before them and destroyed after them, and the desk with its window system outlives the
    // windows made on it.
    Desk desk;
    Lines log;
    HandProbe w, other;
    CScrollBar vertical, horizontal;
    InputInjector hands{desk.display, desk.form};
};

}  // namespace

// Each notch is worth three line scrolls, so two notches towards the user give six lines. The sign
// chooses the direction: positive is up, negative down.
TEST(Wheel, EachNotchScrollsTheWindowUnderThePointerByThreeLines) {
    struct Row {
        const char* note;
        CPoint point;
        int notches;
        Lines expected;
    };
    // The first number is the scroll code, 0 for a line up and 1 for a line down, and the second
    // the position, 0 here. The ending means that the handler got a null bar pointer.
    const std::string up = "w VScroll 0 0 without its bar", down = "w VScroll 1 0 without its bar";
    // The points are in form coordinates and choose the target: x = 70 lies in the second window
    // (60 to 100), x = 50 in the vertical bar (43 to 60), y = 70 in the horizontal bar (63 to 80).
    // Over a bar the parent gets the scroll with the bar's pointer, so the ending is missing from
    // the line.
    const Row rows[] = {
        {"a notch away from the user: up", {10, 10}, 1, Times(3, up)},
        {"a notch towards: down", {10, 10}, -1, Times(3, down)},
        {"two notches at once", {10, 10}, -2, Times(6, down)},
        {"no notch", {10, 10}, 0, {}},
        {"over the window beside it", {70, 10}, 1, Times(3, "other VScroll 0 0 without its bar")},
        {"over a vertical scroll bar: its parent, with the bar, as its arrows do",
         {50, 10},
         -1,
         Times(3, "w VScroll 1 0")},
        {"over a horizontal one: a horizontal scroll", {10, 70}, 1, Times(3, "w HScroll 0 0")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        // A new desk for each row keeps the log to the lines of one turn.
        ScrollDesk d;
        d.hands.Wheel(row.point, row.notches);
        d.desk.system.RunUntilIdle();
        EXPECT_EQ(d.log, row.expected);
    }
}

TEST(Wheel, ScrollsNothingDuringACaptureAndHoldsAHostileTurnWithinBounds) {
    ScrollDesk d;
    // The capture belongs to the window on the right. The first turn is over the other window and
    // the second over the capturing window itself, and neither scrolls.
    d.other.SetCapture();
    d.hands.Wheel({10, 10}, 1);
    d.hands.Wheel({70, 10}, 1);
    d.desk.system.RunUntilIdle();
    EXPECT_EQ(d.log, Lines{}) << "a drag keeps the rows it started on";
    ReleaseCapture();

    d.log.clear();
    // INT_MIN has no positive counterpart in an int, so a count that is simply negated would
    // overflow. Each of the two turns is held to 100 notches of three lines, 300 lines, which
    // gives the 600 below: first the downward ones, then the upward ones.
    d.hands.Wheel({10, 10}, INT_MIN);
    d.hands.Wheel({10, 10}, INT_MAX);
    d.desk.system.RunUntilIdle();
    ASSERT_EQ(d.log.size(), 600u) << "a hundred notches at most each time";
    EXPECT_EQ(d.log.front(), "w VScroll 1 0 without its bar");
    EXPECT_EQ(d.log.back(), "w VScroll 0 0 without its bar");
}

TEST(FormWindow, AResizeGivesTheFormItsSizeAndTellsWhatCoversIt) {
    TellingDisplay display;
    WindowSystem system(display);
    Form form(system, 100, 80);
    Lines log;
    HandProbe w("w", log);
    ASSERT_TRUE(w.CreateChild(&form, CRect(0, 0, 100, 80)));
    std::vector<CSize> sizes;
    // Stands in for a container that fits its content to the form. The handler gets the new size
    // and moves the window, which is what the client rectangle is checked for later.
    form.SetResizeHandler([&](CSize size) {
        sizes.push_back(size);
        w.MoveWindow(0, 0, size.cx, size.cy);
    });
    InputInjector hands(display, form);
    system.RunUntilIdle();
    // Forgets what the first showing of the form told the display, so that the comparison below
    // holds the resize alone.
    display.told.clear();

    hands.ResizeForm(CSize(130, 90));
    system.RunUntilIdle();
    EXPECT_EQ(sizes, (std::vector<CSize>{CSize(130, 90)}));
    EXPECT_EQ(form.GetSurface().width(), 130);
    EXPECT_EQ(form.GetSurface().height(), 90);
    CRect client;
    w.GetClientRect(&client);
    EXPECT_EQ(client, CRect(0, 0, 130, 90)) << "the container laid it out again";
    EXPECT_EQ(display.told, (Lines{"changed 0,0 130x90 shown", "present 0,0,130,90"}))
        << "painted whole and presented at its new size";

    // The negative width becomes 0 while the valid height of 20 is kept; the handler is told the
    // corrected size.
    hands.ResizeForm(CSize(-5, 20));
    system.RunUntilIdle();
    EXPECT_EQ(sizes.back(), CSize(0, 20)) << "a negative side counts as none";
}

TEST(FormWindow, ACloseDestroysTheFormUnlessItsHandlerKeepsIt) {
    class Keeper : public Form {
    public:
        using Form::Form;
        int closes = 0;

    protected:
        // Does not call the base class, and that is what keeps the form: the default close
        // destroys it, as the first half of the test shows.
        void OnClose() override { ++closes; }
    };

    Desk desk;
    Lines log;
    HandProbe w("w", log);
    ASSERT_TRUE(w.CreateChild(&desk.form, CRect(0, 0, 10, 10)));
    desk.formHands.CloseForm();
    desk.system.RunUntilIdle();
    EXPECT_EQ(desk.form.GetSafeHwnd(), nullptr);
    EXPECT_EQ(w.GetSafeHwnd(), nullptr) << "with everything on it";

    // Made on the same window system after its first form is gone, so the system must go on
    // serving other forms.
    Keeper keeper(desk.system, 50, 50);
    InputInjector hands(desk.display, keeper);
    hands.CloseForm();
    desk.system.RunUntilIdle();
    EXPECT_EQ(keeper.closes, 1);
    EXPECT_NE(keeper.GetSafeHwnd(), nullptr);
}

TEST(FormWindow, LosingTheKeyboardReleasesEverythingHeld) {
    Desk desk;
    Lines log;
    HandProbe w("w", log);
    ASSERT_TRUE(w.CreateChild(&desk.form, CRect(0, 0, 50, 50)));
    // Takes the capture during the press, so that losing the keyboard has a key, a button and a
    // capture to let go of.
    w.onLeftDown = [&] { w.SetCapture(); };
    w.SetFocus();
    InputInjector hands(desk.display, w);
    hands.KeyDown(VK_SHIFT);
    hands.Press(Button::Left, {5, 5});
    desk.system.RunUntilIdle();
    // A negative key state means that the key is down. These two checks make sure that there is
    // something to release before the focus goes.
    ASSERT_LT(GetKeyState(VK_SHIFT), 0);
    ASSERT_EQ(CWnd::GetCapture(), &w);

    log.clear();
    hands.FocusOut();
    desk.system.RunUntilIdle();
    EXPECT_EQ(GetKeyState(VK_SHIFT), 0);
    EXPECT_EQ(GetKeyState(VK_LBUTTON), 0);
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    // The capture's loss is the single line: the held key and button are let go in the key state
    // without a KeyUp or LUp being sent to the window.
    EXPECT_EQ(log, (Lines{"w CaptureChanged none"}));

    log.clear();
    // The real releases come late, after the state was already cleared, and still reach the window
    // as ordinary messages.
    hands.KeyUp(VK_SHIFT);
    hands.Release(Button::Left, {5, 5});
    hands.Click(Button::Left, {5, 5});
    desk.system.RunUntilIdle();
    EXPECT_EQ(WithoutCursorRequests(log),
              (Lines{"w KeyUp 16 1 49152", "w LUp 0 5,5", "w LDown 1 5,5", "w LUp 0 5,5"}))
        << "the press before the keyboard went begins no double click";
}

TEST(FormWindow, TakingTheKeyboardBringsBackTheFocusTheFormHad) {
    Desk desk;
    Lines log;
    HandProbe a("a", log), b("b", log), elsewhere("elsewhere", log);
    ASSERT_TRUE(a.CreateChild(&desk.form, CRect(0, 0, 10, 10)));
    ASSERT_TRUE(b.CreateChild(&desk.form, CRect(10, 0, 20, 10)));
    // A second form on the same window system, so that the focus can leave the first form without
    // leaving the system.
    Form second(desk.system, 30, 30);
    ASSERT_TRUE(elsewhere.CreateChild(&second, CRect(0, 0, 10, 10)));

    a.SetFocus();
    elsewhere.SetFocus();
    desk.formHands.FocusIn();
    desk.system.RunUntilIdle();
    EXPECT_EQ(CWnd::GetFocus(), &a);

    b.SetFocus();
    desk.formHands.FocusIn();
    desk.system.RunUntilIdle();
    EXPECT_EQ(CWnd::GetFocus(), &b) << "the focus already on the form stays where it is";

    // Destroys the window that the form would give the focus back to. The first window is still on
    // the form, but it is not chosen in its place.
    b.DestroyWindow();
    elsewhere.SetFocus();
    desk.formHands.FocusIn();
    desk.system.RunUntilIdle();
    EXPECT_EQ(CWnd::GetFocus(), &elsewhere) << "the window that had it is gone: nothing to bring back";
}

TEST(FormWindow, ADragIsPresentedWhileItRuns) {
    TellingDisplay display;
    WindowSystem system(display);
    Form form(system, 100, 80);
    CRect start(40, 30, 60, 50);
    CRectTracker tracker(&start, CRectTracker::dottedLine);
    Lines log;
    TrackerWindow window(tracker, log);
    ASSERT_TRUE(window.CreateChild(&form, CRect(0, 0, 100, 80)));
    system.RunUntilIdle();
    InputInjector hands(display, window);

    // On a pixel of the outline the presented raster differs from the
    // painted pattern. The rectangle (40, 30, 60, 50) has its outline's top
    // edge on y = 29 from x = 39.
    const auto outlineShownAt = [&](int x, int y) {
        return display.presentedPixels.GetColor(x, y) != PatternAt(x, y);
    };
    std::vector<bool> shown;
    // Each late action looks at the presented pixels first and then injects the next input, so it
    // sees the result of the step before it.
    display.lateActions.push_back([&] {
        shown.push_back(outlineShownAt(45, 29));
        hands.Move({55, 40});
    });
    display.lateActions.push_back([&] {
        shown.push_back(outlineShownAt(45, 29));
        hands.Move({70, 40});
    });
    display.lateActions.push_back([&] {
        shown.push_back(outlineShownAt(45, 29));
        // The pointer went from 50 to 70, so the rectangle is now 60 to 80 and its outline begins
        // at x = 59: 61 lies on it and 45 no longer does. After the step to 55 it began at 44,
        // which put 45 on it.
        shown.push_back(outlineShownAt(61, 29));
        hands.Release(Button::Left, {70, 40});
    });
    // The press is inside the rectangle, so the drag moves it whole. The move to the same point
    // shifts nothing, and no outline is shown yet.
    hands.Press(Button::Left, {50, 40});
    hands.Move({50, 40});
    system.RunUntilIdle();
    EXPECT_EQ(window.results, (std::vector<BOOL>{TRUE}));
    EXPECT_EQ(shown, (std::vector<bool>{false, true, false, true}))
        << "nothing before the first step, then the outline five pixels on, then at its new place alone";
}
