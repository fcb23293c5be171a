// Windows on a form: creation and its messages, destruction of whole trees,
// stale handles, position, size and coordinates.
#include <gtest/gtest.h>

#include "window/Probe.h"

using duvo::window::test::Desk;
using duvo::window::test::Logged;
using duvo::window::test::Probe;
using duvo::window::test::Who;

// Creation sends exactly two messages, WM_CREATE first and then WM_SIZE with the client size
// packed in lParam: 15 - 5 = 10 wide and 10 - 6 = 4 high. The new window then waits for a paint of
// its whole client area, background included.
TEST(CWnd, CreateSendsCreateThenSizeAndShowsTheWindowWaitingForAPaint) {
    Desk desk;
    std::vector<Logged> log;
    Probe child("child", log);
    ASSERT_TRUE(child.CreateChild(&desk.form, CRect(5, 6, 15, 10), WS_CHILD | WS_VISIBLE, 42));
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].message, WM_CREATE);
    EXPECT_EQ(log[1].message, WM_SIZE);
    EXPECT_EQ(log[1].lParam, MAKELPARAM(10, 4));
    EXPECT_EQ(child.GetDlgCtrlID(), 42);
    EXPECT_EQ(child.GetParent(), &desk.form);
    EXPECT_EQ(CWnd::FromHandle(child.GetSafeHwnd()), &child);
    CRect update;
    EXPECT_TRUE(child.GetUpdateRect(&update));
    EXPECT_EQ(update, CRect(0, 0, 10, 4));
    EXPECT_TRUE(child.GetUpdateErase());
}

