// Memory contexts, bitmaps and BitBlt / PatBlt between contexts.
#include <gtest/gtest.h>

#include <climits>

#include "platform/gdi/CDC.h"
#include "platform/gdi/Surface.h"
#include "support/PixelArt.h"

using duvo::gdi::Surface;
using duvo::test::Legend;
using duvo::test::Picture;
using duvo::test::Rows;

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
// Cyan is red with its bits inverted, so it is what DSTINVERT makes of red, and also what a red
// PATINVERT makes of white.
constexpr COLORREF kCyan = RGB(0, 255, 255);

const Legend kLegend{{kWhite, '.'}, {kBlack, '#'}, {kRed, 'r'}, {kCyan, 'c'}};

// The minus box of a collapsed group's band, 10 x 10: a black border, white
// inside, a black bar on rows 4-5 over columns 2-7.
std::vector<COLORREF> MinusBox() {
    // Pixels are stored row by row, at y * 10 + x. The chained assignment draws the four border
    // sides in one pass: i = 3 sets 3 (top), 93 (bottom), 30 (left) and 39 (right).
    std::vector<COLORREF> px(100, kWhite);
    for (int i = 0; i < 10; ++i) px[i] = px[90 + i] = px[i * 10] = px[i * 10 + 9] = kBlack;
    for (int y = 4; y <= 5; ++y)
        for (int x = 2; x <= 7; ++x) px[y * 10 + x] = kBlack;
    return px;
}

}  // namespace

// The band protocol: draw a band off-screen in client coordinates (window
// origin at the band's top-left), then copy it to the same place.
TEST(BitBlt, CopiesAMemoryContextToASurfaceAndBack) {
    auto surface = std::make_shared<Surface>(8, 4);
    auto window = CDC::FromSurface(surface);
    const CRect band(2, 1, 6, 4);

    CDC memory;
    // A new memory context holds a 1 x 1 bitmap, so a bitmap of the band's size has to be selected
    // before anything is drawn.
    ASSERT_TRUE(memory.CreateCompatibleDC(window.get()));
    CBitmap image;
    ASSERT_TRUE(image.CreateCompatibleBitmap(window.get(), band.Width(), band.Height()));
    CBitmap* previous = memory.SelectObject(&image);
    ASSERT_NE(previous, nullptr);
    // With this origin the logical point (2, 1) is pixel (0, 0) of the image, so the band is drawn
    // in the window's coordinates. The black rectangle at (3, 2) lands at pixel (1, 1) of the
    // image.
    memory.SetWindowOrg(band.left, band.top);
    memory.FillSolidRect(&band, kRed);
    memory.FillSolidRect(CRect(3, 2, 5, 3), kBlack);
    memory.FillSolidRect(CRect(0, 0, 8, 1), kBlack);  // outside the band: the image clips it
    // The source position is logical in the memory context as well, which is why the band's corner
    // is passed twice and not (0, 0) for the source.
    window->BitBlt(band.left, band.top, band.Width(), band.Height(), &memory, band.left, band.top, SRCCOPY);
    memory.SelectObject(previous);
    const std::vector<std::string> expected = {"........", "..rrrr..", "..r##r..", "..rrrr.."};
    EXPECT_EQ(Rows(*surface, kLegend), expected) << Picture(Rows(*surface, kLegend));

    // and back: the surface's pixels into a fresh image
    CBitmap back;
    ASSERT_TRUE(back.CreateCompatibleBitmap(window.get(), 3, 2));
    memory.SelectObject(&back);
    // The origin goes back to zero because the fresh image is addressed from its own corner. With
    // (2, 1) still set, the 3 x 2 target would start at pixel (-2, -1) and all but one of its
    // pixels would be lost.
    memory.SetWindowOrg(0, 0);
    // Reads columns 3 to 5 of rows 2 and 3 of the surface: "##r" out of "..r##r.." and "rrr" out
    // of "..rrrr..".
    memory.BitBlt(0, 0, 3, 2, window.get(), 3, 2, SRCCOPY);
    EXPECT_EQ(Rows(*back.GetSurface(), kLegend), (std::vector<std::string>{"##r", "rrr"}));
}

