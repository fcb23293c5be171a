// The state the control keeps in its tooltip control and its scroll bar.
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <random>
#include <vector>

#include "platform/window/CScrollBar.h"
#include "platform/window/CToolTipCtrl.h"

TEST(CToolTipCtrl, ToolsAreFoundByOwnerAndId) {
    // Only the addresses of these ints matter: they stand as two distinct owners.
    int window = 0, otherWindow = 0;
    CToolTipCtrl tips;
    const CRect rect(1, 2, 3, 4);
    tips.AddTool(&window, "first", nullptr, 7);
    tips.AddTool(&otherWindow, "other window", &rect, 7);
    // Adding a duplicate owner and id appends a tool instead of replacing the first, so the count
    // reaches 3 and lookups give the earliest match.
    tips.AddTool(&window, "same id again", &rect, 7);

    ASSERT_EQ(tips.GetToolCount(), 3);
    const std::optional<CToolTipCtrl::Tool> tool = tips.FindTool(&window, 7);
    ASSERT_TRUE(tool);
    EXPECT_EQ(tool->text, "first");
    EXPECT_TRUE(tool->rect.IsRectNull());
    EXPECT_FALSE(tips.FindTool(&window, 8));

    const CRect moved(10, 20, 30, 40);
    tips.SetToolRect(&window, 7, &moved);
    EXPECT_EQ(tips.GetTools()[0].rect, moved);
    EXPECT_EQ(tips.GetTools()[1].rect, rect) << "another owner's tool with the same id";
    EXPECT_EQ(tips.GetTools()[2].rect, rect) << "the later tool with the same owner and id";

    // Only the first match goes, which uncovers the later duplicate. Deleting or moving an id that
    // no tool has changes nothing.
    tips.DelTool(&window, 7);
    ASSERT_EQ(tips.GetToolCount(), 2);
    EXPECT_EQ(tips.FindTool(&window, 7)->text, "same id again");
    tips.DelTool(&window, 99);
    tips.SetToolRect(&window, 99, &moved);
    EXPECT_EQ(tips.GetToolCount(), 2);
}

// Rectangles set through hints kept per tool land where the calls without a
// hint land, whatever was removed, packed away or added meanwhile: two
// controls given the same calls, one with hints, hold the same tools.
TEST(CToolTipCtrl, HintsReachTheToolTheLookupWouldReach) {
    int window = 0, otherWindow = 0;
    CToolTipCtrl withHints, without;
    // The slots are indexed by id alone, so both owners share them, and a tool's position can
    // shift after a removal. A hint can therefore be out of date or concern another owner's tool,
    // and the result must still match the plain lookup.
    std::vector<ToolHint> hints(40, kNoToolHint);  // one per id, as bars keep them
    // A fixed seed gives the same sequence of calls on each run, so a failing step can be
    // reproduced.
    std::mt19937 random(18);
    for (int step = 0; step < 4000; ++step) {
        const UINT id = random() % 40;
        const void* owner = random() % 8 == 0 ? &otherWindow : &window;
        // The step number is the left edge, so no two steps use the same rectangle and an update
        // that lands on the wrong tool shows in the final comparison.
        const CRect rect(step, 0, step + 5, 5);
        // Cases 2 and 3 both reach the default, so about half the steps set a rectangle. Adding
        // does not check for an existing id, so duplicates build up too.
        switch (random() % 4) {
            case 0:
                withHints.AddTool(owner, "tip", &rect, id);
                without.AddTool(owner, "tip", &rect, id);
                break;
            case 1:
                withHints.DelTool(owner, id);
                without.DelTool(owner, id);
                break;
            default:
                withHints.SetToolRect(owner, id, &rect, hints[id]);
                without.SetToolRect(owner, id, &rect);
                break;
        }
        // Stops at the first step where the counts part, before later steps blur the cause.
        ASSERT_EQ(withHints.GetToolCount(), without.GetToolCount()) << step;
    }
    const std::vector<CToolTipCtrl::Tool> a = withHints.GetTools(), b = without.GetTools();
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].owner, b[i].owner) << i;
        EXPECT_EQ(a[i].id, b[i].id) << i;
        EXPECT_EQ(a[i].rect, b[i].rect) << i;
    }
}

