/*
 * Pins down which part of a tracked rectangle a point falls on, down to the single pixel. A test
 * builds a tracker over a rectangle, usually sets m_nHandleSize, then compares HitTest with
 * literal codes: -1 outside, 0 to 3 for corners, 4 to 7 for edges, 8 for the rest of the outline's
 * area. The later tests check what those answers rest on, the side computed by GetHandleSize and
 * the squares given by GetHandleRect. Right and bottom coordinates are exclusive throughout.
 */
#include <gtest/gtest.h>

#include "model/PlageTracker.h"
#include "platform/window/CRectTracker.h"

namespace {

// The resizeInside bit is what lets HitTest answer with a handle; with solidLine alone the same
// points give 8.
constexpr UINT kSelected = CRectTracker::solidLine | CRectTracker::resizeInside;

struct HitRow {
    const char* note;
    CPoint point;
    int expected;
};

// The rows arrive as a pointer and a count, so callers pass std::size of their array. EXPECT_EQ
// lets the remaining rows run after a mismatch, and the trace names the row that failed.
void ExpectHits(const CRectTracker& tracker, const HitRow* rows, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        SCOPED_TRACE(rows[i].note);
        EXPECT_EQ(tracker.HitTest(rows[i].point), rows[i].expected);
    }
}

}  // namespace

// A bar's client rectangle between passes: (x1 + 2, y1, x2, y1 + H) with
// x1 = 100, x2 = 160, y1 = 71, H = 20. The outline rectangle is
// (101, 70, 161, 92); the 5 x 5 handles start at x 101 and 156, y 78.
TEST(CRectTrackerHitTest, LargeBarWithHandles) {
    const CRect rect(102, 71, 160, 91);
    CPlageTracker tracker(&rect, kSelected);
    // The outline is 22 high, which leaves 17 beside a 5 pixel handle; half of that, rounded down,
    // is 8, so the handles start at y 70 + 8 = 78. The right one starts at x 161 - 5 = 156.
    tracker.m_nHandleSize = 5;
    const HitRow rows[] = {
        {"left of the outline", {100, 80}, -1},
        {"right of the outline", {161, 80}, -1},
        {"above the outline", {130, 69}, -1},
        {"below the outline", {130, 92}, -1},
        {"top outline", {130, 70}, 8},
        {"bottom outline", {130, 91}, 8},
        {"top-left outline corner: no corner handle", {101, 70}, 8},
        {"bottom-right outline corner", {160, 91}, 8},

        {"left handle, its top-left pixel on the outline", {101, 78}, 7},
        {"left handle, bottom-right pixel", {105, 82}, 7},
        {"just right of the left handle", {106, 80}, 8},
        {"just above the left handle", {101, 77}, 8},
        {"just below the left handle", {101, 83}, 8},
        {"right handle, its right pixel on the outline", {160, 80}, 5},
        {"right handle, top-left pixel", {156, 78}, 5},
        {"just left of the right handle", {155, 78}, 8},
        {"body", {130, 80}, 8},
    };
    ExpectHits(tracker, rows, std::size(rows));
}

TEST(CRectTrackerHitTest, WithoutResizeInsideEverythingInTheOutlineIsTheBody) {
    const CRect rect(102, 71, 160, 91);
    CPlageTracker tracker(&rect, CRectTracker::solidLine);
    tracker.m_nHandleSize = 5;
    const HitRow rows[] = {
        {"on the left handle's square", {101, 80}, 8},
        {"on the right handle's square", {158, 80}, 8},
        {"outside", {100, 80}, -1},
    };
    ExpectHits(tracker, rows, std::size(rows));
    EXPECT_EQ(tracker.HitTestHandles({101, 80}), 7) << "the handles themselves exist whatever the style";
}

// Width 7, height 20: the smaller side 7 gives 3 x 3 handles. The outline is
// (101, 70, 110, 92); the handles start at x 101 and 107, y 79.
TEST(CRectTrackerHitTest, SmallBarHasSmallerHandles) {
    const CRect rect(102, 71, 109, 91);
    CPlageTracker tracker(&rect, kSelected);
    // Here 5 is only the upper limit: 7 / 2 gives 3. The side is taken from the rectangle and not
    // from its outline, whose width of 9 would give 4. Columns 104 to 106 stay body between the
    // two handles.
    tracker.m_nHandleSize = 5;
    const HitRow rows[] = {
        {"left handle", {103, 79}, 7},
        {"right of the left handle", {104, 79}, 8},
        {"left of the right handle", {106, 81}, 8},
        {"right handle", {107, 81}, 5},
        {"right handle on the outline", {109, 79}, 5},
        {"below the left handle", {103, 82}, 8},
        {"outside", {110, 80}, -1},
    };
    ExpectHits(tracker, rows, std::size(rows));
}

