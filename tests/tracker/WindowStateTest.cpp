// The state the control keeps in its tooltip control and its scroll bar.
#include <gtest/gtest.h>

#include <climits>

#include "platform/window/CScrollBar.h"
#include "platform/window/CToolTipCtrl.h"

TEST(CToolTipCtrl, ToolsAreFoundByOwnerAndId) {
    int window = 0, otherWindow = 0;
    CToolTipCtrl tips;
    const CRect rect(1, 2, 3, 4);
    tips.AddTool(&window, "first", nullptr, 7);
    tips.AddTool(&otherWindow, "other window", &rect, 7);
    tips.AddTool(&window, "same id again", &rect, 7);

    ASSERT_EQ(tips.GetToolCount(), 3);
    const CToolTipCtrl::Tool* tool = tips.FindTool(&window, 7);
    ASSERT_TRUE(tool);
    EXPECT_EQ(tool->text, "first");
    EXPECT_TRUE(tool->rect.IsRectNull());
    EXPECT_FALSE(tips.FindTool(&window, 8));

    const CRect moved(10, 20, 30, 40);
    tips.SetToolRect(&window, 7, &moved);
    EXPECT_EQ(tips.GetTools()[0].rect, moved);
    EXPECT_EQ(tips.GetTools()[1].rect, rect) << "another owner's tool with the same id";
    EXPECT_EQ(tips.GetTools()[2].rect, rect) << "the later tool with the same owner and id";

    tips.DelTool(&window, 7);
    ASSERT_EQ(tips.GetToolCount(), 2);
    EXPECT_EQ(tips.FindTool(&window, 7)->text, "same id again");
    tips.DelTool(&window, 99);
    tips.SetToolRect(&window, 99, &moved);
    EXPECT_EQ(tips.GetToolCount(), 2);
}

TEST(CToolTipCtrl, ActivationIsWhatWasLastSent) {
    CToolTipCtrl tips;
    EXPECT_TRUE(tips.IsActive());
    tips.Activate(FALSE);
    EXPECT_FALSE(tips.IsActive());
    tips.Activate(2);
    EXPECT_TRUE(tips.IsActive());
}

TEST(CScrollBar, PositionIsClampedIntoTheRange) {
    struct Row {
        const char* note;
        int min, max, pos;
        int expected;
    };
    const Row rows[] = {
        {"inside", 0, 10, 4, 4},
        {"at the maximum", 0, 10, 10, 10},
        {"above the maximum", 0, 10, 11, 10},
        {"below the minimum", 2, 10, -5, 2},
        {"extreme", 0, 10, INT_MIN, 0},
        {"range given upside down", 10, 0, 15, 10},
        {"empty range", 0, 0, 3, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        CScrollBar bar;
        bar.SetScrollRange(row.min, row.max, FALSE);
        bar.SetScrollPos(row.pos);
        EXPECT_EQ(bar.GetScrollPos(), row.expected);
        int min = -1, max = -1;
        bar.GetScrollRange(&min, &max);
        EXPECT_EQ(min, row.min);
        EXPECT_EQ(max, row.max);
    }
}

TEST(CScrollBar, NarrowingTheRangeMovesThePositionIn) {
    CScrollBar bar;
    bar.SetScrollRange(0, 20);
    EXPECT_EQ(bar.SetScrollPos(15), 0);
    EXPECT_EQ(bar.SetScrollPos(12), 15);
    bar.SetScrollRange(0, 5);
    EXPECT_EQ(bar.GetScrollPos(), 5);
}

TEST(CScrollBar, VisibilityIsWhatWasLastShown) {
    CScrollBar bar;
    EXPECT_FALSE(bar.IsWindowVisible());
    bar.ShowScrollBar();
    EXPECT_TRUE(bar.IsWindowVisible());
    bar.ShowScrollBar(FALSE);
    EXPECT_FALSE(bar.IsWindowVisible());
}
