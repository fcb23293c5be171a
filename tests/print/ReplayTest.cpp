// The replay of recorded drawing onto cairo: each call lands on the pixels
// the raster sets (played onto an image surface without anti-aliasing),
// copies of memory contexts stay vectors, bitmaps keep their pixels, what a
// vector cannot say is an image of what the call left, and text stays text.
#include <gtest/gtest.h>

#include <cairo.h>

#include <functional>
#include <random>

#include "Poppler.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/Recorder.h"
#include "platform/gdi/SizedFont.h"
#include "platform/gdi/Surface.h"
#include "platform/print/CairoReplay.h"
#include "platform/print/PagePdf.h"
#include "platform/print/PrinterContext.h"
#include "platform/print/Uncovered.h"
#include "support/PixelArt.h"

using namespace print_test;
using duvo::gdi::Box;
using duvo::gdi::Recorder;
using duvo::gdi::Surface;

namespace {

// target's records played onto a white image of width x height, one pixel
// a unit, without anti-aliasing.
Surface Replayed(const Recorder& records, duvo::gdi::TargetId target, int width, int height,
                 const duvo::gdi::PixelBlock* base = nullptr) {
    // One user unit is one pixel, as no scale is set, so recorded coordinates can be compared with
    // the raster's directly.
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(image);
    // A new image surface is all zero, which is black in this format; the white paint gives it the
    // paper's colour.
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    // Without blended edges a pixel is either wholly set or left alone, which makes exact
    // comparison possible.
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    duvo::print::PlayTarget(cr, records, target, base);
    cairo_destroy(cr);
    // Cairo may hold back drawing; the flush is required before the bytes are read directly.
    cairo_surface_flush(image);
    Surface out(width, height);
    const unsigned char* data = cairo_image_surface_get_data(image);
    // The stride counts bytes and may exceed four times the width, so rows are stepped by it. The
    // top byte of an RGB24 pixel is undefined and is masked off, or equal colours could differ.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            out.row(y)[x] = reinterpret_cast<const duvo::gdi::Pixel*>(
                                data + y * cairo_image_surface_get_stride(image))[x] &
                            0x00FFFFFF;
    // data belongs to the image, so this comes after the copy.
    cairo_surface_destroy(image);
    return out;
}

// A raster with a context that draws on it and records what it draws.
struct Recording {
    explicit Recording(int width, int height, COLORREF fill = RGB(255, 255, 255))
        : raster(std::make_shared<Surface>(width, height, fill)), dc(CDC::FromSurface(raster)) {
        // The raster got its fill before the recorder was attached, so the fill is in no record.
        // With a fill other than white, a replay matches only if it is given a base.
        dc->SetRecorder(recorder);
    }
    // The records played back onto an image of the raster's size.
    Surface Replayed(const duvo::gdi::PixelBlock* base = nullptr) const {
        // The leading :: reaches the free function, which this member's name hides.
        return ::Replayed(*recorder, recorder->FindSurface(*raster).value_or(0), raster->width(),
                          raster->height(), base);
    }

    // Members are initialised in the order of their declaration: raster has to stay before dc,
    // whose initialiser uses it.
    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
    std::shared_ptr<Surface> raster;
    std::unique_ptr<CDC> dc;
};

// Pixels of a that b has nowhere within tolerance pixels, and the other way.
int Misplaced(const Surface& a, const Surface& b, int tolerance) {
    // Looks for exactly the same colour in a square around the pixel: tolerance 0 compares one
    // pixel with one, tolerance 1 searches nine.
    auto near = [&](const Surface& s, int x, int y, COLORREF c) {
        for (int dy = -tolerance; dy <= tolerance; ++dy)
            for (int dx = -tolerance; dx <= tolerance; ++dx)
                if (s.GetColor(x + dx, y + dy) == c) return true;
        return false;
    };
    // A pixel failing in both directions counts once. The loop runs over a's size, so both
    // surfaces are expected to be equally large.
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (!near(b, x, y, a.GetColor(x, y)) || !near(a, x, y, b.GetColor(x, y))) ++n;
    return n;
}

