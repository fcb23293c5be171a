// One sheet of every primitive and of the chart's text samples, written to
// $DUVO_TEST_OUTPUT/gdi-sheet.png (and a 3x enlargement) to be looked at.
#include <gtest/gtest.h>

#include <string>

#include "platform/gdi/CDC.h"
#include "platform/gdi/Png.h"
#include "platform/gdi/Surface.h"
#include "support/PixelArt.h"

using duvo::gdi::Surface;

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kGrid = RGB(221, 221, 221);
// The test at the end counts the pixels of this colour in the sheet and in the file read back, so
// the chart has to keep using it.
constexpr COLORREF kShade = RGB(250, 193, 103);
constexpr COLORREF kSelected = RGB(190, 190, 190);

// Fills f in place. The height is positive and so asks for a cell height, not an em, and the
// escapement is in tenths of a degree: 900 turns the text a quarter upward.
void Font(CFont& f, int height, int weight, const char* face, int escapement = 0) {
    f.CreateFont(height, 0, escapement, 0, weight, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                 CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS | DEFAULT_PITCH, face);
}

// Gives the 10 by 10 pixels of an expand box row by row, pixel (x, y) at index y * 10 + x, as
// CreateFromPixels is handed them.
std::vector<COLORREF> Box(bool plus) {
    std::vector<COLORREF> px(100, kWhite);
    // One index walks all four sides at once: top row, bottom row (from 90), left column and right
    // column.
    for (int i = 0; i < 10; ++i) px[i] = px[90 + i] = px[i * 10] = px[i * 10 + 9] = kBlack;
    for (int i = 2; i <= 7; ++i) {
        // The strokes are two pixels thick, on rows 4 and 5 and, for a plus, on columns 4 and 5
        // too. Running from 2 to 7 they keep a white pixel between themselves and the border.
        px[40 + i] = px[50 + i] = kBlack;
        if (plus) px[i * 10 + 4] = px[i * 10 + 5] = kBlack;
    }
    return px;
}

