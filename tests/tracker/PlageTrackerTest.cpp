/*
 * Checks how a bar's tracker turns a raw drag rectangle into one that fits the day columns and
 * item rows. The layout reaches the tracker through module globals, which the fixture sets before
 * each of its tests and single cases then change. The table tests pass a handle and a rectangle to
 * Adjusted and compare the result; the last two tests use no layout.
 */
#include "model/PlageTracker.h"

#include <gtest/gtest.h>

#include <climits>

#include "model/ModuleValues.h"

namespace {

// The layout of the examples: W = 30, X0 = 100, N = 20 (XMAX = 701), Y0 = 50,
// H = 20; S is the rectangle of the bar when its drag was armed.
class PlageTrackerAdjust : public ::testing::Test {
protected:
    // These globals outlive a test, so they are all set again here; values left by the creation or
    // overflow test would otherwise change the next result.
    void SetUp() override {
        g_nLargeurJour = 30;
        g_nLargeurMarge = 100;
        // XMAX is X0 + N * W + 1 = 100 + 600 + 1 = 701, one pixel past the last column line.
        g_nNbJoursVisibles = 20;
        g_nHauteurEntete = 50;
        g_nHauteurItem = 20;
        g_bDeplacementY = FALSE;
        g_bCreation = false;
        g_nXCreation = 0;
        g_rectPlage = CRect(100, 70, 160, 90);
    }

    static CRect Adjusted(int handle, CRect rect) {
        CPlageTracker tracker(&rect, CRectTracker::solidLine);
        tracker.AdjustRect(handle, &tracker.m_rect);
        return tracker.m_rect;
    }
};

struct AdjustRow {
    const char* note;
    // A CRectTracker hit code: 5 is the right edge, 7 the left, 8 the middle, -1 nothing.
    int handle;
    BOOL moveRows;
    CRect before;
    CRect after;
};

}  // namespace

