// Text: Windows-1252 glyphs, sizes and metrics, extents, placement in a
// rectangle, clipping, the opaque cell, turned text, and any text at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/gdi/CDC.h"
#include "platform/gdi/Surface.h"
#include "support/PixelArt.h"

using duvo::gdi::Surface;
using duvo::test::Count;

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);

// The fonts of the chart: the bar label font, the header's label font, the
// holiday font (turned) and the day cells' 9-point font.
void BarFont(CFont& f) {
    // The height is positive, so the 15 is that of the whole cell, and extents of this font are 15
    // high in the tests below.
    f.CreateFont(15, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                 PROOF_QUALITY, FF_SWISS | DEFAULT_PITCH, "Arial");
}
void LabelFont(CFont& f, int escapement = 0) {
    f.CreateFont(13, 0, escapement, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                 CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS | DEFAULT_PITCH, "Verdana");
}

// The smallest box holding every pixel of surface that is not white;
// empty when there is none.
CRect Ink(const Surface& s) {
    // The box starts inside out, so the first inked pixel sets all four sides. Right and bottom
    // are one past the last pixel, as in any CRect: a lone pixel at (3, 4) gives 3, 4, 4, 5.
    CRect box(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
    bool any = false;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            if (s.GetColor(x, y) != kWhite) {
                any = true;
                box.left = std::min<LONG>(box.left, x), box.top = std::min<LONG>(box.top, y);
                box.right = std::max<LONG>(box.right, x + 1), box.bottom = std::max<LONG>(box.bottom, y + 1);
            }
    // With no ink the box would still be inside out, so an empty one is returned in its place.
    return any ? box : CRect();
}

// A white surface and a context that draws on it. The surface is declared first because members
// are initialised in that order and the context is made from it; tests draw through dc and read
// the result from surface.
struct Canvas {
    std::shared_ptr<Surface> surface;
    std::unique_ptr<CDC> dc;
    explicit Canvas(int w = 200, int h = 60)
        : surface(std::make_shared<Surface>(w, h)), dc(CDC::FromSurface(surface)) {}
};

}  // namespace

TEST(Text, DrawsEveryWindows1252LetterAsItself) {
    struct Row {
        const char* text;
        const char* note;
    };
    const Row rows[] = {
        {"\xE9", "e acute"}, {"\xFB", "u circumflex"}, {"\xB0", "degree"},       {"\xC2", "A circumflex"},
        {"\x80", "euro"},    {"\x9C", "oe"},           {"\xEA", "e circumflex"},
    };
    for (int font = 0; font < 2; ++font) {
        CFont f;
        font == 0 ? BarFont(f) : LabelFont(f);
        // what a character the font lacks looks like: the missing-glyph box
        Canvas missing(40, 20);
        missing.dc->SelectObject(&f);
        // Byte 0x81 has no character in Windows-1252, which makes it a handy way to get the
        // missing-glyph box.
        missing.dc->TextOut(2, 2, "\x81", 1);
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(row.note) + (font == 0 ? " in the bar font" : " in the label font"));
            Canvas c(40, 20);
            c.dc->SelectObject(&f);
            c.dc->TextOut(2, 2, row.text, 1);
            EXPECT_GT(Count(*c.surface, kBlack), 5);
            // Letter and box are drawn at the same place, so a letter that came out as the box
            // would give no difference at all. The ink count before this rules out the other
            // failure, a letter that draws nothing.
            int differing = 0;
            for (int y = 0; y < 20; ++y)
                for (int x = 0; x < 40; ++x)
                    differing += c.surface->GetColor(x, y) != missing.surface->GetColor(x, y);
            EXPECT_GT(differing, 5);
        }
    }
    // the accent is drawn above the letter
    Canvas plain, accented;
    CFont f1, f2;
    BarFont(f1);
    BarFont(f2);
    plain.dc->SelectObject(&f1);
    accented.dc->SelectObject(&f2);
    plain.dc->SetBkMode(TRANSPARENT);
    accented.dc->SetBkMode(TRANSPARENT);
    plain.dc->TextOut(0, 0, "e", 1);
    accented.dc->TextOut(0, 0, "\xE9", 1);
    // Rows count downward, so a smaller top means higher ink.
    EXPECT_LT(Ink(*accented.surface).top, Ink(*plain.surface).top);
}