const duvo::test::Legend& Colours() {
    // The last entry is the inverse of the red: 255 - 200 = 55, and 255 - 0 = 255 twice.
    static const duvo::test::Legend legend = {{RGB(255, 255, 255), '.'}, {RGB(0, 0, 0), '#'},
                                              {RGB(200, 0, 0), 'r'},     {RGB(0, 0, 200), 'b'},
                                              {RGB(0, 200, 0), 'g'},     {RGB(55, 255, 255), 'c'}};
    return legend;
}

int CountImages(const std::string& pdf) {
    // Searching the raw bytes works because a PDF stream's dictionary is never packed into a
    // compressed object stream. The spelling, with its one space, has to match the writer's.
    int n = 0;
    for (std::size_t at = pdf.find("/Subtype /Image"); at != std::string::npos;
         at = pdf.find("/Subtype /Image", at + 1))
        ++n;
    return n;
}

}  // namespace

TEST(CairoReplay, DrawsEachCallOnTheRastersPixels) {
    const struct {
        const char* note;
        std::function<void(CDC&)> draw;
        int tolerance;  // 0: the very pixels
    } rows[] = {
        {"a fill, half-open", [](CDC& dc) { dc.FillSolidRect(CRect(3, 4, 20, 10), RGB(200, 0, 0)); }, 0},
        {"an inverted fill draws nothing",
         [](CDC& dc) { dc.FillSolidRect(CRect(20, 10, 3, 4), RGB(200, 0, 0)); }, 0},
        {"the null pen's rectangle, a pixel smaller",
         [](CDC& dc) {
             CBrush blue(RGB(0, 0, 200));
             dc.SelectObject(&blue);
             dc.SelectStockObject(NULL_PEN);
             // By the GDI rule the right and bottom edges are excluded, and a null pen takes off
             // one more pixel: the fill covers 2 to 10 across and 2 to 6 down.
             dc.Rectangle(2, 2, 12, 8);
             // blue dies with the lambda while the context lives on, so another brush is selected
             // first; the pens and brushes of the other rows are handled alike.
             dc.SelectStockObject(WHITE_BRUSH);
         },
         0},
        {"a rectangle with the black pen",
         [](CDC& dc) {
             CBrush blue(RGB(0, 0, 200));
             dc.SelectObject(&blue);
             // No pen is selected, so the default black one draws the outline, from 2 to 11 across
             // and 2 to 7 down.
             dc.Rectangle(2, 2, 12, 8);
             dc.SelectStockObject(WHITE_BRUSH);
         },
         0},
        {"a pen three wide",
         [](CDC& dc) {
             CPen wide(PS_SOLID, 3, RGB(200, 0, 0));
             dc.SelectObject(&wide);
             dc.Rectangle(5, 5, 25, 15);
             // A pen of three is centred on its line, so this one covers the rows 24 to 26.
             dc.MoveTo(2, 25);
             dc.LineTo(30, 25);
             dc.SelectStockObject(BLACK_PEN);
         },
         0},
        {"lines exclude their end",
         [](CDC& dc) {
             // Each direction gets its line, since the pixel left out depends on it: from 2 to 20
             // the last one set is 19, from 20 to 2 it is 3.
             dc.MoveTo(2, 2);
             dc.LineTo(20, 2);
             dc.MoveTo(20, 5);
             dc.LineTo(2, 5);
             dc.MoveTo(30, 2);
             dc.LineTo(30, 20);
             dc.MoveTo(33, 20);
             dc.LineTo(33, 2);
         },
         0},
        {"dotted and dashed pens, their gaps in the background when opaque",
         [](CDC& dc) {
             CPen dot(PS_DOT, 1, RGB(200, 0, 0)), dash(PS_DASH, 1, RGB(0, 0, 200));
             // A background that is neither paper nor pen colour makes filled gaps visible; the
             // third line, drawn transparent and leftward, must leave them alone.
             dc.SetBkColor(RGB(0, 200, 0));
             dc.SelectObject(&dot);
             dc.MoveTo(1, 2);
             dc.LineTo(38, 2);
             dc.MoveTo(3, 4);
             dc.LineTo(3, 28);
             dc.SetBkMode(TRANSPARENT);
             dc.MoveTo(37, 6);
             dc.LineTo(5, 6);
             dc.SelectObject(&dash);
             dc.SetBkMode(OPAQUE);
             dc.MoveTo(0, 9);
             dc.LineTo(40, 9);
             dc.SelectStockObject(BLACK_PEN);
         },
         0},
        {"a dotted outline goes on from edge to edge",
         [](CDC& dc) {
             CPen dot(PS_DOT, 1, RGB(200, 0, 0));
             dc.SelectObject(&dot);
             // Without a fill only the outline is compared, so a pattern that started anew at a
             // corner would show.
             dc.SelectStockObject(NULL_BRUSH);
             dc.Rectangle(4, 4, 15, 12);
             dc.SelectStockObject(BLACK_PEN);
         },
         0},
        {"a three-dimensional frame",
         [](CDC& dc) { dc.Draw3dRect(CRect(2, 3, 20, 15), RGB(0, 0, 200), RGB(200, 0, 0)); }, 0},
        {"a pixel, black, white and the brush's copies",
         [](CDC& dc) {
             dc.SetPixel(5, 5, RGB(200, 0, 0));
             CBrush green(RGB(0, 200, 0));
             dc.SelectObject(&green);
             // The result of these three operations does not depend on what was there before, so
             // plain fills can express them.
             dc.PatBlt(10, 10, 5, 5, PATCOPY);
             dc.PatBlt(16, 10, 5, 5, BLACKNESS);
             dc.PatBlt(10, 16, 5, 5, WHITENESS);
             dc.SelectStockObject(WHITE_BRUSH);
         },
         0},
        {"the clip in force",
         [](CDC& dc) {
             dc.IntersectClipRect(5, 5, 15, 15);
             // Far larger than the clip on every side: only the pixels 5 to 14 each way may turn
             // red.
             dc.FillSolidRect(CRect(0, 0, 40, 30), RGB(200, 0, 0));
         },
         0},
        {"slanted lines, within a pixel",
         [](CDC& dc) {
             // Two rasterisers may round a slanted line differently at a step, hence this row's
             // tolerance of 1.
             dc.MoveTo(1, 1);
             dc.LineTo(38, 27);
             dc.MoveTo(30, 2);
             dc.LineTo(5, 20);
         },
         1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        // A new recording for each row keeps pens, clips and modes of one from reaching the next.
        Recording r(40, 30);
        row.draw(*r.dc);
        const Surface replayed = r.Replayed();
        EXPECT_EQ(Misplaced(replayed, *r.raster, row.tolerance), 0)
            << "raster:\n"
            << duvo::test::Picture(duvo::test::Rows(*r.raster, Colours())) << "\nreplayed:\n"
            << duvo::test::Picture(duvo::test::Rows(replayed, Colours()));
    }
}

// A band's off-screen image copied to the window, as every band of the
// chart reaches it: the PDF shows the band's own drawing, vectors, no image.
TEST(CairoReplay, ACopyOfAMemoryContextStaysVectors) {
    auto recorder = std::make_shared<Recorder>();
    auto form = std::make_shared<Surface>(120, 80);
    // The window's origin lies at (10, 5) of the form, so the copy to (20, 10) below lands at (30,
    // 15) of the form.
    auto window = CDC::FromSurface(form, CPoint(10, 5), CRect(0, 0, 100, 70));
    window->SetRecorder(recorder);
    {
        // The inner scope ends the band and its bitmap before the PDF is written, so the recording
        // must hold what it needs without them.
        CDC band;
        ASSERT_TRUE(band.CreateCompatibleDC(window.get()));
        CBitmap image;
        ASSERT_TRUE(image.CreateCompatibleBitmap(window.get(), 60, 40));
        CBitmap* old = band.SelectObject(&image);
        // Logical (20, 10) becomes the bitmap's first pixel, so the band draws in the window's
        // coordinates and the copy names the same point as source and destination.
        band.SetWindowOrg(20, 10);
        band.FillSolidRect(CRect(20, 10, 80, 50), RGB(0, 0, 200));
        band.MoveTo(20, 30);
        band.LineTo(80, 30);
        window->BitBlt(20, 10, 60, 40, &band, 20, 10, SRCCOPY);
        // image is destroyed before band, so it must be out of the context by then.
        band.SelectObject(old);
    }
    const std::string pdf = OutputPath("band.pdf");
    std::string error;
    const auto target = recorder->FindSurface(*form);
    ASSERT_TRUE(duvo::print::WritePdfPage(pdf, "band", *recorder, target,
                                          {CSize(120, 80), CSize(120, 80), {}, 96}, nullptr, &error))
        << error;
    EXPECT_EQ(CountImages(ReadFile(pdf)), 0);
    // At 96 dpi, the resolution the page was written with, one pixel is again one unit of the
    // form.
    const auto page = Rasterize(pdf, 96, 0, 0, 120, 80);
    ASSERT_TRUE(page);
    EXPECT_EQ(Misplaced(*page, *form, 1), 0);
    // The band's left column on the form is 10 + 20 = 30 and its top row 5 + 10 = 15; this is one
    // pixel inside the left edge.
    EXPECT_EQ(page->GetColor(31, 15), RGB(0, 0, 200)) << "the band, where the window's origin puts it";
    // The line is at 30 in the band, 20 rows below its top, so at row 15 + 20 = 35.
    EXPECT_EQ(page->GetColor(50, 35), RGB(0, 0, 0)) << "its line";
}

// Pixels that no record drew (a bitmap made from pixels) are shown as
// they are: a bitmap of a few thousand runs of one colour as its runs, a
// larger one as an image sampled nearest-neighbour.
TEST(CairoReplay, BitmapsKeepTheirPixels) {
    // The fixed seed gives the same pixels on every run, so a failure can be repeated.
    std::mt19937 random(7);
    // Random neighbours hardly ever match, so nearly each pixel is a run of its own: about 9 runs
    // for the small side, about 90,000 for the large one.
    for (const int side : {3, 300}) {
        SCOPED_TRACE(side);
        std::vector<COLORREF> pixels(static_cast<size_t>(side * side));
        // A COLORREF uses the low three bytes; the mask clears the fourth.
        for (COLORREF& p : pixels) p = random() & 0xFFFFFF;
        CBitmap bitmap;
        ASSERT_TRUE(bitmap.CreateFromPixels(side, side, pixels.data()));
        Recording r(320, 320);
        CDC memory;
        ASSERT_TRUE(memory.CreateCompatibleDC(r.dc.get()));
        CBitmap* old = memory.SelectObject(&bitmap);
        // Placed off the corner, so a lost offset would show; the larger side still ends at 307
        // and 309, inside the 320.
        r.dc->BitBlt(7, 9, side, side, &memory, 0, 0, SRCCOPY);
        memory.SelectObject(old);
        EXPECT_EQ(Misplaced(r.Replayed(), *r.raster, 0), 0);

        const std::string pdf = OutputPath("bitmap.pdf");
        std::string error;
        ASSERT_TRUE(duvo::print::WritePdfPage(pdf, "bitmap", *r.recorder, r.recorder->FindSurface(*r.raster),
                                              {CSize(320, 320), CSize(320, 320), {}, 96}, nullptr, &error));
        const std::string bytes = ReadFile(pdf);
        EXPECT_EQ(CountImages(bytes), side == 3 ? 0 : 1);
        if (side == 300) {
            // This entry asks a viewer not to smooth the pixels when it scales them.
            EXPECT_NE(bytes.find("/Interpolate false"), std::string::npos);
        }
    }
}

// An operation that is no copy (an inversion) cannot be said by a vector:
// the replay shows an image of what it left. A context with pixels keeps
// it; on a printer page, which has none, the replay makes it from the calls
// before.
TEST(CairoReplay, AnOperationThatIsNoCopyShowsWhatItLeft) {
    // The inversion crosses the red's edge: columns 10 to 19 turn from red to (55, 255, 255),
    // columns 20 to 29 from white to black. Both need the content left by the call before.
    const auto draw = [](CDC& dc) {
        dc.FillSolidRect(CRect(0, 0, 20, 20), RGB(200, 0, 0));
        dc.PatBlt(10, 5, 20, 10, DSTINVERT);
    };
    // This raster also serves as the expected picture for the printer page below, which gets the
    // same calls.
    Recording window(30, 20);
    draw(*window.dc);
    EXPECT_EQ(Misplaced(window.Replayed(), *window.raster, 0), 0);

    auto page = std::make_unique<CDC>();
    page->Attach(duvo::print::CreatePrinterContext(duvo::print::PdfFileDestination(OutputPath("rop.pdf"))));
    ASSERT_GT(page->StartDoc("Test"), 0);
    ASSERT_EQ(page->StartPage(), 1);
    draw(*page);
    const Recorder& records = *page->GetRecorder();
    // The page has no surface to look up, so its target is taken from the last record. The replay
    // comes before AbortDoc, while the page's recording is still in use.
    const Surface replayed = Replayed(records, records.records().back().target, 30, 20);
    EXPECT_EQ(Misplaced(replayed, *window.raster, 0), 0)
        << duvo::test::Picture(duvo::test::Rows(replayed, Colours()));
    page->AbortDoc();
}

// What a target held before its records shows where their fills leave it.
TEST(CairoReplay, TheBaseShowsWhereTheRecordsLeaveIt) {
    Recording r(30, 20, RGB(0, 200, 0));
    // The copy must be taken before the drawing: sharing the raster would put the finished picture
    // in the base, and the test could pass without any record being played.
    const duvo::gdi::PixelBlock base{std::make_shared<Surface>(*r.raster), {0, 0, 30, 20}};
    // Red ends at column 19, so 20 to 29 show the base's green except where the line crosses at
    // row 10. Without the base they would be white.
    r.dc->FillSolidRect(CRect(0, 0, 20, 20), RGB(200, 0, 0));
    r.dc->MoveTo(0, 10);
    r.dc->LineTo(30, 10);
    const Surface replayed = r.Replayed(&base);
    EXPECT_EQ(Misplaced(replayed, *r.raster, 0), 0)
        << duvo::test::Picture(duvo::test::Rows(replayed, Colours()));
}

TEST(Uncovered, GivesWhatTheBoxesLeaveOfTheArea) {
    const struct {
        const char* note;
        Box area;
        std::vector<Box> covers;
        std::vector<Box> expected;
    } rows[] = {
        {"nothing covers it", {0, 0, 10, 10}, {}, {{0, 0, 10, 10}}},
        {"covered whole", {0, 0, 10, 10}, {{-5, -5, 20, 20}}, {}},
        {"covered by two halves", {0, 0, 10, 10}, {{0, 0, 5, 10}, {5, 0, 10, 10}}, {}},
        {"a hole in the middle",
         {0, 0, 10, 10},
         {{0, 0, 10, 3}, {0, 7, 10, 10}, {0, 3, 4, 7}, {6, 3, 10, 7}},
         {{4, 3, 6, 7}}},
        {"a strip on the right", {0, 0, 10, 4}, {{0, 0, 8, 4}, {8, 0, 10, 2}}, {{8, 2, 10, 4}}},
        {"an empty area", {5, 5, 5, 9}, {}, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        // Two outcomes are kept apart: an empty list means that all is covered, no value means
        // that the work was refused.
        const auto uncovered = duvo::print::Uncovered(row.area, row.covers);
        ASSERT_TRUE(uncovered);
        // Checked with ASSERT because the loop indexes by the expected size. No row expects more
        // than one box, so the order of the result does not matter.
        ASSERT_EQ(uncovered->size(), row.expected.size());
        for (size_t i = 0; i < row.expected.size(); ++i) {
            EXPECT_EQ((*uncovered)[i].left, row.expected[i].left);
            EXPECT_EQ((*uncovered)[i].top, row.expected[i].top);
            EXPECT_EQ((*uncovered)[i].right, row.expected[i].right);
            EXPECT_EQ((*uncovered)[i].bottom, row.expected[i].bottom);
        }
    }
    std::vector<Box> many;
    // Boxes along the diagonal share no edges but their corners' lines, so they cut the area into
    // 5000 by 5000 cells, 25 million in all.
    for (int i = 0; i < 5000; ++i) many.push_back({i, i, i + 1, i + 1});
    EXPECT_FALSE(duvo::print::Uncovered({0, 0, 5000, 5000}, many)) << "too many cells to look at";
}

// Text stays text, where the raster puts it: a line at its reference point
// and its opaque cell, a line turned upward by its font's escapement.
TEST(CairoReplay, TextStaysTextWhereTheRasterDrawsIt) {
    Recording r(300, 120);
    CDC* dc = r.dc.get();
    const auto& recorder = r.recorder;
    CFont arial, upward;
    // A negative height asks for the size of the characters; the cell, measured further down,
    // includes the leading as well.
    arial.CreateFont(-20, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                     DEFAULT_QUALITY, FF_SWISS, "Arial");
    // Escapement counts tenths of a degree counterclockwise: 900 is a quarter turn, so the line
    // runs up the page.
    upward.CreateFont(-14, 0, 900, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                      CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS, "Verdana");
    dc->SelectObject(&arial);
    dc->SetBkColor(RGB(0, 200, 0));
    // The text is single-byte, so \xEA is one of the 13 characters; the PDF's words come back in
    // UTF-8, where the same letter is \xC3\xAA.
    dc->TextOut(10, 10, "F\xEAte Planning", 13);
    dc->SelectObject(&upward);
    // Without a cell behind it, all that the turned line leaves is its glyphs, which the ink
    // measurement below relies on.
    dc->SetBkMode(TRANSPARENT);
    dc->TextOut(270, 110, "Ascension", 9);
    // Fetching by index relies on the two text calls being the first records, not the font and
    // colour settings; std::get throws if another kind of call is there.
    const auto& first = std::get<duvo::gdi::TextOutCall>(recorder->records()[0].call).text;
    const auto& second = std::get<duvo::gdi::TextOutCall>(recorder->records()[1].call).text;

    const std::string pdf = OutputPath("text.pdf");
    std::string error;
    ASSERT_TRUE(duvo::print::WritePdfPage(pdf, "text", *recorder, recorder->FindSurface(*r.raster),
                                          {CSize(300, 120), CSize(300, 120), {}, 72}, nullptr, &error));
    // At 72 dpi a unit is a point.
    bool fete = false, planning = false;
    for (const Word& w : Words(pdf)) {
        fete = fete || (w.text == "F\xC3\xAAte" && std::abs(w.xMin - 10) < 1.5);
        // Limiting the right edge by the recorded width shows that the glyphs were not spread
        // beyond the line the raster laid out.
        planning = planning || (w.text == "Planning" && w.xMax <= 10 + first.runs[0].width + 1.5);
    }
    EXPECT_TRUE(fete && planning) << "both words text, from the line's reference point";

    const auto page = Rasterize(pdf, 72, 0, 0, 300, 120);
    ASSERT_TRUE(page);
    const int cellHeight = first.sized->height;
    EXPECT_EQ(page->GetColor(10, 10), RGB(0, 200, 0)) << "the opaque cell's first pixel";
    // The cell covers rows 10 to 10 + height - 1, hence the 9.
    EXPECT_EQ(page->GetColor(10, 9 + cellHeight), RGB(0, 200, 0)) << "its last row";
    // One pixel beyond the first column after the cell, which leaves room for a width that is no
    // whole number.
    EXPECT_EQ(page->GetColor(11 + static_cast<int>(first.runs[0].width), 10), RGB(255, 255, 255));
    // The turned line's ink lies in its cell: upward from (270, 110), the
    // cell to its right.
    Surface upwardInk(300, 120);
    // Columns from 230 on are copied alone, to keep the first line and its green cell out of the
    // measured extent.
    for (int y = 0; y < 120; ++y)
        for (int x = 230; x < 300; ++x) upwardInk.row(y)[x] = page->row(y)[x];
    const Extent ink = InkExtent(upwardInk);
    // After the quarter turn the cell's height runs to the right from 270 and the text's width
    // upward from 110; each bound allows one pixel more.
    EXPECT_GE(ink.left, 269);
    EXPECT_LE(ink.right, 271 + second.sized->height);
    EXPECT_GE(ink.top, 109 - static_cast<int>(second.runs[0].width));
    EXPECT_LE(ink.bottom, 111);
    // The bounds above limit where ink may be, not how much there is; this demands a line at least
    // half as long as its recorded width.
    EXPECT_GT(ink.bottom - ink.top, second.runs[0].width / 2) << "its glyphs drawn";
}