TEST(BitBlt, DrawsAResourceBitmapAtItsOwnSize) {
    auto surface = std::make_shared<Surface>(14, 12);
    auto dc = CDC::FromSurface(surface);
    CBitmap box;
    const auto pixels = MinusBox();
    ASSERT_TRUE(box.CreateFromPixels(10, 10, pixels.data()));
    BITMAP info;
    ASSERT_NE(box.GetBitmap(&info), 0);
    EXPECT_EQ(info.bmWidth, 10);
    EXPECT_EQ(info.bmHeight, 10);
    CDC memory;
    memory.CreateCompatibleDC(dc.get());
    CBitmap* old = memory.SelectObject(&box);
    // The size comes from the bitmap's own description. Ten columns from x = 4 end exactly at the
    // right edge of the 14 wide surface, and a white row stays above and below.
    dc->BitBlt(4, 1, info.bmWidth, info.bmHeight, &memory, 0, 0, SRCCOPY);
    memory.SelectObject(old);
    const std::vector<std::string> expected = {
        "..............",  //
        "....##########",  //
        "....#........#",  //
        "....#........#",  //
        "....#........#",  //
        "....#.######.#",  //
        "....#.######.#",  //
        "....#........#",  //
        "....#........#",  //
        "....#........#",  //
        "....##########",  //
        "..............",  //
    };
    EXPECT_EQ(Rows(*surface), expected) << Picture(Rows(*surface));
}