// A small chart: header rows, an item column, the grid with a weekend and a
// holiday, and three bars.
void Chart(CDC& dc, int left, int top) {
    // M is the left edge of the day columns and H the bottom of the header. Called with 10 and 40,
    // the chart has M = 110, H = 90 and, eight days of 25 pixels later, W = 310. The header has
    // two bands of 16 pixels and a last one of 18 for the days.
    const int M = left + 100, H = top + 50, w = 25, h = 16, rowH = 20, days = 8;
    const int W = M + days * w;
    CPen frame(PS_INSIDEFRAME, 1, kBlack);
    CFont small, label, holiday, bar;
    small.CreatePointFont(90, "Arial");
    Font(label, 13, FW_BOLD, "Verdana");
    Font(holiday, 13, FW_BOLD, "Verdana", 900);
    Font(bar, 15, FW_BOLD, "Arial");

    // header
    dc.FillSolidRect(CRect(M, top, W, H), kWhite);
    CPen* oldPen = dc.SelectObject(&frame);
    dc.MoveTo(M, H), dc.LineTo(W, H);
    dc.MoveTo(M, top), dc.LineTo(M, H);
    dc.MoveTo(M, top + 2 * h), dc.LineTo(W, top + 2 * h);
    dc.MoveTo(M, top + h), dc.LineTo(W, top + h);
    const char* letters[] = {"D20", "L21", "M22", "M23", "J24", "V25", "S26", "D27"};
    // Eight days need nine separators, hence the <=; the last one stands at W.
    for (int k = 0; k <= days; ++k) {
        dc.MoveTo(M + k * w, top + 2 * h);
        dc.LineTo(M + k * w, H);
    }
    CFont* oldFont = dc.SelectObject(&small);
    for (int k = 0; k < days; ++k) {
        // The box keeps inside the separators on all sides. The text is still drawn in opaque mode
        // here, and DrawText clips its painted cell to this box, so the lines survive.
        CRect cell(M + k * w + 1, top + 2 * h + 1, M + (k + 1) * w - 1, H - 1);
        dc.DrawText(letters[k], -1, &cell, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    dc.SelectObject(&label);
    CRect month(M + 1, top + 1, W - 1, top + h - 1);
    dc.DrawText("F\xE9vrier 2005", -1, &month, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    // The week's box starts one day in, because the first column, D20, lies before the Monday that
    // opens week 08; the short line drawn after it marks that limit. The literal is cut after \xB0
    // since the digits 08 would otherwise be read as part of the hex escape.
    CRect week(M + w + 1, top + h + 1, W - 1, top + 2 * h - 1);
    dc.DrawText(
        "Semaine n\xB0"
        "08",
        -1, &week, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    dc.MoveTo(M + w, top + h), dc.LineTo(M + w, top + 2 * h);

    // item column
    const int bottom = H + 1 + 5 * rowH;
    dc.FillSolidRect(CRect(left, H + 1, M, bottom), kWhite);
    // From here to the end of the item column the text must not paint its cell, or it would cover
    // the brush colour of the item cells.
    dc.SetBkMode(TRANSPARENT);
    const char* items[] = {"Atelier", "Dupont", "Dur\xE9", "No\xEBl", "\x80 Co\xFBt"};
    CBrush cellBrush(RGB(230, 240, 255));
    CBrush* oldBrush = dc.SelectObject(&cellBrush);
    dc.SelectObject(oldFont);
    CBitmap minus, plus;
    minus.CreateFromPixels(10, 10, Box(false).data());
    plus.CreateFromPixels(10, 10, Box(true).data());
    CDC boxes;
    // A bitmap can be blitted once it is selected into a memory context, so this one holds first
    // the minus box and then the plus box. The bitmap it had at the start goes back in when both
    // are done.
    boxes.CreateCompatibleDC(&dc);
    CBitmap* oldBitmap = boxes.SelectObject(&minus);
    for (int r = 0; r < 5; ++r) {
        CRect cell(left, H + r * rowH, M, H + (r + 1) * rowH);
        // This pen lives for one pass of the loop, so the frame pen is selected again at the end
        // of the pass, before the black one is destroyed.
        CPen black(PS_SOLID, 1, kBlack);
        dc.SelectObject(&black);
        dc.Rectangle(cell);
        // The light and dark edges replace the black outline just drawn, and the brush colour
        // inside stays.
        dc.Draw3dRect(cell, RGB(255, 255, 255), RGB(128, 128, 128));
        cell.left = left + 2;
        dc.DrawText(items[r], -1, &cell,
                    (r == 0 ? DT_RIGHT : DT_LEFT) | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        // Half the row less half the box centres it: in a row of 20 pixels the box has 5 above and
        // 5 below. The first item is right-aligned, which leaves the left of its cell to the
        // boxes.
        if (r == 0) dc.BitBlt(left + 4, cell.top + rowH / 2 - 5, 10, 10, &boxes, 0, 0, SRCCOPY);
        dc.SelectObject(&frame);
    }
    boxes.SelectObject(&plus);
    dc.BitBlt(left + 20, H + rowH / 2 - 5, 10, 10, &boxes, 0, 0, SRCCOPY);
    boxes.SelectObject(oldBitmap);
    dc.SetBkMode(OPAQUE);

    // grid
    dc.FillSolidRect(CRect(M, H + 1, W, bottom), kWhite);
    CPen dotted(PS_DOT, 1, kGrid), none(PS_NULL, 1, kBlack);
    dc.SelectObject(&dotted);
    // The lines lie at H + 20 to H + 100, one at the foot of each of the five rows; bottom is H +
    // 101.
    for (int y = H + rowH; y <= bottom; y += rowH) dc.MoveTo(M, y), dc.LineTo(W, y);
    for (int k = 1; k <= days + 1; ++k) {
        const int x = M + (k - 1) * w;
        dc.MoveTo(x, H), dc.LineTo(x, bottom);
        // Pass k draws the line on the left of day k - 1 but shades day k, counted from 0: 6 and 7
        // are S26 and D27. The shade covers the horizontal dots in its column, and the next pass
        // draws its vertical line over the shade's left edge.
        if (k == 6 || k == 7) dc.FillSolidRect(CRect(x + w, H + 1, x + 2 * w, bottom), kShade);
        if (k == 3) {
            dc.FillSolidRect(CRect(x + w, H + 1, x + 2 * w, bottom), kShade);
            // The name is turned, so it starts at the foot of the grid and runs upward, a third of
            // a day in from the column's left edge. Its opaque cell takes the background colour
            // that the fill just before it left, and so blends into the shade.
            dc.SelectObject(&holiday);
            dc.SetTextColor(kBlack);
            dc.TextOut(x + w + w / 3, bottom, "F\xEAte", 4);
        }
    }
    dc.SelectObject(&bar);
    dc.SetTextColor(kWhite);
    dc.SetBkMode(TRANSPARENT);
    // The days first and last are both included and count from 0; the row counts from 1.
    struct Bar {
        int first, last, row;
        COLORREF fill;
        bool selected;
        const char* text;
    } bars[] = {{0, 2, 1, RGB(40, 90, 200), false, "F\xEAte"},
                {1, 4, 2, RGB(0, 140, 60), true,
                 "D\xE9"
                 "cembre"},
                {5, 7, 3, RGB(180, 40, 40), false,
                 "Semaine n\xB0"
                 "08"}};
    for (const Bar& b : bars) {
        // The extra pixel puts the right edge of the outline on the separator after the last day.
        // Days 0 to 2 give x1 = M and x2 = M + 76, and since the right side is exclusive, the edge
        // falls on M + 75.
        const int x1 = M + b.first * w, x2 = x1 + (b.last - b.first) * w + w + 1;
        const int y1 = H + (b.row - 1) * rowH + 1;
        dc.SelectObject(&none);
        CBrush fill(b.selected ? kSelected : b.fill);
        dc.SelectObject(&fill);
        // With the null pen this fills x1 + 1 to x2 - 2 and y1 + 1 to y1 + rowH - 2, just the
        // inside of the outline that the frame pen draws next with no brush.
        dc.Rectangle(x1 + 1, y1 + 1, x2, y1 + rowH);
        dc.SelectObject(&frame);
        dc.SelectStockObject(NULL_BRUSH);
        dc.Rectangle(x1, y1, x2, y1 + rowH);
        if (b.selected) {
            // The handles are 5 pixels square, one at each end of the bar, and (20 - 5) / 2 puts
            // them 7 pixels below its top.
            dc.FillSolidRect(x1, y1 + (rowH - 5) / 2, 5, 5, kBlack);
            dc.FillSolidRect(x2 - 5, y1 + (rowH - 5) / 2, 5, 5, kBlack);
        }
        CRect text(x1 + 2, y1, x2, y1 + rowH);
        dc.DrawText(b.text, -1, &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        dc.SelectObject(oldBrush);
    }
    dc.SetTextColor(kBlack);
    dc.SetBkMode(OPAQUE);
    // The pens and fonts selected above are locals of this function, and the caller goes on
    // drawing with the same context, so what it had before is selected again.
    dc.SelectObject(oldPen);
    dc.SelectObject(oldFont);
}

void Primitives(CDC& dc, int left, int top) {
    dc.FillSolidRect(CRect(left, top, left + 30, top + 20), RGB(255, 0, 0));
    dc.FillSolidRect(left + 35, top, 30, 20, RGB(0, 160, 0));
    CBrush blue(RGB(0, 0, 255));
    CBrush* old = dc.SelectObject(&blue);
    dc.Rectangle(left + 70, top, left + 100, top + 20);
    dc.SelectStockObject(NULL_PEN);
    // The same size as the rectangle before it, but with the null pen, so that the smaller fill
    // can be compared side by side.
    dc.Rectangle(left + 105, top, left + 135, top + 20);
    dc.SelectStockObject(BLACK_PEN);
    dc.Draw3dRect(CRect(left + 140, top, left + 170, top + 20), RGB(255, 255, 255), RGB(64, 64, 64));
    CPen dot(PS_DOT, 1, kBlack), wide(PS_SOLID, 4, RGB(200, 0, 200)),
        inside(PS_INSIDEFRAME, 3, RGB(0, 120, 120));
    dc.SelectObject(&dot);
    dc.SelectStockObject(NULL_BRUSH);
    dc.Rectangle(left + 175, top, left + 205, top + 20);
    dc.MoveTo(left + 210, top), dc.LineTo(left + 240, top + 20);
    dc.MoveTo(left + 240, top), dc.LineTo(left + 210, top + 20);
    dc.SelectObject(&wide);
    dc.MoveTo(left + 250, top + 3), dc.LineTo(left + 290, top + 17);
    dc.SelectObject(&inside);
    dc.SelectObject(&blue);
    dc.Rectangle(left + 300, top, left + 330, top + 20);
    // Stock and earlier objects take the place of the local pens and brush before these go out of
    // scope.
    dc.SelectStockObject(BLACK_PEN);
    dc.SelectObject(old);
    dc.FillSolidRect(CRect(left + 340, top, left + 400, top + 20), RGB(255, 255, 0));
    // Inverting the destination turns the yellow just drawn into blue.
    dc.PatBlt(left + 360, top + 5, 30, 10, DSTINVERT);
}

void Samples(CDC& dc, int left, int top) {
    CFont bar, label, small, italic;
    Font(bar, 15, FW_BOLD, "Arial");
    Font(label, 13, FW_BOLD, "Verdana");
    small.CreatePointFont(90, "Arial");
    italic.CreateFont(16, 0, 0, 0, FW_NORMAL, 1, 1, 0, 0, 0, 0, 0, 0, "Arial");
    std::string upper;
    // The five bytes skipped have no character in Windows-1252. The other 123 are shown on two
    // lines, 61 and then 62.
    for (int b = 0x80; b < 0x100; ++b)
        if (b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 && b != 0x9D) upper += static_cast<char>(b);
    // White cells stand out from the light grey sheet, so the eye can check the extent of each
    // text as well as its letters.
    dc.SetBkColor(kWhite);
    dc.TextOut(left, top,
               "System: Semaine n\xB0"
               "08 F\xEAte D\xE9"
               "cembre \x80");
    CFont* old = dc.SelectObject(&bar);
    dc.TextOut(left, top + 20,
               "Arial 15 bold: Semaine n\xB0"
               "08 F\xEAte D\xE9"
               "cembre \x80 100");
    dc.SelectObject(&label);
    dc.TextOut(left, top + 38,
               "Verdana 13 bold: F\xE9vrier 2005 Ao\xFBt \xC2 Semaine n\xB0"
               "09");
    dc.SelectObject(&small);
    dc.TextOut(left, top + 54, upper.substr(0, upper.size() / 2).c_str());
    dc.TextOut(left, top + 70, upper.substr(upper.size() / 2).c_str());
    dc.SelectObject(&italic);
    CRect r(left, top + 88, left + 200, top + 140);
    dc.SetBkColor(RGB(255, 240, 200));
    dc.DrawText("&Italic underlined, broken at spaces to fit the box", -1, &r, DT_WORDBREAK | DT_CENTER);
    dc.SetBkColor(kWhite);
    dc.SelectObject(old);
}

// Repeats each pixel k times both ways with no smoothing: for k = 3, columns 0 to 2 of the result
// come from column 0. k must be at least 1.
Surface Enlarged(const Surface& s, int k) {
    Surface out(s.width() * k, s.height() * k);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) out.row(y)[x] = s.row(y / k)[x / k];
    return out;
}

}  // namespace

TEST(Sheet, DrawsEveryPrimitiveAndTextSample) {
    auto surface = std::make_shared<Surface>(640, 360, RGB(245, 245, 245));
    auto dc = CDC::FromSurface(surface);
    Primitives(*dc, 10, 10);
    Chart(*dc, 10, 40);
    Samples(*dc, 10, 200);
    // The file names are appended as they are, so the directory has to end with its separator.
    const std::string dir = duvo::test::OutputDir();
    std::string error;
    ASSERT_TRUE(duvo::gdi::WritePng(*surface, dir + "gdi-sheet.png", &error)) << error;
    ASSERT_TRUE(duvo::gdi::WritePng(Enlarged(*surface, 3), dir + "gdi-sheet-3x.png", &error)) << error;
    // Two cut-outs to be enlarged: the chart from row 30 down and the text samples from row 195
    // down, both from column 0. The copy has no bounds check, so the offsets plus these sizes must
    // stay within 640 by 360.
    Surface chart(330, 170), text(460, 150);
    for (int y = 0; y < chart.height(); ++y)
        for (int x = 0; x < chart.width(); ++x) chart.row(y)[x] = surface->row(y + 30)[x];
    for (int y = 0; y < text.height(); ++y)
        for (int x = 0; x < text.width(); ++x) text.row(y)[x] = surface->row(y + 195)[x];
    ASSERT_TRUE(duvo::gdi::WritePng(Enlarged(chart, 3), dir + "gdi-sheet-chart-3x.png", &error)) << error;
    ASSERT_TRUE(duvo::gdi::WritePng(Enlarged(text, 2), dir + "gdi-sheet-text-2x.png", &error)) << error;
    const auto back = duvo::gdi::ReadPng(dir + "gdi-sheet.png", &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(duvo::test::Count(*back, kShade), duvo::test::Count(*surface, kShade));
    // Without this, a chart that lost its shaded days would still pass, as 0 equals 0.
    EXPECT_GT(duvo::test::Count(*surface, kShade), 0);
}
