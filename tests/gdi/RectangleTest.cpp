// Rectangle (outline with the pen, inside with the brush, the null pen's
// smaller fill) and Draw3dRect (four one-pixel fills).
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

// Each drawing colour has its own letter in the legend below, so an expected picture tells which
// call painted a pixel. White is '.', which is how a pixel that nothing touched reads back.
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kFill = RGB(190, 190, 190);
constexpr COLORREF kTop = RGB(255, 0, 0);
constexpr COLORREF kBottom = RGB(0, 0, 255);

const Legend kLegend{{RGB(255, 255, 255), '.'}, {kBlack, '#'}, {kFill, 'f'}, {kTop, 't'}, {kBottom, 'b'}};

struct Case {
    const char* note;
    std::function<void(CDC&)> draw;
    std::vector<std::string> expected;
};

void Check(const Case& c) {
    SCOPED_TRACE(c.note);
    // The expected picture also sets the size of the surface: six rows of seven characters make it
    // 7 by 6. A case therefore needs at least one row, and its rows must all have one length.
    auto surface = std::make_shared<Surface>(static_cast<int>(c.expected[0].size()),
                                             static_cast<int>(c.expected.size()));
    auto dc = CDC::FromSurface(surface);
    // The grey brush is selected before the case draws, and the pen stays the context's own black
    // one; a case that needs others selects them itself.
    CBrush brush(kFill);
    dc->SelectObject(&brush);
    c.draw(*dc);
    const auto rows = Rows(*surface, kLegend);
    EXPECT_EQ(rows, c.expected) << Picture(rows);
}

}  // namespace

TEST(Rectangle, OutlinesTheEdgePixelsAndFillsTheInside) {
    const Case cases[] = {
        {"black pen, grey brush",
         [](CDC& dc) { dc.Rectangle(1, 1, 6, 5); },
         {".......", ".#####.", ".#fff#.", ".#fff#.", ".#####.", "......."}},
        {"null pen: left … right - 2 by top … bottom - 2",
         [](CDC& dc) {
             // Without a pen the fill ends one pixel earlier on the right and at the bottom: the
             // same 1, 1, 6, 5 that outlines columns 1 to 5 and rows 1 to 4 fills columns 1 to 4
             // and rows 1 to 3.
             CPen none(PS_NULL, 1, kBlack);
             dc.SelectObject(&none);
             dc.Rectangle(1, 1, 6, 5);
         },
         {".......", ".ffff..", ".ffff..", ".ffff..", ".......", "......."}},
        {"null pen and null brush",
         [](CDC& dc) {
             dc.SelectStockObject(NULL_PEN);
             dc.SelectStockObject(NULL_BRUSH);
             dc.Rectangle(1, 1, 6, 5);
         },
         {".......", ".......", ".......", ".......", ".......", "......."}},
        {"null brush keeps the inside",
         [](CDC& dc) {
             // Red under the whole surface tells an inside that was left alone from one that was
             // painted white.
             dc.FillSolidRect(CRect(0, 0, 7, 6), kTop);
             dc.SelectStockObject(NULL_BRUSH);
             dc.Rectangle(1, 1, 6, 5);
         },
         {"ttttttt", "t#####t", "t#ttt#t", "t#ttt#t", "t#####t", "ttttttt"}},
        {"two pixels wide: outline only",
         [](CDC& dc) { dc.Rectangle(1, 1, 3, 4); },
         {".......", ".##....", ".##....", ".##....", ".......", "......."}},
        {"one pixel wide",
         [](CDC& dc) { dc.Rectangle(2, 1, 3, 4); },
         {".......", "..#....", "..#....", "..#....", ".......", "......."}},
        {"empty",
         [](CDC& dc) { dc.Rectangle(2, 1, 2, 4); },
         {".......", ".......", ".......", ".......", ".......", "......."}},
        {"inverted",
         [](CDC& dc) { dc.Rectangle(6, 5, 1, 1); },
         {".......", ".......", ".......", ".......", ".......", "......."}},
        {"clipped on every side",
         [](CDC& dc) { dc.Rectangle(INT_MIN, -1, INT_MAX, 7); },
         {"fffffff", "fffffff", "fffffff", "fffffff", "fffffff", "fffffff"}},
        {"dotted outline from the top-left corner, clockwise",
         [](CDC& dc) {
             // Dots and gaps alternate pixel by pixel from (0, 0). The edge of a 7 by 5 rectangle
             // has 20 pixels, an even number, so the pattern closes without two dots meeting at
             // the start.
             CPen dot(PS_DOT, 1, kBlack);
             dc.SelectObject(&dot);
             dc.SetBkMode(TRANSPARENT);
             dc.Rectangle(0, 0, 7, 5);
         },
         {"#.#.#.#", ".fffff.", "#fffff#", ".fffff.", "#.#.#.#", "......."}},
        {"wide inside frame stays inside",
         [](CDC& dc) {
             // The whole width goes inward: two pixels off each side of 7 by 6 leave 3 by 2 for
             // the brush.
             CPen pen(PS_INSIDEFRAME, 2, kBlack);
             dc.SelectObject(&pen);
             dc.Rectangle(0, 0, 7, 6);
         },
         {"#######", "#######", "##fff##", "##fff##", "#######", "#######"}},
        {"wide solid pen is centred on the edge",
         [](CDC& dc) {
             // The edge lies on columns and rows 1 and 7; three pixels centred there cover 0 to 2
             // and 6 to 8, which leaves 3 to 5 for the brush.
             CPen pen(PS_SOLID, 3, kBlack);
             dc.SelectObject(&pen);
             dc.Rectangle(1, 1, 8, 8);
         },
         {"#########", "#########", "#########", "###fff###", "###fff###", "###fff###", "#########",
          "#########", "#########"}},
    };
    for (const Case& c : cases) Check(c);
}