TEST(CRectTrackerHitTest, ThinAndInvertedRectangles) {
    struct Row {
        const char* note;
        CRect rect;
        CPoint point;
        int expected;
    };
    // The outline lies one pixel outside on each side, so width 1 covers x 49 to 51 and width 0
    // covers x 49 and 50. Half of width 1 rounds down to 0, hence no handles. The inverted
    // rectangle is not normalised: its outline runs from 59 to 51 and contains no point.
    const Row rows[] = {
        {"one pixel wide: no handle, the body", {50, 10, 51, 30}, {50, 20}, 8},
        {"one pixel wide: left outline", {50, 10, 51, 30}, {49, 20}, 8},
        {"one pixel wide: right outline", {50, 10, 51, 30}, {51, 20}, 8},
        {"one pixel wide: outside", {50, 10, 51, 30}, {52, 20}, -1},
        {"empty rectangle: its outline", {50, 10, 50, 30}, {49, 20}, 8},
        {"empty rectangle: past its outline", {50, 10, 50, 30}, {51, 20}, -1},
        {"inverted rectangle: nothing", {60, 10, 50, 30}, {55, 20}, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        CPlageTracker tracker(&row.rect, kSelected);
        tracker.m_nHandleSize = 5;
        EXPECT_EQ(tracker.HitTest(row.point), row.expected);
    }
}

// The base tracker has all eight handles: corners at the outline's corners,
// edge handles centred. Outline (0, 0, 42, 32), 6 x 6 handles.
TEST(CRectTrackerHitTest, BaseTrackerHasEightHandles) {
    const CRect rect(1, 1, 41, 31);
    // The handle size keeps its default here, since half of the smaller side, 15, does not limit
    // it. The top handle starts at x (42 - 6) / 2 = 18 and the right one at y (32 - 6) / 2 = 13.
    const CRectTracker tracker(&rect, kSelected);
    const HitRow rows[] = {
        {"top-left", {0, 0}, 0},     {"top-right", {41, 0}, 1}, {"bottom-right", {41, 31}, 2},
        {"bottom-left", {0, 31}, 3}, {"top", {18, 0}, 4},       {"right", {36, 13}, 5},
        {"bottom", {23, 26}, 6},     {"left", {5, 18}, 7},      {"between top-left and top", {10, 2}, 8},
        {"left of top", {17, 0}, 8}, {"centre", {21, 16}, 8},
    };
    ExpectHits(tracker, rows, std::size(rows));
}

TEST(CRectTracker, HandleSizeIsHalfTheSmallerSideWhenThatIsLess) {
    struct Row {
        CRect rect;
        int expected;
    };
    // Halves round down, so 9 gives 4 and 1 gives 0, and a negative width gives 0 rather than a
    // negative size. The last row is 2^31 wide, one more than a 32-bit int can hold, and must
    // still give 5.
    const Row rows[] = {
        {{0, 0, 20, 20}, 5}, {{0, 0, 10, 40}, 5}, {{0, 0, 9, 40}, 4},
        {{0, 0, 40, 9}, 4},  {{0, 0, 3, 40}, 1},  {{0, 0, 1, 40}, 0},
        {{0, 0, 0, 0}, 0},   {{0, 0, -5, 10}, 0}, {{-(1 << 30), 0, (1 << 30), 1 << 30}, 5},
    };
    CRectTracker tracker;
    tracker.m_nHandleSize = 5;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.expected);
        EXPECT_EQ(tracker.GetHandleSize(&row.rect), row.expected);
        // Without an argument GetHandleSize measures m_rect, so both forms must agree once the
        // row's rectangle is stored.
        tracker.m_rect = row.rect;
        EXPECT_EQ(tracker.GetHandleSize(), row.expected);
    }
}

TEST(CRectTracker, HandleRectsExistOnlyForTheMaskAndAPositiveSize) {
    const CRect rect(102, 71, 160, 91);
    CPlageTracker tracker(&rect, kSelected);
    tracker.m_nHandleSize = 5;
    CRect square;
    EXPECT_TRUE(tracker.GetHandleRect(CRectTracker::hitLeft, &square));
    EXPECT_EQ(square, CRect(101, 78, 106, 83));
    EXPECT_TRUE(tracker.GetHandleRect(CRectTracker::hitRight, &square));
    EXPECT_EQ(square, CRect(156, 78, 161, 83));
    // -1 and 8 lie outside the handle codes; the others are handles that this tracker leaves out.
    // A refused call must also null the output, which still holds the right handle's square when
    // the loop starts.
    for (int handle : {-1, 0, 1, 2, 3, 4, 6, 8}) {
        SCOPED_TRACE(handle);
        EXPECT_FALSE(tracker.GetHandleRect(handle, &square));
        EXPECT_TRUE(square.IsRectNull());
    }
    tracker.m_nHandleSize = 0;
    EXPECT_FALSE(tracker.GetHandleRect(CRectTracker::hitLeft, &square));
}
