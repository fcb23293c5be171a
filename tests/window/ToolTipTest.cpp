// The tooltip control as a window: a hidden popup owned by its parent, its
// messages, and its tools with and without the window.
#include <gtest/gtest.h>

#include "platform/window/CToolTipCtrl.h"
#include "window/Probe.h"

using duvo::window::test::Desk;
using duvo::window::test::Logged;
using duvo::window::test::Probe;

// The tooltip is a popup whose GetParent gives its owner, although it is not a child inside it. It
// stays hidden even when created with WS_VISIBLE.
TEST(CToolTipCtrl, IsAHiddenPopupOwnedByItsParent) {
    Desk desk;
    std::vector<Logged> log;
    Probe owner("owner", log);
    ASSERT_TRUE(owner.CreateChild(&desk.form, CRect(10, 10, 20, 20)));
    CToolTipCtrl tips;
    ASSERT_TRUE(tips.Create(&owner, WS_VISIBLE));
    EXPECT_EQ(tips.GetParent(), &owner);
    EXPECT_TRUE(tips.GetStyle() & WS_POPUP);
    EXPECT_FALSE(tips.IsWindowVisible()) << "not shown, whatever the style asked";
    EXPECT_FALSE(tips.Create(&owner)) << "a second window";

    // A parent object without a window is refused just like a null parent.
    CToolTipCtrl orphan;
    CWnd noWindow;
    EXPECT_FALSE(orphan.Create(&noWindow));
    EXPECT_FALSE(orphan.Create(nullptr));

    // The owner takes the tooltip's window along, while the CToolTipCtrl object lives on with a
    // null handle.
    owner.DestroyWindow();
    EXPECT_EQ(tips.GetSafeHwnd(), nullptr) << "destroyed with its owner";
}

// Drives the control through SendMessage, with the window created first. TTM_ACTIVATE carries its
// on or off flag in wParam.
TEST(CToolTipCtrl, TakesItsMessages) {
    Desk desk;
    std::vector<Logged> log;
    Probe owner("owner", log);
    ASSERT_TRUE(owner.CreateChild(&desk.form, CRect(0, 0, 20, 20)));
    CToolTipCtrl tips;
    ASSERT_TRUE(tips.Create(&owner));
    const RECT bar{1, 2, 3, 4};
    tips.AddTool(&owner, "tip", &bar, 7);

    EXPECT_EQ(tips.SendMessage(TTM_ACTIVATE, FALSE), 0);
    EXPECT_FALSE(tips.IsActive());
    tips.SendMessage(TTM_ACTIVATE, TRUE);
    EXPECT_TRUE(tips.IsActive());
    tips.SendMessage(TTM_UPDATE);
    CRect update;
    EXPECT_FALSE(tips.GetUpdateRect(&update)) << "no tip shown: nothing to draw again";
    // The relayed message travels as a pointer in lParam. Its point (2, 3) lies inside the tool's
    // rectangle, which spans 1 to 3 across and 2 to 4 down; relaying it must leave the tool list
    // as it was.
    MSG move;
    move.hwnd = owner.GetSafeHwnd();
    move.message = WM_MOUSEMOVE;
    move.lParam = MAKELPARAM(2, 3);
    EXPECT_EQ(tips.SendMessage(TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&move)), 0);
    ASSERT_EQ(tips.GetToolCount(), 1);
    EXPECT_EQ(tips.FindTool(&owner, 7)->text, "tip");
}
