// Pixels of the tracker's drawing on a small raster surface: '#' black,
// '.' white, 'o' the grey the surface was filled with.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/PlageTracker.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/Surface.h"
#include "platform/window/CRectTracker.h"

namespace {

constexpr COLORREF kGrey = RGB(128, 128, 128);

struct Canvas {
    Canvas(int width, int height, COLORREF fill = RGB(255, 255, 255))
        : surface(std::make_shared<duvo::gdi::Surface>(width, height, fill)), dc(CDC::FromSurface(surface)) {}

    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (int y = 0; y < surface->height(); ++y) {
            std::string row;
            for (int x = 0; x < surface->width(); ++x) {
                const COLORREF c = surface->GetColor(x, y);
                row += c == RGB(0, 0, 0) ? '#' : c == RGB(255, 255, 255) ? '.' : c == kGrey ? 'o' : '?';
            }
            rows.push_back(row);
        }
        return rows;
    }

    std::shared_ptr<duvo::gdi::Surface> surface;
    std::unique_ptr<CDC> dc;
};

}  // namespace

TEST(CRectTrackerDraw, SolidOutlineOnePixelOutsideTheRectangle) {
    Canvas canvas(11, 8);
    const CRect rect(2, 2, 9, 6);
    CRectTracker(&rect, CRectTracker::solidLine).Draw(canvas.dc.get());
    const std::vector<std::string> expected = {
        "...........",  //
        ".#########.",  //
        ".#.......#.",  //
        ".#.......#.",  //
        ".#.......#.",  //
        ".#.......#.",  //
        ".#########.",  //
        "...........",
    };
    EXPECT_EQ(canvas.Rows(), expected);
}

// One pixel on, one off, going on around the outline from its top-left
// corner; the gaps keep what lay under them.
TEST(CRectTrackerDraw, DottedOutlineLeavesItsGapsAlone) {
    Canvas canvas(11, 8, kGrey);
    const CRect rect(2, 2, 9, 6);
    CRectTracker(&rect, CRectTracker::dottedLine).Draw(canvas.dc.get());
    const std::vector<std::string> expected = {
        "ooooooooooo",  //
        "o#o#o#o#o#o",  //
        "ooooooooooo",  //
        "o#ooooooo#o",  //
        "ooooooooooo",  //
        "o#ooooooo#o",  //
        "oo#o#o#o#oo",  //
        "ooooooooooo",
    };
    EXPECT_EQ(canvas.Rows(), expected);
}

// A selected bar from x1 = 1 to x2 = 21 on a row of H = 12 from y1 = 1: the
// bar pass gives its tracker (x1 + 1, y1 + 1, x2 - 1, y1 + H - 1). The
// outline lands on the bar's edge pixels and the 5 x 5 handles at
// (x1, y1 + (H - 5) / 2) and (x2 - 5, y1 + (H - 5) / 2).
TEST(CRectTrackerDraw, SelectedBarHasTwoHandlesInsideItsOutline) {
    Canvas canvas(23, 15);
    const CRect rect(2, 2, 20, 12);
    CPlageTracker tracker(&rect, CRectTracker::solidLine | CRectTracker::resizeInside);
    tracker.m_nHandleSize = 5;
    tracker.Draw(canvas.dc.get());
    const std::vector<std::string> expected = {
        ".......................",  //
        ".####################..",  //
        ".#..................#..",  //
        ".#..................#..",  //
        ".#####..........#####..",  //
        ".#####..........#####..",  //
        ".#####..........#####..",  //
        ".#####..........#####..",  //
        ".#####..........#####..",  //
        ".#..................#..",  //
        ".#..................#..",  //
        ".#..................#..",  //
        ".####################..",  //
        ".......................",  //
        ".......................",
    };
    EXPECT_EQ(canvas.Rows(), expected);
}