TEST(Text, HeightsFollowTheCellAndEmRules) {
    struct Row {
        const char* face;
        int height, weight;
        LONG cell, ascent;
        const char* note;
    };
    // A positive height asks for a cell and a negative one for an em: 15 gives a cell of 15, while
    // -12 gives an em of 12 and a cell of 14. INT_MIN has no positive counterpart in an int, so
    // its size has to be limited without simply changing the sign.
    const Row rows[] = {
        {"Arial", 15, FW_BOLD, 15, 12, "the bar font: a 15-pixel cell"},
        {"Verdana", 13, FW_BOLD, 13, 10, "the label font: a 13-pixel cell"},
        {"Arial", -12, FW_NORMAL, 14, 11, "9 points on the screen: a 12-pixel em"},
        {"Arial", 1, FW_NORMAL, 2, 1, "a cell of one pixel: one pixel per em at least"},
        {"MS Sans Serif", 16, FW_NORMAL, 15, 12, "a substituted face: the largest cell not higher"},
        {"Arial", INT_MIN, FW_NORMAL, 1118, 906, "a huge em is limited"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        Canvas c(4, 4);
        CFont f;
        f.CreateFont(row.height, 0, 0, 0, row.weight, 0, 0, 0, 0, 0, 0, 0, 0, row.face);
        c.dc->SelectObject(&f);
        TEXTMETRIC tm;
        ASSERT_TRUE(c.dc->GetTextMetrics(&tm));
        EXPECT_EQ(tm.tmHeight, row.cell);
        EXPECT_EQ(tm.tmAscent, row.ascent);
        // Ascent and descent share the cell with nothing left over; the bar font's 12 leaves 3
        // below the baseline.
        EXPECT_EQ(tm.tmAscent + tm.tmDescent, tm.tmHeight);
        EXPECT_GT(tm.tmAveCharWidth, 0);
        // The height of an extent is that of the cell, even for a letter as low as x.
        EXPECT_EQ(c.dc->GetTextExtent("x", 1).cy, row.cell);
    }
}

// Hinted whole-pixel advances of the monochrome rendering, as measured on
// this machine's fonts.
TEST(Text, AdvancesAreTheHintedMonochromeOnes) {
    Canvas c;
    CFont bar;
    BarFont(bar);
    c.dc->SelectObject(&bar);
    // The 12 counts bytes, one for each character in Windows-1252. The literal is cut after \xB0
    // so that the digits are not taken into the hex escape.
    EXPECT_EQ(c.dc->GetTextExtent("Semaine n\xB0"
                                  "08",
                                  12)
                  .cx,
              88);
    EXPECT_EQ(c.dc->GetTextExtent("F\xEAte", 4).cx, 28);
}

TEST(Text, ExtentsGrowWithTheText) {
    Canvas c;
    CFont bar;
    BarFont(bar);
    c.dc->SelectObject(&bar);
    const std::string text =
        "D\xE9"
        "cembre 2005 Semaine n\xB0"
        "08";
    LONG previous = 0;
    // Measures each beginning of the text, from one byte to all of it. Every further byte, spaces
    // included, must add at least one pixel.
    for (size_t n = 1; n <= text.size(); ++n) {
        SCOPED_TRACE(n);
        const CSize e = c.dc->GetTextExtent(text.c_str(), static_cast<int>(n));
        EXPECT_GT(e.cx, previous);
        EXPECT_EQ(e.cy, 15);
        previous = e.cx;
    }
    EXPECT_EQ(c.dc->GetTextExtent("", 0), CSize(0, 15));
    // A negative count measures like an empty text here; it does not mean "up to the NUL" as it
    // does for DrawText.
    EXPECT_EQ(c.dc->GetTextExtent("abc", -1), CSize(0, 15));
    EXPECT_EQ(c.dc->GetTextExtent(CString("abc")).cx, c.dc->GetTextExtent("abc", 3).cx);
}

// In opaque mode the cell is painted in the background colour first: the
// painted box is the text's cell, so its place shows the layout exactly.
TEST(DrawText, PlacesTheCellByTheAlignmentFlags) {
    struct Row {
        UINT format;
        const char* note;
    };
    const Row rows[] = {
        {DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX, "the header's day cells"},
        {DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX, "the bar label"},
        {DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX, "a group label"},
        {DT_CENTER | DT_BOTTOM | DT_SINGLELINE, "bottom"},
        {DT_LEFT | DT_TOP, "top-left"},
    };
    // The rectangle is 101 by 31. Both sides are odd, so centring may have to round, which the
    // tolerance below allows for.
    const CRect rect(20, 10, 121, 41);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        Canvas c(160, 60);
        // Red background and black letters both count as ink, so Ink returns the whole painted
        // cell and not just the letters.
        c.dc->SetBkColor(kRed);
        CFont f;
        LabelFont(f);
        c.dc->SelectObject(&f);
        CRect r = rect;
        const int result = c.dc->DrawText("L21", 3, &r, row.format);
        EXPECT_EQ(r, rect);  // not changed without DT_CALCRECT
        const CSize e = c.dc->GetTextExtent("L21", 3);
        const CRect cell = Ink(*c.surface);
        EXPECT_EQ(cell.Size(), e);
        // within a pixel of the middle when centred, on the edge otherwise
        const int dx = row.format & DT_CENTER  ? (cell.left + cell.right) - (rect.left + rect.right)
                       : row.format & DT_RIGHT ? 2 * (cell.right - rect.right)
                                               : 2 * (cell.left - rect.left);
        // Comparing the sums of the edges compares doubled middles and avoids half pixels: a
        // 13-pixel cell at 19 to 32 in 10 to 41 gives 51 - 51 = 0. The edge cases are doubled to
        // match, so 2 stands for one pixel. DT_TOP and DT_LEFT are 0 and cannot be tested with &,
        // hence the last branch.
        const int dy = row.format & DT_VCENTER  ? (cell.top + cell.bottom) - (rect.top + rect.bottom)
                       : row.format & DT_BOTTOM ? 2 * (cell.bottom - rect.bottom)
                                                : 2 * (cell.top - rect.top);
        EXPECT_LE(std::abs(dx), 2);
        EXPECT_LE(std::abs(dy), 2);
        if (!(row.format & DT_CENTER)) {
            EXPECT_EQ(dx, 0);
        }
        if (!(row.format & DT_VCENTER)) {
            EXPECT_EQ(dy, 0);
        }
        // DrawText returns the distance from the top of the rectangle to the bottom of the text,
        // not the text's height: a cell that ends at 32 in a rectangle from 10 gives 22.
        EXPECT_EQ(result, cell.bottom - rect.top);
    }
}

