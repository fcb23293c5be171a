// What the window system tells its display: the forms made, changed and
// destroyed, what waits to be painted, the parts of the raster to show once
// the queue is idle, and the pointer's shape when it changes.
#include <gtest/gtest.h>

#include "platform/window/Cursor.h"
#include "window/Probe.h"
#include "window/TellingDisplay.h"

using duvo::window::Form;
using duvo::window::InputEvent;
using duvo::window::WindowSystem;
using duvo::window::test::Logged;
using duvo::window::test::Probe;
using duvo::window::test::TellingDisplay;
using Lines = std::vector<std::string>;

namespace {

// The members are built in this order: the system needs the display and the form needs the system.
// They are destroyed in reverse, so the form closes while the system and the display it reports to
// still exist.
struct TellingDesk {
    explicit TellingDesk(int cx = 40, int cy = 30) : form(system, cx, cy) {}
    TellingDisplay display;
    WindowSystem system{display};
    Form form;
};

// A window that shows the horizontal double arrow whenever it is asked.
class SizingWindow : public CWnd {
protected:
    // It answers TRUE without calling the base class, so the double arrow is what remains set. It
    // sets the shape at each request, even when it already shows, which lets the cursor test check
    // that a repeated shape is not told twice.
    BOOL OnSetCursor(CWnd*, UINT, UINT) override {
        ::SetCursor(::LoadCursor(nullptr, IDC_SIZEWE));
        return TRUE;
    }
};

// The kind is left at InputEvent's default, which the cursor test relies on to act as a pointer
// move.
InputEvent MoveTo(HWND form, CPoint point) {
    InputEvent e;
    e.form = form;
    e.point = point;
    return e;
}

}  // namespace

