// The scroll bar as a child window: its placement by style, the geometry of
// its parts, when it asks to be drawn again, and its classic look.
#include <gtest/gtest.h>

#include <climits>

#include "platform/gdi/Png.h"
#include "platform/window/CScrollBar.h"
#include "support/PixelArt.h"
#include "window/Probe.h"

using duvo::test::Legend;
using duvo::test::Picture;
using duvo::test::Rows;
using duvo::window::test::Desk;

namespace {

// The bar's rectangle in its parent's client coordinates.
CRect InParent(const CWnd& bar) {
    // GetWindowRect answers in screen coordinates, so both corners go through the parent's
    // ScreenToClient, one point at a time. The bar needs a parent with a window by then.
    CRect r;
    bar.GetWindowRect(&r);
    POINT corners[2] = {{r.left, r.top}, {r.right, r.bottom}};
    bar.GetParent()->ScreenToClient(&corners[0]);
    bar.GetParent()->ScreenToClient(&corners[1]);
    return CRect(corners[0].x, corners[0].y, corners[1].x, corners[1].y);
}

}  // namespace

// Every row asks for the same 100 x 100 rectangle and checks which strip of it the bar keeps. An
// alignment style cuts the bar to its 17 pixel thickness against the named edge: right aligned
// starts at 100 - 17 = 83 and ends at 100. Without an alignment style the rectangle is taken
// whole, however thick that makes the bar.
TEST(CScrollBar, CreateKeepsTheEdgeTheAlignmentStyleNames) {
    struct Row {
        const char* note;
        DWORD style;
        CRect placed;
    };
    const Row rows[] = {
        {"vertical, right aligned", SBS_VERT | SBS_RIGHTALIGN, CRect(83, 0, 100, 100)},
        {"vertical, left aligned", SBS_VERT | SBS_LEFTALIGN, CRect(0, 0, 17, 100)},
        {"vertical as given", SBS_VERT, CRect(0, 0, 100, 100)},
        {"horizontal, bottom aligned", SBS_HORZ | SBS_BOTTOMALIGN, CRect(0, 83, 100, 100)},
        {"horizontal, top aligned", SBS_HORZ | SBS_TOPALIGN, CRect(0, 0, 100, 17)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        // Both are made anew for each row, so no window carries over. The bar is declared after
        // the desk and is therefore destroyed first, while its parent form still exists.
        Desk desk;
        CScrollBar bar;
        ASSERT_TRUE(bar.Create(row.style, CRect(0, 0, 100, 100), &desk.form, 100));
        EXPECT_EQ(InParent(bar), row.placed);
        EXPECT_EQ(bar.GetDlgCtrlID(), 100);
        EXPECT_FALSE(bar.IsWindowVisible()) << "without WS_VISIBLE";
        // SBS_HORZ is zero in Win32 and has no bit to test, so a bar counts as horizontal when the
        // SBS_VERT bit is missing.
        EXPECT_EQ(bar.IsVertical(), (row.style & SBS_VERT) != 0);
    }
}

// Range and position are set while the bar has no window at all. They have to live in the
// CScrollBar object, and Create must not reset them to defaults: 12 is still the position
// afterwards.
TEST(CScrollBar, TheStateSetBeforeTheWindowIsKept) {
    Desk desk;
    CScrollBar bar;
    bar.SetScrollRange(0, 20);
    bar.SetScrollPos(12);
    ASSERT_TRUE(bar.Create(SBS_VERT | WS_VISIBLE, CRect(0, 0, 17, 100), &desk.form, 1));
    EXPECT_EQ(bar.GetScrollPos(), 12);
    EXPECT_TRUE(bar.IsWindowVisible());
    bar.ShowScrollBar(FALSE);
    EXPECT_FALSE(bar.IsWindowVisible());
    EXPECT_FALSE(bar.GetStyle() & WS_VISIBLE) << "ShowScrollBar hides the window itself";
}

// Checks the four rectangles, in the bar's own client coordinates, that share out its length: an
// arrow at each end, the track between them and the thumb inside the track. For a height of 120
// the track runs from 17 to 103, which is 86 pixels, and a 17 pixel thumb leaves 69 to travel.
// Position 3 of 0 to 10 gives 69 * 3 / 10 = 20.7, rounded to 21, so the thumb starts at 17 + 21 =
// 38.
TEST(CScrollBar, PartsFollowTheSizeTheRangeAndThePosition) {
    struct Row {
        const char* note;
        DWORD style;
        CSize size;
        int min, max, pos;
        CRect up, down, track, thumb;
    };
    // The edge cases: the thumb is empty when the maximum is not above the minimum, or when the
    // track is shorter than 17, as at height 40, where 6 pixels remain. At height 30 the arrows
    // shrink to 15 each and the track is empty. From INT_MIN to INT_MAX the span does not fit an
    // int, so the arithmetic has to be wider to put the thumb at 86.
    const Row rows[] = {
        {"at the top", SBS_VERT, CSize(17, 120), 0, 10, 0, CRect(0, 0, 17, 17), CRect(0, 103, 17, 120),
         CRect(0, 17, 17, 103), CRect(0, 17, 17, 34)},
        {"at three tenths, rounded", SBS_VERT, CSize(17, 120), 0, 10, 3, CRect(0, 0, 17, 17),
         CRect(0, 103, 17, 120), CRect(0, 17, 17, 103), CRect(0, 38, 17, 55)},
        {"at the bottom", SBS_VERT, CSize(17, 120), 0, 10, 10, CRect(0, 0, 17, 17), CRect(0, 103, 17, 120),
         CRect(0, 17, 17, 103), CRect(0, 86, 17, 103)},
        {"a range from -7 to 0", SBS_VERT, CSize(17, 120), 0, -7, 0, CRect(0, 0, 17, 17),
         CRect(0, 103, 17, 120), CRect(0, 17, 17, 103), CRect()},
        {"an empty range", SBS_VERT, CSize(17, 120), 4, 4, 4, CRect(0, 0, 17, 17), CRect(0, 103, 17, 120),
         CRect(0, 17, 17, 103), CRect()},
        {"the widest range at its end", SBS_VERT, CSize(17, 120), INT_MIN, INT_MAX, INT_MAX,
         CRect(0, 0, 17, 17), CRect(0, 103, 17, 120), CRect(0, 17, 17, 103), CRect(0, 86, 17, 103)},
        {"too short for the thumb", SBS_VERT, CSize(17, 40), 0, 10, 5, CRect(0, 0, 17, 17),
         CRect(0, 23, 17, 40), CRect(0, 17, 17, 23), CRect()},
        {"too short for two square arrows", SBS_VERT, CSize(17, 30), 0, 10, 5, CRect(0, 0, 17, 15),
         CRect(0, 15, 17, 30), CRect(0, 15, 17, 15), CRect()},
        {"no size at all", SBS_VERT, CSize(0, 0), 0, 10, 5, CRect(), CRect(), CRect(), CRect()},
        {"horizontal", SBS_HORZ, CSize(100, 17), 0, 1, 1, CRect(0, 0, 17, 17), CRect(83, 0, 100, 17),
         CRect(17, 0, 83, 17), CRect(66, 0, 83, 17)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        Desk desk;
        CScrollBar bar;
        ASSERT_TRUE(bar.Create(row.style, CRect(CPoint(0, 0), row.size), &desk.form, 1));
        // Redraw is off and no messages are run here: the rectangles have to follow from the
        // current size, range and position, without a paint in between.
        bar.SetScrollRange(row.min, row.max, FALSE);
        bar.SetScrollPos(row.pos, FALSE);
        EXPECT_EQ(bar.UpArrowRect(), row.up);
        EXPECT_EQ(bar.DownArrowRect(), row.down);
        EXPECT_EQ(bar.TrackRect(), row.track);
        EXPECT_EQ(bar.ThumbRect(), row.thumb);
    }
}

// Each row makes one change to a bar with range 0 to 10 and position 3, then looks for a waiting
// update area. One must appear when the stored value really changes and the redraw argument is
// TRUE; either condition alone is not enough.
TEST(CScrollBar, AsksToBeDrawnAgainOnlyWhenItChangesAndRedrawIsAsked) {
    struct Row {
        const char* note;
        std::function<void(CScrollBar&)> change;
        bool waits;
    };
    // Position 10 is the upper end of the range and differs from 3, so that row expects a redraw
    // just as position 4 does. The range rows change the maximum alone, from 10 to 11.
    const Row rows[] = {
        {"a new position", [](CScrollBar& b) { b.SetScrollPos(4, TRUE); }, true},
        {"the same position", [](CScrollBar& b) { b.SetScrollPos(3, TRUE); }, false},
        {"a position clamped to the same", [](CScrollBar& b) { b.SetScrollPos(10, TRUE); }, true},
        {"without redraw", [](CScrollBar& b) { b.SetScrollPos(4, FALSE); }, false},
        {"a new range", [](CScrollBar& b) { b.SetScrollRange(0, 11, TRUE); }, true},
        {"the same range", [](CScrollBar& b) { b.SetScrollRange(0, 10, TRUE); }, false},
        {"a new range without redraw", [](CScrollBar& b) { b.SetScrollRange(0, 11, FALSE); }, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        Desk desk;
        CScrollBar bar;
        ASSERT_TRUE(bar.Create(SBS_VERT | WS_VISIBLE, CRect(0, 0, 17, 100), &desk.form, 1));
        // Sets the starting state without asking for a redraw, then lets the first paint of the
        // new visible window run. Without that paint its update area would still be waiting, and
        // the rows that expect none would fail.
        bar.SetScrollRange(0, 10, FALSE);
        bar.SetScrollPos(3, FALSE);
        desk.system.RunUntilIdle();
        row.change(bar);
        CRect update;
        // This is read before any further messages run, since a paint would clear the update area
        // that the change left.
        EXPECT_EQ(bar.GetUpdateRect(&update) != FALSE, row.waits);
    }
}

// Paints a real bar and compares rows of the form's raster with pictures made of characters, one
// per pixel. The bar fills its 17 x 120 form exactly, so a row index is also a y coordinate within
// the bar.
TEST(CScrollBar, LooksClassic) {
    constexpr COLORREF kFace = RGB(192, 192, 192);
    // Each colour the bar may use gets one character: 'o' for the face, '#' for black, '.' for
    // white and '+' for the dark grey shadow.
    const Legend legend{
        {kFace, 'o'}, {RGB(0, 0, 0), '#'}, {RGB(255, 255, 255), '.'}, {RGB(128, 128, 128), '+'}};
    duvo::window::HeadlessDisplay display;
    duvo::window::WindowSystem system(display);
    duvo::window::Form form(system, 17, 120);
    CScrollBar bar;
    ASSERT_TRUE(bar.Create(SBS_VERT | WS_VISIBLE, CRect(0, 0, 17, 120), &form, 1));
    bar.SetScrollRange(0, 10);
    bar.SetScrollPos(3);
    // The surface holds the bar's look only after the waiting paint has run, so this must come
    // before the pixels are read.
    system.RunUntilIdle();
    const std::vector<std::string> rows = Rows(form.GetSurface(), legend);
    // The image is written before the comparisons, so it is there to look at when one of them
    // fails.
    ASSERT_TRUE(form.WritePng(duvo::test::OutputDir() + "scrollbar.png"));

    // The up arrow; the down arrow is its mirror with the triangle pointing down.
    const std::vector<std::string> up = {
        "oooooooooooooooo#",  //
        "o..............+#",  //
        "o.ooooooooooooo+#",  //
        "o.ooooooooooooo+#",  //
        "o.ooooooooooooo+#",  //
        "o.ooooooooooooo+#",  //
        "o.oooooo#oooooo+#",  //
        "o.ooooo###ooooo+#",  //
        "o.oooo#####oooo+#",  //
        "o.ooo#######ooo+#",  //
        "o.ooooooooooooo+#",  //
        "o.ooooooooooooo+#",  //
        "o.ooooooooooooo+#",  //
        "o.ooooooooooooo+#",  //
        "o.ooooooooooooo+#",  //
        "o+++++++++++++++#",  //
        "#################",  //
    };
    EXPECT_EQ(std::vector<std::string>(rows.begin(), rows.begin() + 17), up) << Picture(rows);
    // The down arrow starts at 120 - 17 = 103. Its triangle fills the same rows 6 to 9 of the
    // button as the up arrow's, but with the widest row first and the tip last.
    EXPECT_EQ(rows[103 + 6], "o.ooo#######ooo+#") << "the down arrow's triangle points down";
    EXPECT_EQ(rows[103 + 9], "o.oooooo#oooooo+#");
    // The track's dither around the thumb at rows 38 to 54.
    EXPECT_EQ(rows[17], "o.o.o.o.o.o.o.o.o") << "white where x + y is even";
    // The dither depends on the coordinates: at x = 0 row 17 has an odd sum and shows the face,
    // while row 18 has an even sum and shows white.
    EXPECT_EQ(rows[18], ".o.o.o.o.o.o.o.o.");
    EXPECT_EQ(rows[37], "o.o.o.o.o.o.o.o.o");
    EXPECT_EQ(rows[38], "oooooooooooooooo#") << "the thumb, a raised button";
    // The thumb covers 17 rows, 38 to 54, as the geometry gives for position 3 of 10. This is its
    // black bottom edge, and the dither resumes in the row below.
    EXPECT_EQ(rows[54], "#################");
    EXPECT_EQ(rows[55], "o.o.o.o.o.o.o.o.o");
}