// A stretch keeps the opposite edge and at least one column. Right edge 110 would snap to 100, the
// bar's own left edge, and so becomes 130; left edge 236 would snap to 250, one pixel short of the
// right edge 251, and so becomes 221.
TEST_F(PlageTrackerAdjust, SnapsMovesAndStretchesToColumnsAndRows) {
    // Moves snap to the nearest line, and a half goes up. Left 214 is 114 from X0, 3 columns and
    // 24 over, hence 100 + 4 * 30 = 220. The remainder stays positive left of the grid: 81 is -19
    // from X0, one column back plus 11, hence 70. Rows follow the same rule: top 80 is 30 from Y0,
    // one row plus 10, hence 90.
    const AdjustRow rows[] = {
        {"move: left 214 snaps up to 220 (r = 24)", 8, FALSE, {214, 75, 274, 95}, {220, 70, 280, 90}},
        {"move: left 204 snaps down to 190 (r = 14)", 8, FALSE, {204, 75, 264, 95}, {190, 70, 250, 90}},
        {"move: half a column snaps up", 8, FALSE, {115, 70, 175, 90}, {130, 70, 190, 90}},
        {"move keeps the width, here 59", 8, FALSE, {214, 71, 273, 91}, {220, 70, 279, 90}},
        {"move, rows fixed: the vertical extent is S's", 8, FALSE, {220, 300, 280, 320}, {220, 70, 280, 90}},
        {"move, rows free: top 79 gives the row 70..90", 8, TRUE, {220, 79, 280, 99}, {220, 70, 280, 90}},
        {"move, rows free: top 80 gives the row 90..110", 8, TRUE, {220, 80, 280, 105}, {220, 90, 280, 110}},
        {"move, rows free: top 41 (offset -9) gives 50..70", 8, TRUE, {220, 41, 280, 61}, {220, 50, 280, 70}},
        {"move left of the grid: left 81 snaps to 70", 8, FALSE, {81, 75, 141, 95}, {70, 70, 130, 90}},
        {"move left of the grid: left 90 snaps to 100", 8, FALSE, {90, 75, 150, 95}, {100, 70, 160, 90}},
        {"move past XMAX: no horizontal limit", 8, FALSE, {800, 70, 860, 90}, {790, 70, 850, 90}},

        {"right edge 135: r = 5 gives one column, 130", 5, FALSE, {100, 75, 135, 95}, {100, 75, 130, 95}},
        {"right edge 146 gives 160", 5, FALSE, {100, 75, 146, 95}, {100, 75, 160, 95}},
        {"right edge 110, less than half a column: left + W",
         5,
         FALSE,
         {100, 75, 110, 95},
         {100, 75, 130, 95}},
        {"right edge 90, at or left of X0: left + W", 5, FALSE, {100, 75, 90, 95}, {100, 75, 130, 95}},
        {"right edge 800 stops at XMAX", 5, FALSE, {100, 75, 800, 95}, {100, 75, 701, 95}},
        {"right edge 701 is XMAX", 5, FALSE, {100, 75, 701, 95}, {100, 75, 701, 95}},
        {"right edge 700 snaps to the last line", 5, FALSE, {100, 75, 700, 95}, {100, 75, 700, 95}},
        {"right edge of a drawn bar (left 102) to 146", 5, TRUE, {102, 71, 146, 91}, {102, 71, 160, 91}},

        {"left edge 60 stops at X0", 7, FALSE, {60, 75, 250, 95}, {100, 75, 250, 95}},
        {"left edge at XMAX: right - W", 7, FALSE, {701, 75, 250, 95}, {220, 75, 250, 95}},
        {"left edge past XMAX: right - W", 7, FALSE, {900, 75, 250, 95}, {220, 75, 250, 95}},
        {"left edge within half a column of the right edge",
         7,
         FALSE,
         {240, 75, 250, 95},
         {220, 75, 250, 95}},
        {"left edge 164 snaps down to 160", 7, FALSE, {164, 75, 250, 95}, {160, 75, 250, 95}},
        {"left edge 175 snaps up to 190", 7, FALSE, {175, 75, 250, 95}, {190, 75, 250, 95}},
        {"left edge snapping onto the right edge keeps one column",
         7,
         FALSE,
         {235, 75, 250, 95},
         {220, 75, 250, 95}},
        {"left edge snapping past a drawn bar's right edge keeps one column",
         7,
         FALSE,
         {236, 71, 251, 91},
         {221, 71, 251, 91}},

        {"top-left corner: unchanged", 0, FALSE, {214, 75, 274, 95}, {214, 75, 274, 95}},
        {"bottom edge: unchanged", 6, TRUE, {214, 75, 274, 95}, {214, 75, 274, 95}},
        {"nothing hit: unchanged", -1, FALSE, {214, 75, 274, 95}, {214, 75, 274, 95}},
    };
    for (const AdjustRow& row : rows) {
        SCOPED_TRACE(row.note);
        g_bDeplacementY = row.moveRows;
        EXPECT_EQ(Adjusted(row.handle, row.before), row.after);
    }
}

// In creation mode the drag stretches the new bar's right edge whatever it
// started on: the left edge stays at A, top and bottom at the creation cell's.
TEST_F(PlageTrackerAdjust, CreationStretchesTheRightEdgeFromTheCreationColumn) {
    g_bCreation = true;
    g_nXCreation = 130;
    // The new bar starts as one column plus its closing pixel. A right edge of 191 is 91 from X0,
    // 1 over three columns, hence 190; 120 lies left of the creation column, hence 130 + 30 = 160.
    g_rectPlage = CRect(130, 90, 161, 110);
    const AdjustRow rows[] = {
        {"started on the body, moved right and down", 8, TRUE, {160, 120, 191, 140}, {130, 90, 190, 110}},
        {"started on the left handle", 7, FALSE, {100, 90, 161, 110}, {130, 90, 160, 110}},
        {"started on the right handle, to 300", 5, FALSE, {130, 90, 300, 110}, {130, 90, 310, 110}},
        {"right edge past XMAX", 5, FALSE, {130, 90, 800, 110}, {130, 90, 701, 110}},
        {"right edge dragged left of A keeps one column", 5, FALSE, {130, 90, 120, 110}, {130, 90, 160, 110}},
        {"right edge left of X0 keeps one column", 5, FALSE, {130, 90, 90, 110}, {130, 90, 160, 110}},
        {"body dragged far left: one column from A", 8, TRUE, {40, 90, 71, 110}, {130, 90, 160, 110}},
        {"any other handle too", 2, FALSE, {130, 95, 250, 130}, {130, 90, 250, 110}},
    };
    for (const AdjustRow& row : rows) {
        SCOPED_TRACE(row.note);
        g_bDeplacementY = row.moveRows;
        EXPECT_EQ(Adjusted(row.handle, row.before), row.after);
    }
}