// The item cell's frame: a rectangle with a black pen and the cell's brush,
// then Draw3dRect on the same rectangle replaces the black edge.
TEST(Draw3dRect, IsFourOnePixelFills) {
    // The bottom and right sides win the corners they share with the top and left ones, so the
    // top-right and bottom-left pixels are 'b', and so is a rectangle of a single pixel.
    const Case cases[] = {
        {"the frame alone",
         [](CDC& dc) { dc.Draw3dRect(CRect(0, 0, 6, 4), kTop, kBottom); },
         {"tttttb", "t....b", "t....b", "bbbbbb"}},
        {"over a rectangle with a black pen",
         [](CDC& dc) {
             dc.Rectangle(0, 0, 6, 4);
             dc.Draw3dRect(CRect(0, 0, 6, 4), kTop, kBottom);
         },
         {"tttttb", "tffffb", "tffffb", "bbbbbb"}},
        {"width and height form",
         [](CDC& dc) { dc.Draw3dRect(1, 1, 3, 2, kTop, kBottom); },
         {"......", ".ttb..", ".bbb..", "......"}},
        {"one pixel",
         [](CDC& dc) { dc.Draw3dRect(CRect(2, 1, 3, 2), kTop, kBottom); },
         {"......", "..b...", "......", "......"}},
        {"empty draws nothing",
         [](CDC& dc) { dc.Draw3dRect(CRect(2, 1, 2, 3), kTop, kBottom); },
         {"......", "......", "......", "......"}},
        {"clipped",
         [](CDC& dc) { dc.Draw3dRect(CRect(-1, -1, 3, 3), kTop, kBottom); },
         {"..b...", "..b...", "bbb...", "......"}},
    };
    for (const Case& c : cases) Check(c);
}

TEST(Draw3dRect, LeavesTheBottomRightColourAsBackground) {
    auto dc = CDC::FromSurface(std::make_shared<Surface>(4, 4));
    // Drawing the frame changes the context as well as the pixels: opaque text drawn next would
    // have the bottom-right colour behind it unless the caller sets its own.
    dc->Draw3dRect(CRect(0, 0, 4, 4), kTop, kBottom);
    EXPECT_EQ(dc->GetBkColor(), kBottom);
}
