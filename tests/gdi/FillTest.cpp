// FillSolidRect and FillRect: half-open rectangles, clipping at every edge of
// the surface and of a window area, origins, and rectangles of any value.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>

#include "platform/gdi/CDC.h"
#include "platform/gdi/PixelFill.h"
#include "platform/gdi/Surface.h"
#include "support/PixelArt.h"

using duvo::gdi::Surface;
using duvo::test::Picture;
using duvo::test::Rows;

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);

// One row of a test table. The expected strings run from the top row down, one character per
// pixel, and are compared as a whole vector, so both their number and their lengths must match the
// surface that Check makes.
struct Case {
    const char* note;
    std::function<void(CDC&)> draw;
    std::vector<std::string> expected;
};

// Draws the case on a surface and context of its own, so no origin, colour or pixel carries over
// to the next case. EXPECT rather than ASSERT lets the caller's loop go on after a mismatch, and
// the trace names the case that failed. The tables below rely on the 6 by 4 default.
void Check(const Case& c, int w = 6, int h = 4) {
    SCOPED_TRACE(c.note);
    auto surface = std::make_shared<Surface>(w, h);
    auto dc = CDC::FromSurface(surface);
    c.draw(*dc);
    const auto rows = Rows(*surface);
    EXPECT_EQ(rows, c.expected) << Picture(rows);
}

}  // namespace

TEST(FillSolidRect, CoversLeftToRightMinusOneAndClipsAtEveryEdge) {
    // Right and bottom are excluded: CRect(1, 0, 4, 2) paints x 1 to 3 in rows 0 and 1. The form
    // with width and height means the same area, so (2, 1, 3, 2) paints x 2 to 4 in rows 1 and 2.
    // A negative width is not turned round: x 3 with width -2 paints nothing. The last case starts
    // at (4, 2) with sizes of INT_MAX, where left plus width no longer fits in an int, and must
    // still reach the right and bottom edges.
    const Case cases[] = {
        {"one pixel",
         [](CDC& dc) { dc.FillSolidRect(CRect(1, 1, 2, 2), kBlack); },
         {"......", ".#....", "......", "......"}},
        {"half-open",
         [](CDC& dc) { dc.FillSolidRect(CRect(1, 0, 4, 2), kBlack); },
         {".###..", ".###..", "......", "......"}},
        {"width and height form",
         [](CDC& dc) { dc.FillSolidRect(2, 1, 3, 2, kBlack); },
         {"......", "..###.", "..###.", "......"}},

        {"left edge",
         [](CDC& dc) { dc.FillSolidRect(CRect(-3, 1, 1, 2), kBlack); },
         {"......", "#.....", "......", "......"}},
        {"right edge",
         [](CDC& dc) { dc.FillSolidRect(CRect(5, 1, 9, 2), kBlack); },
         {"......", ".....#", "......", "......"}},
        {"top edge",
         [](CDC& dc) { dc.FillSolidRect(CRect(2, -5, 3, 1), kBlack); },
         {"..#...", "......", "......", "......"}},
        {"bottom edge",
         [](CDC& dc) { dc.FillSolidRect(CRect(2, 3, 3, 40), kBlack); },
         {"......", "......", "......", "..#..."}},
        {"all around",
         [](CDC& dc) { dc.FillSolidRect(CRect(INT_MIN, INT_MIN, INT_MAX, INT_MAX), kBlack); },
         {"######", "######", "######", "######"}},

        {"empty",
         [](CDC& dc) { dc.FillSolidRect(CRect(2, 1, 2, 3), kBlack); },
         {"......", "......", "......", "......"}},
        {"inverted",
         [](CDC& dc) { dc.FillSolidRect(CRect(4, 3, 1, 1), kBlack); },
         {"......", "......", "......", "......"}},
        {"negative width",
         [](CDC& dc) { dc.FillSolidRect(3, 1, -2, 2, kBlack); },
         {"......", "......", "......", "......"}},
        {"outside",
         [](CDC& dc) { dc.FillSolidRect(CRect(INT_MAX - 1, 0, INT_MAX, 4), kBlack); },
         {"......", "......", "......", "......"}},
        {"width reaching past INT_MAX",
         [](CDC& dc) { dc.FillSolidRect(4, 2, INT_MAX, INT_MAX, kBlack); },
         {"......", "......", "....##", "....##"}},
    };
    for (const Case& c : cases) Check(c);
}

TEST(FillSolidRect, DrawsInLogicalCoordinatesOfTheWindowOrigin) {
    const Case cases[] = {
        {"origin moves the drawing up-left",
         [](CDC& dc) {
             // The window origin is subtracted: x 101 to 103 becomes 1 to 3 and y 51 becomes 1,
             // which leaves pixels 1 and 2 of row 1.
             dc.SetWindowOrg(100, 50);
             dc.FillSolidRect(CRect(101, 51, 103, 52), kBlack);
         },
         {"......", ".##...", "......", "......"}},
        {"negative origin",
         [](CDC& dc) {
             // Subtracting a negative origin moves the drawing right and down: logical (0, 0)
             // lands on device (2, 1).
             dc.SetWindowOrg(-2, -1);
             dc.FillSolidRect(CRect(0, 0, 1, 1), kBlack);
         },
         {"......", "..#...", "......", "......"}},
        {"viewport origin adds",
         [](CDC& dc) {
             // The viewport origin has the opposite sign of the window origin: logical (0, 0)
             // lands on (3, 2).
             dc.SetViewportOrg(3, 2);
             dc.FillSolidRect(CRect(0, 0, 1, 1), kBlack);
         },
         {"......", "......", "...#..", "......"}},
        {"origin at INT_MIN does not overflow",
         [](CDC& dc) {
             // INT_MAX minus INT_MIN is 4294967295, more than a 32-bit int holds, so the mapping
             // has to cope with differences outside that range. The rectangle lies far to the
             // right and leaves the surface blank.
             dc.SetWindowOrg(INT_MIN, INT_MIN);
             dc.FillSolidRect(CRect(INT_MAX - 2, 0, INT_MAX, 4), kBlack);
         },
         {"......", "......", "......", "......"}},
    };
    for (const Case& c : cases) Check(c);
}