TEST_F(PlageTrackerAdjust, NoColumnWidthOrRowHeightLeavesTheRectangleUnchanged) {
    struct Row {
        const char* note;
        int width;
        int height;
    };
    const Row rows[] = {
        {"column width 0", 0, 20},
        {"negative column width", -30, 20},
        {"row height 0", 30, 0},
        {"negative row height", 30, -20},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        g_nLargeurJour = row.width;
        g_nHauteurItem = row.height;
        for (int handle : {5, 7, 8}) {
            SCOPED_TRACE(handle);
            // This rectangle lies off the grid: with W = 30 and H = 20 the right edge would go to
            // 280 and the left to 220, so any snapping would show.
            EXPECT_EQ(Adjusted(handle, CRect(214, 75, 274, 95)), CRect(214, 75, 274, 95));
        }
    }
}

TEST_F(PlageTrackerAdjust, ExtremeLayoutValuesSaturateInsteadOfOverflowing) {
    g_nLargeurJour = INT_MAX;
    g_nLargeurMarge = INT_MIN;
    g_nNbJoursVisibles = INT_MAX;
    g_nHauteurEntete = INT_MAX;
    g_nHauteurItem = INT_MAX;
    g_bDeplacementY = TRUE;
    // X0 + W is -1, left of the bar's left edge, so the right edge becomes left + W, cut to
    // INT_MAX.
    EXPECT_EQ(Adjusted(5, CRect(100, 75, 200, 95)), CRect(100, 75, INT_MAX, 95));
    // Left is nearest to X0 + 2 * W = INT_MAX - 1, and adding the width of 5 is cut to INT_MAX.
    // Top is nearest to Y0 - 2 * H = INT_MIN + 1, and one row below it is 0.
    EXPECT_EQ(Adjusted(8, CRect(INT_MAX - 5, INT_MIN, INT_MAX, INT_MIN + 5)),
              CRect(INT_MAX - 1, INT_MIN + 1, INT_MAX, 0));
    EXPECT_EQ(Adjusted(7, CRect(INT_MIN, 75, INT_MIN + 5, 95)).left, INT_MIN);
}

TEST(CPlageTracker, HasOnlyTheLeftAndRightEdgeHandles) {
    for (const CRect& rect : {CRect(0, 0, 1, 20), CRect(0, 0, 200, 200), CRect()}) {
        CPlageTracker tracker(&rect, CRectTracker::solidLine | CRectTracker::resizeInside);
        // 0xA0 is bits 5 and 7, the right and left hit codes; the one-pixel and the empty
        // rectangle show that size does not alter the mask.
        EXPECT_EQ(tracker.GetHandleMask(), 0xA0u);
    }
}

TEST(CPlageTracker, OnChangedRectLeavesTheTrackerAsItIs) {
    const CRect rect(10, 20, 30, 40);
    CPlageTracker tracker(&rect, CRectTracker::dottedLine);
    tracker.m_nHandleSize = 5;
    // The argument differs from the tracker's rectangle, so copying it would show in m_rect.
    tracker.OnChangedRect(CRect(0, 0, 5, 5));
    EXPECT_EQ(tracker.m_rect, rect);
    EXPECT_EQ(tracker.m_nStyle, UINT(CRectTracker::dottedLine));
    EXPECT_EQ(tracker.m_nHandleSize, 5);
}