TEST(BitBlt, InvertsAndCombinesWithoutLeavingTheDevice) {
    struct Case {
        const char* note;
        DWORD rop;
        int x, y, w, h;
        std::vector<std::string> expected;
    };
    // Each case starts from a 4 x 3 white surface with red in its first three columns and two
    // rows. PATINVERT combines by exclusive or: red with red gives black, white with red gives
    // cyan. WHITENESS from -5 with size 7 x 6 reaches columns 0 and 1 of row 0. The huge area ends
    // at INT_MIN + INT_MAX = -1, so it touches no pixel.
    const Case cases[] = {
        {"DSTINVERT", DSTINVERT, 1, 0, 2, 2, {"rcc.", "rcc.", "...."}},
        {"PATINVERT with a red brush", PATINVERT, 0, 1, 4, 1, {"rrr.", "###c", "...."}},
        {"PATCOPY", PATCOPY, 2, 2, 9, 9, {"rrr.", "rrr.", "..rr"}},
        {"BLACKNESS", BLACKNESS, 0, 0, 1, 1, {"#rr.", "rrr.", "...."}},
        {"WHITENESS", WHITENESS, -5, -5, 7, 6, {"..r.", "rrr.", "...."}},
        {"an empty area", DSTINVERT, 2, 2, 0, 5, {"rrr.", "rrr.", "...."}},
        {"a huge area", DSTINVERT, INT_MIN, INT_MIN, INT_MAX, INT_MAX, {"rrr.", "rrr.", "...."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        auto surface = std::make_shared<Surface>(4, 3);
        auto dc = CDC::FromSurface(surface);
        dc->FillSolidRect(CRect(0, 0, 3, 2), kRed);
        CBrush red(kRed);
        dc->SelectObject(&red);
        // These operations need no source, so a null context is accepted. The call succeeds even
        // when the area is empty or lies off the surface.
        EXPECT_TRUE(dc->BitBlt(c.x, c.y, c.w, c.h, nullptr, 0, 0, c.rop));
        EXPECT_EQ(Rows(*surface, kLegend), c.expected) << Picture(Rows(*surface, kLegend));
    }
}

TEST(BitBlt, InvertingTwiceRestoresThePixels) {
    auto surface = std::make_shared<Surface>(5, 5);
    auto dc = CDC::FromSurface(surface);
    dc->FillSolidRect(CRect(1, 1, 4, 4), RGB(12, 34, 56));
    // The comparison needs a snapshot with pixels of its own; a copy that shared them would
    // compare the surface with itself.
    const Surface before = *surface;
    dc->PatBlt(0, 0, 3, 5, DSTINVERT);
    dc->SelectStockObject(GRAY_BRUSH);
    // The areas overlap in column 2, which gets both inversions. Exclusive or does not depend on
    // order, so undoing the two in either order restores it.
    dc->PatBlt(2, 0, 3, 5, PATINVERT);
    // White turned black here, which proves that the first pass did change pixels before the
    // restored ones are compared.
    EXPECT_EQ(surface->GetColor(0, 0), RGB(0, 0, 0));
    dc->PatBlt(2, 0, 3, 5, PATINVERT);
    dc->PatBlt(0, 0, 3, 5, DSTINVERT);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(surface->GetColor(x, y), before.GetColor(x, y)) << x << "," << y;
}

TEST(BitBlt, ReadsOnlyPixelsTheSourceHas) {
    auto surface = std::make_shared<Surface>(6, 2);
    auto dc = CDC::FromSurface(surface);
    CDC memory;
    memory.CreateCompatibleDC(dc.get());
    CBitmap image;
    image.CreateCompatibleBitmap(dc.get(), 2, 2);
    memory.SelectObject(&image);
    memory.FillSolidRect(CRect(0, 0, 2, 2), kBlack);
    // a source rectangle that starts left of the image and runs past it
    dc->BitBlt(0, 0, 6, 2, &memory, -1, 0, SRCCOPY);
    // Column 0 would need source column -1 and columns 3 to 5 lie past the image, so those keep
    // their white. Columns 1 and 2 receive the two black pixels.
    EXPECT_EQ(Rows(*surface), (std::vector<std::string>{".##...", ".##..."}));
    // a source operation without a source does nothing
    EXPECT_FALSE(dc->BitBlt(0, 0, 6, 2, nullptr, 0, 0, SRCCOPY));
    // a window area gives only its own part of the form, not its neighbours'
    auto form = std::make_shared<Surface>(6, 1, kBlack);
    // The area covers pixels 1 to 4 of the black form. Reading from -1 for a width of 6 would meet
    // the form's black pixels 0 and 5, and neither may reach the copy.
    auto area = CDC::FromSurface(form, CPoint(1, 0), CRect(0, 0, 4, 1));
    area->FillSolidRect(CRect(0, 0, 4, 1), kRed);
    auto other = std::make_shared<Surface>(6, 1);
    CDC::FromSurface(other)->BitBlt(0, 0, 6, 1, area.get(), -1, 0, SRCCOPY);
    EXPECT_EQ(Rows(*other, kLegend), (std::vector<std::string>{".rrrr."}));
}

TEST(BitBlt, CopiesWithinOneSurfaceAsThePixelsWere) {
    auto surface = std::make_shared<Surface>(6, 1);
    auto dc = CDC::FromSurface(surface);
    dc->FillSolidRect(CRect(0, 0, 1, 1), kBlack);
    dc->FillSolidRect(CRect(1, 0, 2, 1), kRed);
    // The surface holds "#r....". A plain copy from left to right in place would read pixels it
    // had just written and smear black into "#####."; the source must count as it was before the
    // call.
    dc->BitBlt(1, 0, 4, 1, dc.get(), 0, 0, SRCCOPY);  // overlapping, to the right
    EXPECT_EQ(Rows(*surface, kLegend), std::vector<std::string>{"##r..."});
    // The opposite shift catches a copy that always runs from right to left.
    dc->BitBlt(0, 0, 4, 1, dc.get(), 1, 0, SRCCOPY);  // and to the left
    EXPECT_EQ(Rows(*surface, kLegend), std::vector<std::string>{"#r...."});
}

TEST(CBitmap, SelectsIntoOneMemoryContextAtATime) {
    auto surface = std::make_shared<Surface>(2, 2);
    auto window = CDC::FromSurface(surface);
    CBitmap image;
    image.CreateCompatibleBitmap(window.get(), 2, 2);
    EXPECT_EQ(window->SelectObject(&image), nullptr);  // not into a surface context
    CDC first, second;
    first.CreateCompatibleDC(window.get());
    second.CreateCompatibleDC(window.get());
    EXPECT_NE(first.SelectObject(&image), nullptr);
    // The bitmap is still selected in the first context, so the second refuses it and returns
    // null, the same answer as for any failed selection here.
    EXPECT_EQ(second.SelectObject(&image), nullptr);
    first.DeleteDC();
    EXPECT_NE(second.SelectObject(&image), nullptr);  // free again once its context is gone
}

TEST(CBitmap, CreationChecksItsArguments) {
    CBitmap zero;
    EXPECT_TRUE(zero.CreateCompatibleBitmap(nullptr, 0, 10));  // a band of no width: a 1 x 1 image
    EXPECT_EQ(zero.GetSurface()->width(), 1);
    CBitmap huge;
    // The product of these sides does not fit in 32 bits, so the size must be refused and not
    // wrapped round to a small allocation.
    EXPECT_FALSE(huge.CreateCompatibleBitmap(nullptr, INT_MAX, INT_MAX));
    CBitmap none;
    EXPECT_FALSE(none.CreateFromPixels(2, 2, nullptr));
    CBitmap format;
    EXPECT_FALSE(format.CreateBitmap(2, 2, 1, 8, nullptr));
    // Each row is padded to a 16-bit word, so three pixels take two bytes. The highest bit is the
    // leftmost pixel, 1 is white and 0 is black: 0xA0 starts with 101 and gives ".#.", 0x40 starts
    // with 010 and gives "#.#".
    const unsigned char bits[] = {0xA0, 0x00, 0x40, 0x00};  // two rows of 16 bits
    CBitmap mono;
    ASSERT_TRUE(mono.CreateBitmap(3, 2, 1, 1, bits));
    EXPECT_EQ(Rows(*mono.GetSurface()), (std::vector<std::string>{".#.", "#.#"}));
}