TEST(FillSolidRect, SetsTheBackgroundColour) {
    auto dc = CDC::FromSurface(std::make_shared<Surface>(4, 4));
    EXPECT_EQ(dc->GetBkColor(), RGB(255, 255, 255));
    // The fill colour stays behind as the background colour, which later text and dotted lines in
    // opaque mode pick up.
    dc->FillSolidRect(CRect(0, 0, 1, 1), RGB(250, 193, 103));
    EXPECT_EQ(dc->GetBkColor(), RGB(250, 193, 103));
    dc->FillSolidRect(CRect(3, 3, 1, 1), RGB(1, 2, 3));  // draws nothing, still sets the colour
    EXPECT_EQ(dc->GetBkColor(), RGB(1, 2, 3));
}

TEST(FillSolidRect, IgnoresTheTopByteOfTheColour) {
    auto surface = std::make_shared<Surface>(2, 1);
    auto dc = CDC::FromSurface(surface);
    // A COLORREF holds red in its lowest byte, then green, then blue. Here green is 0xFF and the
    // top byte is 0xFF as well; the pixel must read back as 0x0000FF00, without the top byte.
    dc->FillSolidRect(CRect(0, 0, 1, 1), 0xFF00FF00);
    EXPECT_EQ(surface->GetColor(0, 0), RGB(0, 255, 0));
}

// A window area on a form surface: device (0, 0) at the area's origin, and
// nothing drawn outside the area's clip, even where the surface goes on.
TEST(FillSolidRect, StaysInsideAWindowAreaOfAFormSurface) {
    auto form = std::make_shared<Surface>(8, 5);
    // The area's clip is given relative to its origin: 4 by 3 pixels from (2, 1) are form columns
    // 2 to 5 in rows 1 to 3.
    auto child = CDC::FromSurface(form, CPoint(2, 1), CRect(0, 0, 4, 3));
    child->FillSolidRect(CRect(-10, -10, 100, 100), kBlack);
    // The clip alone would allow columns 6 to 10 and rows 4 to 8, but the 8 by 5 form leaves only
    // columns 6 and 7 of row 4.
    auto corner = CDC::FromSurface(form, CPoint(6, 4), CRect(0, 0, 5, 5));  // reaches past the surface
    corner->FillSolidRect(CRect(0, 0, 5, 5), kBlack);
    const std::vector<std::string> expected = {
        "........",  //
        "..####..",  //
        "..####..",  //
        "..####..",  //
        "......##",  //
    };
    EXPECT_EQ(Rows(*form), expected) << Picture(Rows(*form));
}

TEST(FillRect, FillsWithTheBrushAndKeepsTheBackgroundColour) {
    auto surface = std::make_shared<Surface>(4, 2);
    auto dc = CDC::FromSurface(surface);
    CBrush black(kBlack);
    CBrush empty;  // no brush created: nothing is drawn
    CBrush hollow;
    hollow.CreateStockObject(NULL_BRUSH);
    const CRect r(1, 0, 3, 1);
    dc->FillRect(&r, &black);
    const CRect all(0, 0, 4, 2);
    // These two fills cover the whole surface and come after the black one, so a brush that
    // painted anything would change the picture checked below.
    dc->FillRect(&all, &empty);
    dc->FillRect(&all, &hollow);
    EXPECT_EQ(Rows(*surface), (std::vector<std::string>{".##.", "...."}));
    EXPECT_EQ(dc->GetBkColor(), RGB(255, 255, 255));
}

// The runs every fill ends in: short ones, vector ones and the long ones a
// string store writes, at any alignment, exactly their pixels.
TEST(FillPixels, WritesTheRunAndNothingAroundItAtEveryLengthAndAlignment) {
    // No byte of the surrounding pattern equals the byte at the same place in the value, so even a
    // partly written pixel shows.
    constexpr std::uint32_t kAround = 0xA5A5A5A5u, kValue = 0x00123456u;
    // The lengths sit just below, on and above 16 and 1024, where an off-by-one between ways of
    // writing would show; length 0 must leave the memory as it was.
    for (const std::size_t length : {0, 1, 15, 16, 17, 1023, 1024, 1025, 4099}) {
        // Offsets count 32-bit pixels, so they move the start by 0, 4 or 12 bytes.
        for (const std::size_t offset : {0, 1, 3}) {
            SCOPED_TRACE(testing::Message() << "length " << length << ", offset " << offset);
            // The offset leaves pixels in front of the run and the extra 8 lie behind it, so a
            // write past either end is caught by the whole-vector comparison; offset 0 guards the
            // far end only.
            std::vector<std::uint32_t> memory(length + offset + 8, kAround);
            duvo::gdi::FillPixels(memory.data() + offset, length, kValue);
            std::vector<std::uint32_t> expected(memory.size(), kAround);
            std::fill_n(expected.begin() + static_cast<std::ptrdiff_t>(offset), length, kValue);
            EXPECT_EQ(memory, expected);
        }
    }
}