TEST(DisplayNotices, EveryFormOpensChangesAndClosesOnTheDisplay) {
    TellingDisplay display;
    WindowSystem system(display);
    {
        // The inner block ends the form's life before the last check, so that "closed" can be read
        // while the display and the system are still there.
        Form form(system, 40, 30);
        EXPECT_EQ(display.told, (Lines{"opened"}));
        display.told.clear();

        // SWP_NOSIZE makes the zero width and height ignored, so the form stays 40x30; the next
        // call does the reverse with SWP_NOMOVE and keeps 5,6.
        form.SetWindowPos(nullptr, 5, 6, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        form.SetWindowPos(nullptr, 0, 0, 50, 20, SWP_NOMOVE | SWP_NOZORDER);
        form.ShowWindow(SW_HIDE);
        // Neither this second hide nor the move after it, to the place and size the form already
        // has, changes anything, so six calls give four lines.
        form.ShowWindow(SW_HIDE);
        form.SetWindowPos(nullptr, 5, 6, 50, 20, SWP_NOZORDER);
        form.ShowWindow(SW_SHOW);
        EXPECT_EQ(display.told, (Lines{"changed 5,6 40x30 shown", "changed 5,6 50x20 shown",
                                       "changed 5,6 50x20 hidden", "changed 5,6 50x20 shown"}))
            << "only what changes the form's window";

        display.told.clear();
        std::vector<Logged> log;
        Probe child("child", log);
        ASSERT_TRUE(child.CreateChild(&form, CRect(0, 0, 10, 10)));
        child.MoveWindow(2, 2, 5, 5);
        child.DestroyWindow();
        EXPECT_EQ(display.told, Lines{}) << "a child is the form's own business";
    }
    EXPECT_EQ(display.told, (Lines{"closed"}));
}

TEST(DisplayNotices, WhatWasDrawnIsPresentedOnceTheQueueIsIdle) {
    TellingDesk desk;
    std::vector<Logged> log;
    Probe child("child", log);
    child.paint = RGB(200, 0, 0);
    ASSERT_TRUE(child.CreateChild(&desk.form, CRect(10, 5, 30, 25)));
    desk.system.RunUntilIdle();
    EXPECT_EQ(desk.display.told, (Lines{"opened", "present 0,0,40,30"})) << "the first paint, shown at once";
    // (15, 10) on the form is (5, 5) in the child, whose corner is at (10, 5).
    EXPECT_EQ(desk.display.presentedPixels.GetColor(15, 10), RGB(200, 0, 0));

    desk.display.told.clear();
    desk.system.RunUntilIdle();
    EXPECT_EQ(desk.display.told, Lines{}) << "nothing drawn, nothing presented";

    // In the child, a and b join to (2, 2, 9, 12), which is (12, 7, 19, 17) on the form; with the
    // form's corner (0, 0, 3, 3) the union is (0, 0, 19, 17).
    const CRect a(2, 2, 6, 6), b(8, 10, 9, 12), corner(0, 0, 3, 3);
    child.InvalidateRect(&a);
    child.InvalidateRect(&b);
    desk.form.InvalidateRect(&corner);
    desk.system.RunUntilIdle();
    EXPECT_EQ(desk.display.told, (Lines{"present 0,0,19,17"}))
        << "one presentation of every paint of the pass: the union of the form's corner and the child's "
           "(2, 2) to (9, 12), at (10, 5) on the form";

    desk.display.told.clear();
    CDC* dc = child.GetDC();
    // Only 4 x 4 pixels are filled, yet the part presented below is the whole 20 x 20 child,
    // because the reach of the context counts and not what was drawn through it.
    dc->FillSolidRect(CRect(0, 0, 4, 4), RGB(0, 0, 200));
    child.ReleaseDC(dc);
    EXPECT_EQ(desk.display.told, Lines{}) << "presented when the queue is idle, not at each drawing";
    desk.system.RunUntilIdle();
    EXPECT_EQ(desk.display.told, (Lines{"present 10,5,30,25"}))
        << "a context drawn outside a paint: its reach";
    EXPECT_EQ(desk.display.presentedPixels.GetColor(11, 6), RGB(0, 0, 200));

    desk.display.told.clear();
    // The child now covers (30, 20, 60, 50), of which the 40 x 30 raster holds (30, 20, 40, 30).
    // Joined with the old place (10, 5, 30, 25) this gives (10, 5, 40, 30).
    child.MoveWindow(30, 20, 30, 30);
    desk.system.RunUntilIdle();
    ASSERT_FALSE(desk.display.told.empty());
    EXPECT_EQ(desk.display.told.back(), "present 10,5,40,30")
        << "what was uncovered and the child's part on the raster";
}

// The system's own listener hears of each presentation, after the display,
// with its form: whatever the display, a paint has reached the raster.
TEST(DisplayNotices, TheSystemsListenerHearsEachPresentationWithItsForm) {
    TellingDesk desk;
    // The listener writes into the display's own list, so one comparison checks both what was told
    // and who was told first.
    desk.system.OnPresented([&](HWND form) {
        desk.display.told.push_back(form == desk.form.GetSafeHwnd() ? "listener: the form" : "listener: ?");
    });
    std::vector<Logged> log;
    Probe child("child", log);
    ASSERT_TRUE(child.CreateChild(&desk.form, CRect(10, 5, 30, 25)));
    desk.system.RunUntilIdle();
    EXPECT_EQ(desk.display.told, (Lines{"opened", "present 0,0,40,30", "listener: the form"}));

    desk.display.told.clear();
    desk.system.RunUntilIdle();
    EXPECT_EQ(desk.display.told, Lines{}) << "nothing presented, nothing heard";

    desk.system.OnPresented(nullptr);
    child.Invalidate();
    desk.system.RunUntilIdle();
    EXPECT_EQ(desk.display.told, (Lines{"present 10,5,30,25"})) << "the listener removed";
}

TEST(DisplayNotices, EveryRequestForAPaintIsToldWithItsForm) {
    TellingDesk desk;
    std::vector<Logged> log;
    Probe child("child", log);
    ASSERT_TRUE(child.CreateChild(&desk.form, CRect(0, 0, 10, 10)));
    desk.system.RunUntilIdle();
    desk.display.told.clear();
    // Switched on only after the first paint, so that the requests made by creating the child do
    // not appear in the list.
    desk.display.tellInvalidations = true;

    child.Invalidate();
    EXPECT_EQ(desk.display.told, (Lines{"invalidated"}));
    child.ShowWindow(SW_HIDE);
    // Hiding the child uncovers a part of the form, which may itself ask for a paint; that is
    // cleared so the next check sees only the child's request.
    desk.display.told.clear();
    child.Invalidate();
    EXPECT_EQ(desk.display.told, Lines{}) << "a hidden window asks for nothing";
    const CRect outside(50, 50, 60, 60);
    desk.form.InvalidateRect(&outside);
    EXPECT_EQ(desk.display.told, Lines{}) << "nor a rectangle off the window";
}

TEST(DisplayNotices, TheCursorIsToldWhenItsShapeChanges) {
    // The sizing window takes the left half of the form, x below 50: the moves to 10 and 20 fall
    // on it, the one to 70 on the bare form.
    TellingDesk desk(100, 80);
    SizingWindow sizing;
    ASSERT_TRUE(sizing.Create(nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 80), &desk.form, 0));
    desk.system.RunUntilIdle();
    desk.display.told.clear();

    ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
    EXPECT_EQ(desk.display.told, Lines{}) << "the arrow shows until a shape is set";
    ::SetCursor(::LoadCursor(nullptr, IDC_SIZEALL));
    ::SetCursor(::LoadCursor(nullptr, IDC_SIZEALL));
    ::SetCursor(nullptr);
    ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
    // Four calls give three lines: the second IDC_SIZEALL changes nothing, while a null cursor
    // counts as a shape of its own.
    EXPECT_EQ(desk.display.told, (Lines{"cursor IDC_SIZEALL", "cursor none", "cursor IDC_ARROW"}));

    desk.display.told.clear();
    const HWND form = desk.form.GetSafeHwnd();
    // The arrow is showing at this point, so the first move changes the shape, the second sets the
    // same one again and the third brings the arrow back.
    desk.display.Inject(MoveTo(form, {10, 10}));
    desk.display.Inject(MoveTo(form, {20, 10}));
    desk.display.Inject(MoveTo(form, {70, 10}));
    desk.system.RunUntilIdle();
    EXPECT_EQ(desk.display.told, (Lines{"cursor IDC_SIZEWE", "cursor IDC_ARROW"}))
        << "as each window's cursor request sets it: the double arrow, kept, then the form's arrow";
}
