// MoveTo / LineTo with each pen: the end point excluded, the dotted pattern
// from the start point, gaps in the background, clipping of any line.
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "platform/gdi/CDC.h"
#include "platform/gdi/Surface.h"
#include "support/PixelArt.h"

using duvo::gdi::Surface;
using duvo::test::Legend;
using duvo::test::Picture;
using duvo::test::Rows;

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kGrey = RGB(221, 221, 221);
constexpr COLORREF kShade = RGB(250, 193, 103);

// Gives the dotted tests separate letters for the pen's grey and for the shading colour that fills
// its gaps.
const Legend kLegend{{RGB(255, 255, 255), '.'}, {kBlack, '#'}, {kGrey, 'g'}, {kShade, 's'}};

struct Case {
    const char* note;
    std::function<void(CDC&)> draw;
    std::vector<std::string> expected;
};

// The surface takes its size from the expected picture, its width from the first string. A case
// therefore needs at least one string, and strings of equal length. Each case gets a new context
// with default pen, background mode and position.
void Check(const Case& c) {
    SCOPED_TRACE(c.note);
    auto surface = std::make_shared<Surface>(static_cast<int>(c.expected[0].size()),
                                             static_cast<int>(c.expected.size()));
    auto dc = CDC::FromSurface(surface);
    c.draw(*dc);
    const auto rows = Rows(*surface, kLegend);
    EXPECT_EQ(rows, c.expected) << Picture(rows);
}

void Line(CDC& dc, int x0, int y0, int x1, int y1) {
    dc.MoveTo(x0, y0);
    dc.LineTo(x1, y1);
}

}  // namespace

TEST(LineTo, CoversTheStartPointAndNotTheEndPoint) {
    // Turning a line round moves its pixels by one, as the excluded end changes sides: 1 to 5
    // covers x 1 to 4, while 5 to 1 covers x 5 to 2. In the shallow line y grows by a third per
    // pixel and is rounded to the nearest row, so x 0 and 1 stay in row 0, x 2 to 4 fall in row 1
    // and x 5 in row 2.
    const Case cases[] = {
        {"rightward", [](CDC& dc) { Line(dc, 1, 1, 5, 1); }, {"......", ".####.", "......"}},
        {"leftward", [](CDC& dc) { Line(dc, 5, 1, 1, 1); }, {"......", "..####", "......"}},
        {"downward", [](CDC& dc) { Line(dc, 2, 0, 2, 2); }, {"..#...", "..#...", "......"}},
        {"upward", [](CDC& dc) { Line(dc, 2, 2, 2, 0); }, {"......", "..#...", "..#..."}},
        {"zero length", [](CDC& dc) { Line(dc, 2, 1, 2, 1); }, {"......", "......", "......"}},
        {"diagonal", [](CDC& dc) { Line(dc, 0, 0, 3, 3); }, {"#.....", ".#....", "..#..."}},
        {"shallow", [](CDC& dc) { Line(dc, 0, 0, 6, 2); }, {"##....", "..###.", ".....#"}},
        {"the position moves on",
         [](CDC& dc) {
             dc.MoveTo(0, 0);
             dc.LineTo(3, 0);
             // Starts where the line before ended. That line left (3, 0) out, so this one has to
             // paint the corner; it stops before (3, 2).
             dc.LineTo(3, 2);
         },
         {"####..", "...#..", "......"}},
    };
    for (const Case& c : cases) Check(c);
}

TEST(LineTo, ClipsLinesOfAnyLengthAndPosition) {
    // The longest lines span 4294967295 pixels, so their length does not fit in an int and walking
    // them pixel by pixel would take far too long. The diagonal has equal ends in x and y and must
    // still pass exactly through (0, 0), (1, 1) and (2, 2) after clipping.
    const Case cases[] = {
        {"from far left", [](CDC& dc) { Line(dc, INT_MIN, 1, 3, 1); }, {"......", "###...", "......"}},
        {"to far right", [](CDC& dc) { Line(dc, 4, 1, INT_MAX, 1); }, {"......", "....##", "......"}},
        {"vertical through",
         [](CDC& dc) { Line(dc, 5, INT_MIN, 5, INT_MAX); },
         {".....#", ".....#", ".....#"}},
        {"outside", [](CDC& dc) { Line(dc, -5, -1, 10, -1); }, {"......", "......", "......"}},
        {"diagonal across the corners",
         [](CDC& dc) { Line(dc, INT_MIN, INT_MIN, INT_MAX, INT_MAX); },
         {"#.....", ".#....", "..#..."}},
    };
    for (const Case& c : cases) Check(c);
}