// Removing most tools packs the rest away; they keep their order, texts and
// rectangles, and are still found by owner and id.
TEST(CToolTipCtrl, RemovedToolsArePackedAwayKeepingTheOthers) {
    int window = 0;
    CToolTipCtrl tips;
    for (UINT id = 0; id < 300; ++id) {
        const CRect rect(static_cast<int>(id), 0, static_cast<int>(id) + 1, 1);
        tips.AddTool(&window, id % 2 ? "odd" : "even", &rect, id);
    }
    // Keeps the multiples of 10, that is 30 of 300 tools. Those ids are all even, so each survivor
    // has the text "even", and index 29 must hold id 290.
    for (UINT id = 0; id < 300; ++id)
        if (id % 10) tips.DelTool(&window, id);
    const std::vector<CToolTipCtrl::Tool> tools = tips.GetTools();
    ASSERT_EQ(tools.size(), 30u);
    for (size_t i = 0; i < tools.size(); ++i) {
        EXPECT_EQ(tools[i].id, 10 * i);
        EXPECT_EQ(tools[i].text, "even");
        EXPECT_EQ(tools[i].rect.left, static_cast<int>(10 * i));
    }
    ASSERT_TRUE(tips.FindTool(&window, 290));
    EXPECT_FALSE(tips.FindTool(&window, 291));
}

TEST(CToolTipCtrl, ActivationIsWhatWasLastSent) {
    CToolTipCtrl tips;
    EXPECT_TRUE(tips.IsActive());
    tips.Activate(FALSE);
    EXPECT_FALSE(tips.IsActive());
    // Any nonzero value activates, not just TRUE.
    tips.Activate(2);
    EXPECT_TRUE(tips.IsActive());
}

TEST(CScrollBar, PositionIsClampedIntoTheRange) {
    struct Row {
        const char* note;
        int min, max, pos;
        int expected;
    };
    // Only the position is clamped; the range is reported back as it was given. With 10 and 0,
    // position 15 becomes 10 while GetScrollRange still returns 10 and 0.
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
        // The range has to come first, because SetScrollPos clamps against the range in force. A
        // new bar for each row keeps one row's state out of the next.
        bar.SetScrollRange(row.min, row.max, FALSE);
        bar.SetScrollPos(row.pos);
        EXPECT_EQ(bar.GetScrollPos(), row.expected);
        // No row uses -1 as a bound, so a value that GetScrollRange failed to fill in would show.
        int min = -1, max = -1;
        bar.GetScrollRange(&min, &max);
        EXPECT_EQ(min, row.min);
        EXPECT_EQ(max, row.max);
    }
}

TEST(CScrollBar, NarrowingTheRangeMovesThePositionIn) {
    CScrollBar bar;
    bar.SetScrollRange(0, 20);
    // SetScrollPos returns the position it replaces: 0 on a new bar, then 15.
    EXPECT_EQ(bar.SetScrollPos(15), 0);
    EXPECT_EQ(bar.SetScrollPos(12), 15);
    // Setting the range clamps the stored position at once, from 12 to 5, with no further
    // SetScrollPos.
    bar.SetScrollRange(0, 5);
    EXPECT_EQ(bar.GetScrollPos(), 5);
}

// A new bar starts hidden, and ShowScrollBar without an argument shows it.
TEST(CScrollBar, VisibilityIsWhatWasLastShown) {
    CScrollBar bar;
    EXPECT_FALSE(bar.IsWindowVisible());
    bar.ShowScrollBar();
    EXPECT_TRUE(bar.IsWindowVisible());
    bar.ShowScrollBar(FALSE);
    EXPECT_FALSE(bar.IsWindowVisible());
}