// A failed creation must return FALSE and leave the CWnd's handle as it was before the attempt.
TEST(CWnd, CreateFails) {
    struct Row {
        const char* note;
        bool parentHasWindow;
        bool createTwice;
        int onCreate;
    };
    const Row rows[] = {
        {"the parent has no window", false, false, 0},
        {"the CWnd holds a window already", true, true, 0},
        {"OnCreate refuses", true, false, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        Desk desk;
        std::vector<Logged> log;
        CWnd noWindow;
        Probe child("child", log);
        // This is the answer the probe gives to WM_CREATE; -1 refuses the window.
        child.create = row.onCreate;
        CWnd* parent = row.parentHasWindow ? static_cast<CWnd*>(&desk.form) : &noWindow;
        if (row.createTwice) {
            ASSERT_TRUE(child.CreateChild(parent, CRect(0, 0, 5, 5)));
        }
        // The handle is null here except in the row that creates twice, where it belongs to the
        // first window, which must survive the second attempt.
        const HWND before = child.GetSafeHwnd();
        EXPECT_FALSE(child.CreateChild(parent, CRect(0, 0, 5, 5)));
        EXPECT_EQ(child.GetSafeHwnd(), before);
        // The refusal comes after the window exists, so it is torn down with a WM_DESTROY;
        // creation stops before WM_SIZE would be sent.
        if (row.onCreate == -1) {
            EXPECT_EQ(Who(log, WM_DESTROY).size(), 1u) << "a refused window is destroyed again";
            EXPECT_TRUE(Who(log, WM_SIZE).empty());
        }
    }
}

// The form holds a and other; a holds b, and b has the child c and owns popup. Destroying a must
// reach b, c and popup, each told after its parent or owner, and must leave other alone.
TEST(CWnd, DestroyWindowReachesTheWholeTreeParentsFirstAndClearsTheHandles) {
    Desk desk;
    std::vector<Logged> log;
    Probe a("a", log), b("b", log), c("c", log), popup("popup", log), other("other", log);
    ASSERT_TRUE(a.CreateChild(&desk.form, CRect(0, 0, 30, 20)));
    ASSERT_TRUE(b.CreateChild(&a, CRect(0, 0, 10, 10)));
    ASSERT_TRUE(c.CreateChild(&b, CRect(0, 0, 5, 5)));
    ASSERT_TRUE(popup.CreateChild(&b, CRect(0, 0, 5, 5), WS_POPUP));
    ASSERT_TRUE(other.CreateChild(&desk.form, CRect(30, 0, 40, 10)));
    // The handle is copied now because destruction clears the one in c; the copy must then no
    // longer lead to a window.
    const HWND stale = c.GetSafeHwnd();
    log.clear();

    EXPECT_TRUE(a.DestroyWindow());
    EXPECT_EQ(Who(log, WM_DESTROY), (std::vector<std::string>{"a", "b", "c", "popup"}))
        << "the popup goes with its owner";
    for (CWnd* w :
         {static_cast<CWnd*>(&a), static_cast<CWnd*>(&b), static_cast<CWnd*>(&c), static_cast<CWnd*>(&popup)})
        EXPECT_EQ(w->GetSafeHwnd(), nullptr);
    EXPECT_EQ(CWnd::FromHandle(stale), nullptr);
    EXPECT_TRUE(other.GetSafeHwnd()) << "a sibling stays";
    // Calls on a CWnd whose window is gone fail quietly: destroying and posting return FALSE, and
    // sending returns 0.
    EXPECT_FALSE(a.DestroyWindow());
    EXPECT_EQ(c.SendMessage(WM_USER), 0);
    EXPECT_FALSE(c.PostMessage(WM_USER));
}

// The inner block ends the probe's life while its window still exists, so the destructor has to
// destroy that window. The handle is copied out for the check afterwards.
TEST(CWnd, ADestroyedCWndTakesItsWindowAlongAndItsParentRepaintsThere) {
    Desk desk;
    // Clears the form's own first update area. Otherwise the rectangle read at the end would cover
    // more than the 5 x 5 pixels the child uncovered.
    desk.form.PaintNow();
    std::vector<Logged> log;
    HWND gone = nullptr;
    {
        Probe child("child", log);
        ASSERT_TRUE(child.CreateChild(&desk.form, CRect(5, 5, 10, 10)));
        gone = child.GetSafeHwnd();
    }
    EXPECT_EQ(CWnd::FromHandle(gone), nullptr);
    CRect update;
    ASSERT_TRUE(desk.form.GetUpdateRect(&update));
    EXPECT_EQ(update, CRect(5, 5, 10, 10));
}

// Offsets add up through the parents: the form is at (100, 200), outer at (10, 5) within it and
// inner at (2, 3) within outer, so inner starts at (112, 208) on the screen. Its point (1, 1) is
// (113, 209) there, and outer, which starts at (110, 205), sees it as (3, 4).
TEST(CWnd, PositionSizeAndCoordinates) {
    duvo::window::HeadlessDisplay display;
    duvo::window::WindowSystem system(display);
    duvo::window::Form form(system, 40, 30, RGB(255, 255, 255), CPoint(100, 200));
    std::vector<Logged> log;
    Probe outer("outer", log), inner("inner", log);
    ASSERT_TRUE(outer.CreateChild(&form, CRect(10, 5, 30, 25)));
    ASSERT_TRUE(inner.CreateChild(&outer, CRect(2, 3, 8, 9)));

    CRect r;
    inner.GetClientRect(&r);
    EXPECT_EQ(r, CRect(0, 0, 6, 6));
    inner.GetWindowRect(&r);
    EXPECT_EQ(r, CRect(112, 208, 118, 214));
    CPoint p(1, 1);
    inner.ClientToScreen(&p);
    EXPECT_EQ(p, CPoint(113, 209));
    outer.ScreenToClient(&p);
    EXPECT_EQ(p, CPoint(3, 4));

    struct Row {
        const char* note;
        int x, y, cx, cy;
        UINT flags;
        CRect screen;  // GetWindowRect after
        bool wmSize;
    };
    // The rows build on each other, as they move the same window, so their order matters. The
    // values 99 stand where a flag makes SetWindowPos ignore them. Positions are relative to
    // outer: x = 20 lands at 110 + 20 = 130. The fourth row repeats the third and must send no
    // WM_SIZE, because the size stays the same; negative sizes become 0.
    const Row rows[] = {
        {"move only", 20, 21, 99, 99, SWP_NOSIZE | SWP_NOZORDER, CRect(130, 226, 136, 232), false},
        {"size only", 99, 99, 4, 2, SWP_NOMOVE | SWP_NOZORDER, CRect(130, 226, 134, 228), true},
        {"both", 0, 0, 3, 3, SWP_NOZORDER, CRect(110, 205, 113, 208), true},
        {"the same again", 0, 0, 3, 3, SWP_NOZORDER, CRect(110, 205, 113, 208), false},
        {"a negative size is none", 0, 0, -5, -1, SWP_NOZORDER, CRect(110, 205, 110, 205), true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        // Drops the messages of creation and of earlier rows, so the count below belongs to this
        // call alone.
        log.clear();
        EXPECT_TRUE(inner.SetWindowPos(nullptr, row.x, row.y, row.cx, row.cy, row.flags));
        inner.GetWindowRect(&r);
        EXPECT_EQ(r, row.screen);
        EXPECT_EQ(Who(log, WM_SIZE).size(), row.wmSize ? 1u : 0u);
    }
}

// IsWindowVisible needs WS_VISIBLE on the window and on its ancestors. Hiding outer therefore
// hides inner without touching inner's own style, and showing outer brings inner back with no call
// on inner. ShowWindow returns the earlier visibility, hence FALSE for the SW_SHOW.
TEST(CWnd, VisibilityFollowsShowWindowAndTheAncestors) {
    Desk desk;
    std::vector<Logged> log;
    Probe outer("outer", log), inner("inner", log);
    ASSERT_TRUE(outer.CreateChild(&desk.form, CRect(0, 0, 20, 20)));
    ASSERT_TRUE(inner.CreateChild(&outer, CRect(0, 0, 5, 5)));
    EXPECT_TRUE(inner.IsWindowVisible());
    EXPECT_TRUE(outer.ShowWindow(SW_HIDE)) << "it was visible";
    EXPECT_FALSE(inner.IsWindowVisible()) << "hidden with its parent";
    EXPECT_TRUE(inner.GetStyle() & WS_VISIBLE);
    EXPECT_FALSE(outer.ShowWindow(SW_SHOW));
    EXPECT_TRUE(inner.IsWindowVisible());
    // SWP_HIDEWINDOW hides inner itself this time; the zeros are ignored because of SWP_NOMOVE and
    // SWP_NOSIZE.
    EXPECT_TRUE(inner.SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_HIDEWINDOW));
    EXPECT_FALSE(inner.IsWindowVisible());
}