TEST(DrawText, ClipsToTheRectangleUnlessNoClip) {
    const char* label =
        "Semaine n\xB0"
        "09";
    struct Row {
        CRect rect;
        UINT format;
        // Despite its name this is the exact box expected, not just a limit; an empty one means
        // that nothing may be drawn.
        CRect inkWithin;
        const char* note;
    };
    // In the first row the 13-pixel cell is centred in 20, so it starts (20 - 13) / 2 = 3 below 5
    // and covers 8 to 21. In the second the rectangle is just 4 high, so the cell sticks out above
    // and below and is cut to 12 to 16.
    const Row rows[] = {
        {CRect(10, 5, 40, 25), DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX, CRect(10, 8, 40, 21),
         "wider than its rectangle: cut on both sides"},
        {CRect(10, 12, 60, 16), DT_LEFT | DT_VCENTER | DT_SINGLELINE, CRect(10, 12, 60, 16),
         "lower than its cell"},
        {CRect(40, 5, 30, 25), DT_CENTER | DT_VCENTER | DT_SINGLELINE, CRect(), "negative width: nothing"},
        {CRect(10, 5, 10, 25), DT_LEFT | DT_SINGLELINE, CRect(), "zero width: nothing"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        Canvas c(120, 40);
        c.dc->SetBkColor(kRed);
        CFont f;
        LabelFont(f);
        c.dc->SelectObject(&f);
        CRect r = row.rect;
        c.dc->DrawText(label, -1, &r, row.format);
        const CRect ink = Ink(*c.surface);
        if (row.inkWithin.IsRectEmpty()) {
            EXPECT_TRUE(ink.IsRectEmpty()) << ink.left << "," << ink.right;
        } else {
            EXPECT_EQ(ink, row.inkWithin);  // the opaque cell fills the clipped part
        }
    }
    Canvas c(120, 40);
    CRect r(10, 5, 40, 25);
    // The label is wider than the 30 pixels of the rectangle, so without clipping its ink must go
    // past the right edge at 40.
    c.dc->DrawText(label, -1, &r, DT_LEFT | DT_SINGLELINE | DT_NOCLIP);
    EXPECT_GT(Ink(*c.surface).right, 40);
}

TEST(DrawText, CalcRectMeasuresWithoutDrawing) {
    Canvas c;
    CFont f;
    BarFont(f);
    c.dc->SelectObject(&f);
    // The rectangle starts as a single pixel to show that its size is replaced. The top-left
    // corner stays, even with the centring flags.
    CRect r(5, 7, 6, 8);
    const int height = c.dc->DrawText("F\xEAte", 4, &r, DT_CALCRECT | DT_SINGLELINE | DT_CENTER | DT_VCENTER);
    EXPECT_EQ(height, 15);
    EXPECT_EQ(r, CRect(5, 7, 5 + 28, 7 + 15));
    EXPECT_EQ(Count(*c.surface, kWhite), 200 * 60);
    // several lines, broken at spaces
    CRect wide(0, 0, 60, 0);
    // The bar font's cell is 15 high, so the height must be a multiple of 15, and at least 30
    // because the text does not fit in 60 pixels on one line.
    const int lines = c.dc->DrawText("un deux trois quatre", -1, &wide, DT_CALCRECT | DT_WORDBREAK);
    EXPECT_EQ(lines % 15, 0);
    EXPECT_GE(lines, 30);
    EXPECT_LE(wide.right, 60);
    CRect breaks(0, 0, 500, 0);
    // The pair \r\n counts as one break, and \n or \r alone as one each: four lines, not five.
    EXPECT_EQ(c.dc->DrawText("a\r\nb\nc\rd", -1, &breaks, DT_CALCRECT), 4 * 15);
}

TEST(DrawText, PrefixesUnderlineUnlessNoPrefix) {
    Canvas c;
    CRect r(0, 0, 200, 30);
    CRect with = r, without = r;
    c.dc->DrawText("&Fichier", -1, &with, DT_CALCRECT | DT_SINGLELINE);
    c.dc->DrawText("Fichier", -1, &without, DT_CALCRECT | DT_SINGLELINE);
    // The & before a mnemonic takes no room; with DT_NOPREFIX it is measured as a letter like the
    // others.
    EXPECT_EQ(with.right, without.right);
    CRect kept = r;
    c.dc->DrawText("&Fichier", -1, &kept, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    EXPECT_GT(kept.right, without.right);
    CRect amp = r;
    // A doubled & stands for one that is drawn, so it measures the same as a single & under
    // DT_NOPREFIX.
    c.dc->DrawText("a&&b", -1, &amp, DT_CALCRECT | DT_SINGLELINE);
    CRect plain = r;
    c.dc->DrawText("a&b", -1, &plain, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    EXPECT_EQ(amp.right, plain.right);

    // the mnemonic's underline: more ink than without it
    Canvas a, b;
    a.dc->SetBkMode(TRANSPARENT);
    b.dc->SetBkMode(TRANSPARENT);
    CRect ra = r, rb = r;
    a.dc->DrawText("&Fichier", -1, &ra, DT_SINGLELINE);
    b.dc->DrawText("Fichier", -1, &rb, DT_SINGLELINE);
    EXPECT_GT(Count(*a.surface, kBlack), Count(*b.surface, kBlack));
}

// DrawText keeps its lines from call to call; what an earlier text left
// there (more lines, longer ones, underlined letters) never shows in a later
// one, which draws as on a fresh context.
TEST(DrawText, DrawsEachTextAsIfItWereTheFirst) {
    const auto draw = [](Canvas& c, const char* text, UINT format) {
        CRect r(0, 0, 200, 60);
        c.dc->SetBkMode(TRANSPARENT);
        c.dc->DrawText(text, -1, &r, format);
    };
    // The reference picture comes from a context that has drawn nothing before.
    Canvas fresh;
    draw(fresh, "Cong\xE9s", DT_SINGLELINE | DT_NOPREFIX);
    Canvas after;
    // Chosen to leave as much as possible behind: three lines or more, mnemonics, and a first line
    // longer than the word drawn afterwards.
    draw(after, "&Premi\xE8re ligne bien plus longue\r\n&deuxi\xE8me\ntroisi\xE8me", DT_WORDBREAK);
    // This puts the pixels back to white, so any difference found below comes from what the
    // context kept and not from the first text's ink.
    after.dc->FillSolidRect(0, 0, 200, 60, kWhite);
    draw(after, "Cong\xE9s", DT_SINGLELINE | DT_NOPREFIX);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 200; ++x)
            ASSERT_EQ(after.surface->row(y)[x], fresh.surface->row(y)[x]) << x << "," << y;
}

TEST(TextOut, PaintsTheCellInOpaqueModeOnly) {
    for (int mode : {OPAQUE, TRANSPARENT}) {
        SCOPED_TRACE(mode);
        Canvas c;
        CFont f;
        BarFont(f);
        c.dc->SelectObject(&f);
        c.dc->SetBkColor(kRed);
        c.dc->SetBkMode(mode);
        ASSERT_TRUE(c.dc->TextOut(30, 20, "F\xEAte", 4));
        const int ink = Count(*c.surface, kBlack);
        const int cell = Count(*c.surface, kRed);
        EXPECT_GT(ink, 20);
        if (mode == OPAQUE) {
            // The cell starts right at the reference point and is as wide as the text's extent,
            // 28, by the font's 15.
            EXPECT_EQ(Ink(*c.surface), CRect(30, 20, 30 + 28, 20 + 15));
            // Black and red together make up all 420 pixels of the cell, so there are no blended
            // shades at the edges of the letters.
            EXPECT_EQ(ink + cell, 28 * 15);
        } else {
            EXPECT_EQ(cell, 0);
        }
    }
}

// The holiday name: escapement 900 runs the text upward from the reference
// point, its cell to the right. Pixel (u, v) of the unturned text (u along
// it, v down from its top) lands at (x + v, y - 1 - u).
TEST(TextOut, TurnsTheTextAQuarterUpward) {
    const char* name = "F\xEAte du travail";
    const int n = static_cast<int>(std::strlen(name));
    // The second canvas is the first one turned, since the text needs its length in height there.
    Canvas flat(140, 20), turned(20, 140);
    CFont f0, f900;
    LabelFont(f0, 0);
    LabelFont(f900, 900);
    flat.dc->SelectObject(&f0);
    turned.dc->SelectObject(&f900);
    turned.dc->SetBkColor(kRed);
    flat.dc->SetBkColor(kRed);
    const CSize e = flat.dc->GetTextExtent(name, n);
    // Both canvases are 140 along the text; a longer one would be cut, and the pixel comparison
    // would then mean nothing.
    ASSERT_LT(e.cx, 140);
    const int x = 3, y = 135;
    flat.dc->TextOut(0, 0, name, n);
    turned.dc->TextOut(x, y, name, n);
    EXPECT_EQ(Ink(*turned.surface), CRect(x, y - e.cx, x + 13, y));  // a band 13 pixels wide right of x
    // Checks the turn pixel by pixel, background included: (0, 0) of the flat text is found at (3,
    // 134), and (10, 2) at (5, 124).
    for (int u = 0; u < e.cx; ++u)
        for (int v = 0; v < e.cy; ++v)
            ASSERT_EQ(turned.surface->GetColor(x + v, y - 1 - u), flat.surface->GetColor(u, v))
                << u << "," << v;
}

TEST(TextOut, DrawsAnyTextWithinTheDevice) {
    Canvas c(64, 32);
    // A negative count or a null text is refused, while an empty text succeeds; none of the three
    // may leave a mark.
    EXPECT_FALSE(c.dc->TextOut(0, 0, "x", -1));
    EXPECT_FALSE(c.dc->TextOut(0, 0, nullptr, 3));
    EXPECT_TRUE(c.dc->TextOut(0, 0, "", 0));
    EXPECT_EQ(Count(*c.surface, kWhite), 64 * 32);

    // a NUL inside the counted bytes is drawn like any byte: the text goes on
    Canvas a(64, 32), b(64, 32);
    a.dc->TextOut(0, 0, "a\0bc", 4);
    b.dc->TextOut(0, 0, "a", 1);
    EXPECT_GT(Ink(*a.surface).right, Ink(*b.surface).right);
    // DrawText with -1 ends at the NUL
    Canvas d(64, 32);
    CRect r(0, 0, 64, 32);
    d.dc->DrawText("a\0bc", -1, &r, DT_SINGLELINE);
    EXPECT_EQ(Ink(*d.surface), Ink(*b.surface));

    // every byte value, a megabyte of text, at the edges of the coordinates
    std::string all;
    // The string holds a NUL as its first byte, so its length has to be passed along with the
    // pointer.
    for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
    std::string big(1 << 20, 'W');
    CFont turnedFont;
    LabelFont(turnedFont, 900);
    for (int turned = 0; turned < 2; ++turned) {
        Canvas e(64, 32);
        if (turned) e.dc->SelectObject(&turnedFont);
        EXPECT_TRUE(e.dc->TextOut(-5, 3, all.c_str(), static_cast<int>(all.size())));
        // With the start at either end of the int range, adding a single advance can leave that
        // range; positions along the text must be worked out in something wider.
        EXPECT_TRUE(e.dc->TextOut(INT_MIN, INT_MAX, big.c_str(), static_cast<int>(big.size())));
        EXPECT_TRUE(e.dc->TextOut(INT_MAX, INT_MIN, big.c_str(), static_cast<int>(big.size())));
        EXPECT_TRUE(e.dc->TextOut(10, 30, big.c_str(), static_cast<int>(big.size())));
        // The width of this rectangle, INT_MAX - INT_MIN, does not fit in an int either, and
        // centring has to cope with that.
        CRect huge(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
        e.dc->DrawText(big.c_str(), static_cast<int>(big.size()), &huge,
                       DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        // A megabyte without one space gives word breaking no place to break, in a rectangle 64
        // pixels wide.
        CRect wrap(0, 0, 64, 32);
        e.dc->DrawText(big.c_str(), static_cast<int>(big.size()), &wrap, DT_WORDBREAK);
    }
    // The extent is exactly the number of letters times one advance, with no rounding or limit on
    // the way.
    EXPECT_EQ(c.dc->GetTextExtent(big.c_str(), static_cast<int>(big.size())).cx,
              static_cast<LONG>(big.size()) * c.dc->GetTextExtent("W", 1).cx);
}

// A text of a megabyte, wherever its visible part lies in it, gives exactly
// the pixels that the glyphs around the clip give when they are drawn alone,
// whole, on a surface wide enough to hold them, its cell (opaque) and its
// underline included: the glyphs it passes without drawing are only those
// that cannot show.
TEST(Text, AMegabyteDrawsWhatTheGlyphsAroundTheClipDraw) {
    // The period is 20 bytes long, so 52,428 of them fit in a megabyte. It mixes accents, spaces
    // and narrow and wide letters, so a start wrong by even a few pixels shows as different ink.
    const std::string period = "Pos\xE9 du bois, \xC9t\xE9 W ";
    const std::int64_t periods = (1 << 20) / static_cast<std::int64_t>(period.size());
    std::string big;
    for (std::int64_t k = 0; k < periods; ++k) big += period;
    struct Row {
        const char* note;
        UINT format;  // DrawText in rect; 0 for TextOut at (x, y)
        int x, y;
        int escapement;
        int bkMode;
        BYTE underline;
    };
    const CRect rect(20, 10, 140, 30);
    const UINT line = DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
    const Row rows[] = {
        {"a left-aligned label on its cell", DT_LEFT | line, 0, 0, 0, OPAQUE, FALSE},
        {"a right-aligned label on its cell", DT_RIGHT | line, 0, 0, 0, OPAQUE, FALSE},
        {"a centred label, underlined", DT_CENTER | line, 0, 0, 0, TRANSPARENT, TRUE},
        {"a centred label on its cell", DT_CENTER | line, 0, 0, 0, OPAQUE, FALSE},
        {"a text starting far left", 0, -500000, 12, 0, OPAQUE, TRUE},
        {"a text turned upward, starting far below", 0, 60, 500030, 900, OPAQUE, FALSE},
    };
    constexpr int kPad = 40;  // around the glyphs drawn alone
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        CFont font;
        font.CreateFont(13, 0, row.escapement, 0, FW_BOLD, 0, row.underline, 0, ANSI_CHARSET,
                        OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS | DEFAULT_PITCH,
                        "Verdana");
        // Both canvases must be set up alike, or the comparison would find differences that have
        // nothing to do with skipped glyphs.
        auto prepare = [&](Canvas& c) {
            c.dc->SelectObject(&font);
            c.dc->SetBkColor(kRed);
            c.dc->SetBkMode(row.bkMode);
        };
        Canvas full(160, 40);
        prepare(full);
        const std::int64_t periodWidth = full.dc->GetTextExtent(period.c_str(), int(period.size())).cx;
        const std::int64_t width = periodWidth * periods;
        // This justifies the arithmetic below: the long text is exactly its periods laid end to
        // end, so period k starts k * periodWidth from the pen.
        ASSERT_EQ(full.dc->GetTextExtent(big.c_str(), int(big.size())).cx, width);

        // Where the pen starts (x, or y for the turned text), the part of the
        // canvas that can show and the pen offsets it covers.
        std::int64_t start = 0, y = row.y, from = 0, to = 0;
        CRect shown(0, 0, 160, 40);
        if (row.format) {
            CRect r = rect;
            full.dc->DrawText(big.c_str(), int(big.size()), &r, row.format);
            // Repeats the layout that DrawText is expected to use. When the text is wider than the
            // rectangle the difference is negative and the division rounds toward zero: a width of
            // 121 in 120 would still start at the left edge.
            start = row.format & DT_RIGHT    ? rect.right - width
                    : row.format & DT_CENTER ? rect.left + (rect.Width() - width) / 2
                                             : rect.left;
            // The 13-pixel cell in a rectangle 20 high starts 3 below the top, at 13.
            y = rect.top + (rect.Height() - full.dc->GetTextExtent("", 0).cy) / 2;
            shown = rect;
        } else {
            full.dc->TextOut(row.x, row.y, big.c_str(), int(big.size()));
            start = row.escapement ? row.y : row.x;
        }
        // Offsets are counted along the text from its start. Turned text runs up while y counts
        // down, so the bottom of the canvas gives the smaller one: from 500030, rows 0 to 40 cover
        // offsets 499990 to 500030. The text starting at -500000 shows 500000 to 500160.
        from = row.escapement ? start - shown.bottom : shown.left - start;
        to = row.escapement ? start - shown.top : shown.right - start;

        // The periods within 100 pixels of the part that shows, drawn whole.
        const std::int64_t first = std::clamp<std::int64_t>((from - 100) / periodWidth, 0, periods);
        // The extra 1 makes this an exclusive end that still includes the period the offset falls
        // in; the lower bound of first keeps the range from turning negative.
        const std::int64_t last = std::clamp<std::int64_t>((to + 100) / periodWidth + 1, first, periods);
        std::string around;
        for (std::int64_t k = first; k < last; ++k) around += period;
        const int length = int((last - first) * periodWidth) + 2 * kPad;
        // Where the first period kept starts on the full canvas; turned text moves up from its
        // start, hence the minus sign.
        const std::int64_t pen = start + (row.escapement ? -1 : 1) * first * periodWidth;
        Canvas alone(row.escapement ? 160 : length, row.escapement ? length : 40);
        prepare(alone);
        CPoint shift;  // from the full canvas to the one drawn alone
        if (row.escapement) {
            // Starts kPad above the lower end and runs up to kPad below the upper one, so no glyph
            // is cut by the canvas.
            alone.dc->TextOut(row.x, length - kPad, around.c_str(), int(around.size()));
            shift = CPoint(0, int(length - kPad - pen));
        } else {
            alone.dc->TextOut(kPad, int(y), around.c_str(), int(around.size()));
            // Only the direction of the text is shifted; across it, both canvases draw at the same
            // coordinate.
            shift = CPoint(int(kPad - pen), 0);
        }
        int differences = 0, ink = 0;
        for (int py = shown.top; py < shown.bottom; ++py)
            for (int px = shown.left; px < shown.right; ++px) {
                const COLORREF c = full.surface->GetColor(px, py);
                ink += c != kWhite;
                // If the shift led outside the second canvas, GetColor would return CLR_INVALID
                // there, which counts as a difference and not as a match.
                differences += c != alone.surface->GetColor(px + shift.x, py + shift.y);
            }
        EXPECT_GT(ink, 100) << "the text shows";
        EXPECT_EQ(differences, 0);
        // All the ink on the canvas was already counted inside the visible part, so any more white
        // missing would mean drawing outside the clip.
        EXPECT_EQ(Count(*full.surface, kWhite), 160 * 40 - ink) << "nothing outside what can show";
    }
}

TEST(CFont, AnyFaceNameGivesAFont) {
    struct Row {
        const char* face;
        const char* note;
    };
    const Row rows[] = {
        {"Arial", "metric twin"},
        {"System", "substituted"},
        {"No Such Face At All", "unknown"},
        {"", "empty"},
        {"\xE9\xE8\xFF", "upper-half bytes"},
        {nullptr, "no name"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        Canvas c(60, 20);
        CFont f;
        // No name is refused, not even a null pointer: creation succeeds, and the text drawn below
        // must leave ink.
        ASSERT_TRUE(f.CreateFont(15, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, row.face));
        c.dc->SelectObject(&f);
        c.dc->SetBkMode(TRANSPARENT);
        c.dc->TextOut(1, 1, "Abc", 3);
        EXPECT_GT(Count(*c.surface, kBlack), 10);
    }
    CFont f;
    LOGFONT lf;
    // An object with no font created yet reports 0.
    EXPECT_EQ(f.GetLogFont(&lf), 0);
    std::string longName(100, 'x');
    ASSERT_TRUE(f.CreateFont(10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, longName.c_str()));
    f.GetLogFont(&lf);
    // The name field of a LOGFONT holds 32 bytes with its ending NUL, so 31 of the 100 letters
    // remain.
    EXPECT_EQ(std::string(lf.lfFaceName), std::string(31, 'x'));
}

TEST(CFont, BoldWeightsDrawHeavierThanNormal) {
    int ink[2] = {};
    for (int bold = 0; bold < 2; ++bold) {
        Canvas c(200, 30);
        CFont f;
        f.CreateFont(15, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
        c.dc->SelectObject(&f);
        c.dc->SetBkMode(TRANSPARENT);
        c.dc->TextOut(0, 0, "Semaine", 7);
        ink[bold] = Count(*c.surface, kBlack);
    }
    // Bold has to draw over a quarter more ink, not just a pixel or two: 200 pixels in normal
    // weight call for at least 251.
    EXPECT_GT(ink[1], ink[0] * 5 / 4);
}