// The same rule for every bar size: black exactly on the outline and on the
// two z x z handles, z = 5, or m / 2 when m = min(x2 - x1 - 2, H - 2) < 10.
TEST(CRectTrackerDraw, SelectedBarHandlesShrinkOnSmallBars) {
    struct Row {
        const char* note;
        int x2;  // bar from x1 = 0 to x2 - 1
        int h;   // row height H, bar from y1 = 0
        int z;
    };
    const Row rows[] = {
        {"long bar", 61, 20, 5},      {"m = 10 exactly", 12, 20, 5},
        {"m = 9", 11, 20, 4},         {"narrow bar: m = 7", 9, 20, 3},
        {"low row: m = 6", 61, 8, 3}, {"three pixels wide: m = 1, no handles", 3, 20, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        Canvas canvas(row.x2 + 2, row.h + 2);
        const CRect rect(1, 1, row.x2 - 1, row.h - 1);
        CPlageTracker tracker(&rect, CRectTracker::solidLine | CRectTracker::resizeInside);
        tracker.m_nHandleSize = 5;
        tracker.Draw(canvas.dc.get());
        const int handleTop = (row.h - row.z) / 2;
        for (int y = 0; y < row.h + 2; ++y) {
            for (int x = 0; x < row.x2 + 2; ++x) {
                const bool outline =
                    x < row.x2 && y < row.h && (x == 0 || x == row.x2 - 1 || y == 0 || y == row.h - 1);
                const bool inHandleRows = y >= handleTop && y < handleTop + row.z;
                const bool handle =
                    inHandleRows && ((x >= 0 && x < row.z) || (x >= row.x2 - row.z && x < row.x2));
                ASSERT_EQ(canvas.surface->GetColor(x, y),
                          outline || handle ? RGB(0, 0, 0) : RGB(255, 255, 255))
                    << "at (" << x << ", " << y << ")";
            }
        }
    }
}

TEST(CRectTrackerDraw, LeavesTheDeviceContextAsItWas) {
    Canvas canvas(12, 12);
    canvas.dc->SetBkColor(RGB(1, 2, 3));
    const CRect rect(2, 2, 10, 10);
    CPlageTracker(&rect, CRectTracker::dottedLine | CRectTracker::resizeInside).Draw(canvas.dc.get());
    EXPECT_EQ(canvas.dc->GetBkColor(), RGB(1, 2, 3));
    EXPECT_EQ(canvas.dc->GetBkMode(), OPAQUE);
    // The default pen and brush are selected again: a rectangle has a black
    // solid outline and a white inside.
    Canvas after(6, 6, kGrey);
    CPlageTracker(&rect, CRectTracker::dottedLine).Draw(after.dc.get());
    after.dc->Rectangle(0, 0, 4, 4);
    EXPECT_EQ(after.Rows()[0].substr(0, 4), "####");
    EXPECT_EQ(after.Rows()[1].substr(0, 4), "#..#");
}

TEST(CRectTrackerDraw, NoLineStyleDrawsNoOutline) {
    Canvas canvas(8, 8);
    const CRect rect(2, 2, 6, 6);
    CRectTracker(&rect, 0).Draw(canvas.dc.get());
    CRectTracker(&rect, CRectTracker::solidLine).Draw(nullptr);
    const CRect inverted(6, 2, 2, 6);
    CRectTracker(&inverted, CRectTracker::solidLine).Draw(canvas.dc.get());
    for (const std::string& row : canvas.Rows()) EXPECT_EQ(row, "........");
}

TEST(CRectTrackerDraw, MovingOutlineInvertsAndASecondDrawRestores) {
    Canvas canvas(9, 7);
    canvas.dc->FillSolidRect(0, 0, 9, 3, RGB(0, 0, 0));
    CRectTracker tracker;
    const CRect rect(2, 2, 7, 5);
    tracker.DrawTrackerRect(&rect, canvas.dc.get());
    const std::vector<std::string> once = {
        "#########",  //
        "#.......#",  //
        "#.#####.#",  //
        ".#.....#.",  //
        ".#.....#.",  //
        ".#######.",  //
        ".........",
    };
    EXPECT_EQ(canvas.Rows(), once);
    tracker.DrawTrackerRect(&rect, canvas.dc.get());
    const std::vector<std::string> restored = {
        "#########", "#########", "#########", ".........", ".........", ".........", ".........",
    };
    EXPECT_EQ(canvas.Rows(), restored);

    const CRect thin(4, 2, 4, 3);
    tracker.DrawTrackerRect(&thin, canvas.dc.get());
    tracker.DrawTrackerRect(&thin, canvas.dc.get());
    EXPECT_EQ(canvas.Rows(), restored) << "an outline two pixels wide";
}