// The dotted pen: on, off, on … counted from the start point whichever way the
// line runs; in opaque mode the gaps take the background colour (the colour of
// the last FillSolidRect), in transparent mode they stay.
TEST(LineTo, DottedPenAlternatesFromTheStartPoint) {
    const Case cases[] = {
        {"rightward, transparent",
         [](CDC& dc) {
             CPen pen(PS_DOT, 1, kGrey);
             dc.SelectObject(&pen);
             dc.SetBkMode(TRANSPARENT);
             Line(dc, 0, 1, 7, 1);
         },
         {".......", "g.g.g.g", "......."}},
        {"leftward, transparent",
         [](CDC& dc) {
             CPen pen(PS_DOT, 1, kGrey);
             dc.SelectObject(&pen);
             dc.SetBkMode(TRANSPARENT);
             // Counting begins at x 6, so 6, 4 and 2 are on and 5, 3 and 1 off; x 0 is the
             // excluded end.
             Line(dc, 6, 1, 0, 1);
         },
         {".......", "..g.g.g", "......."}},
        {"downward from an odd start",
         [](CDC& dc) {
             CPen pen(PS_DOT, 1, kGrey);
             dc.SelectObject(&pen);
             dc.SetBkMode(TRANSPARENT);
             dc.FillSolidRect(CRect(0, 0, 7, 3), kBlack);
             // The first pixel, (3, 1), is on although its y is odd, so the pattern follows the
             // start point and not the coordinates. The second, (3, 2), is a gap and keeps the
             // black beneath it.
             Line(dc, 3, 1, 3, 3);
         },
         {"#######", "###g###", "#######"}},
        {"opaque gaps in the shading colour",
         [](CDC& dc) {
             CPen pen(PS_DOT, 1, kGrey);
             dc.SelectObject(&pen);
             dc.FillSolidRect(CRect(0, 0, 0, 0), kShade);  // sets the background colour only
             // The background mode is left at its default, opaque. Pixels 0, 2 and 4 take the
             // pen's grey, 1, 3 and 5 the shading colour.
             Line(dc, 0, 1, 6, 1);
         },
         {".......", "gsgsgs.", "......."}},
        {"clipped start keeps the phase",
         [](CDC& dc) {
             CPen pen(PS_DOT, 1, kGrey);
             dc.SelectObject(&pen);
             dc.SetBkMode(TRANSPARENT);
             // The pixels left of the surface still count: -3 is on, -2 off, -1 on, so x 0 is a
             // gap and x 1 is on. Restarting the pattern at the clip edge would swap the two.
             Line(dc, -3, 0, 7, 0);
         },
         {".g.g.g.", ".......", "......."}},
    };
    for (const Case& c : cases) Check(c);
}

TEST(LineTo, NullPenDrawsNothingAndInsideFrameDrawsSolid) {
    const Case cases[] = {
        {"null pen",
         [](CDC& dc) {
             CPen pen(PS_NULL, 1, kBlack);
             dc.SelectObject(&pen);
             Line(dc, 0, 1, 6, 1);
         },
         {"......", "......", "......"}},
        {"stock null pen",
         [](CDC& dc) {
             dc.SelectStockObject(NULL_PEN);
             Line(dc, 0, 1, 6, 1);
         },
         {"......", "......", "......"}},
        {"inside frame",
         [](CDC& dc) {
             // On a line this style has no frame to stay inside, so it draws the same pixels as a
             // solid pen.
             CPen pen(PS_INSIDEFRAME, 1, kBlack);
             dc.SelectObject(&pen);
             Line(dc, 0, 1, 6, 1);
         },
         {"......", "######", "......"}},
        {"width 0 is one pixel",
         [](CDC& dc) {
             CPen pen(PS_SOLID, 0, kGrey);
             dc.SelectObject(&pen);
             Line(dc, 1, 1, 5, 1);
         },
         {"......", ".gggg.", "......"}},
        {"a wide pen draws a wide solid line",
         [](CDC& dc) {
             // Wider than one pixel, the pen loses its dots. Width 3 adds a pixel on each side of
             // row 2 and beyond both end points, so the line from x 1 to 4 fills columns 0 to 5 in
             // rows 1 to 3.
             CPen pen(PS_DOT, 3, kBlack);
             dc.SelectObject(&pen);
             Line(dc, 1, 2, 4, 2);
         },
         {"......", "######", "######", "######", "......"}},
    };
    for (const Case& c : cases) Check(c);
}

TEST(CPen, RefusesUnknownStyles) {
    CPen pen;
    // A refused style leaves the object without a handle, which is why the same pen can still be
    // created two steps later.
    EXPECT_FALSE(pen.CreatePen(7, 1, kBlack));
    EXPECT_EQ(pen.GetSafeHandle(), nullptr);
    EXPECT_TRUE(pen.CreatePen(PS_DOT | 0x10000, 1, kBlack));  // flags above the style bits count for nothing
    EXPECT_FALSE(pen.CreatePen(PS_SOLID, 1, kBlack));         // already holds a pen
}
