// The off-screen band surface: one image per band, filled in the target's
// background colour, copied once; a printing target drawn on directly.
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "platform/gdi/CDC.h"
#include "platform/gdi/Recorder.h"
#include "platform/gdi/Surface.h"
#include "render/DCMemoire.h"
#include "support/PixelArt.h"

using duvo::gdi::Recorder;
using duvo::gdi::Surface;
using duvo::test::Legend;
using duvo::test::Picture;
using duvo::test::Rows;

namespace {

// The tests compare whole pictures, so each colour a test draws with needs its own character in
// the legend below.
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kGrey = RGB(9, 9, 9);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// Grey reads as a blank and no test draws with it, so a blank in an expected picture is a pixel
// that still holds the target's initial fill. White reads as a dot and shows where a band was
// filled without a background colour being set.
const Legend kLegend{{kWhite, '.'}, {kBlack, '#'}, {kGrey, ' '}, {kRed, 'r'}, {kBlue, 'b'}};

// A grey 8 x 4 target that records what is drawn on it and on the memory
// contexts made compatible with it.
struct Cible {
    std::shared_ptr<Surface> surface = std::make_shared<Surface>(8, 4, kGrey);
    std::unique_ptr<CDC> dc = CDC::FromSurface(surface);
    std::shared_ptr<Recorder> trace = std::make_shared<Recorder>();

    Cible() { dc->SetRecorder(trace); }
    std::vector<std::string> Pixels() const { return Rows(*surface, kLegend); }
    int Count(const std::string& prefix) const {
        int n = 0;
        // With position 0, rfind can match at the start of the line alone, so this adds 1 for a
        // line that begins with the prefix and 0 for one that merely contains it.
        for (const std::string& line : trace->lines()) n += line.rfind(prefix, 0) == 0;
        return n;
    }
};

}  // namespace

TEST(CDCMemoire, DrawsTheBandOffScreenAndCopiesItOnceAtTheEnd) {
    Cible cible;
    // Red, unlike the default white, shows that the fill colour is taken from the target.
    cible.dc->SetBkColor(kRed);
    {
        // The inner scope sets the moment of the copy, which the band's destructor makes. The band
        // is 6 - 2 = 4 wide and 4 - 1 = 3 high, hence the 4 x 3 image in the trace.
        CDCMemoire dc(cible.dc.get(), CRect(2, 1, 6, 4));
        EXPECT_FALSE(dc.IsPrinting());
        EXPECT_EQ(dc.GetWindowOrg(), CPoint(2, 1)) << "the band draws in the target's coordinates";
        // Less the origin (2, 1), this is (1, 1, 3, 2) in the image's own pixels; the copy puts it
        // back on columns 3 and 4 of row 2.
        dc.FillSolidRect(CRect(3, 2, 5, 3), kBlack);
        dc.FillSolidRect(CRect(0, 0, 8, 1), kBlue);  // above the band
        dc.FillSolidRect(CRect(6, 1, 8, 4), kBlue);  // right of the band
        EXPECT_EQ(cible.Pixels(), (std::vector<std::string>{"        ", "        ", "        ", "        "}))
            << "nothing reaches the target before the band closes";
    }
    const std::vector<std::string> expected = {"        ", "  rrrr  ", "  r##r  ", "  rrrr  "};
    EXPECT_EQ(cible.Pixels(), expected) << Picture(cible.Pixels());
    EXPECT_EQ(cible.trace->lines().front(), "FillSolidRect 0,0,4,3 color=#FF0000")
        << "the image, in its own pixels, filled in the target's background colour";
    EXPECT_EQ(cible.Count("BitBlt"), 1);
    EXPECT_EQ(cible.trace->lines().back(), "BitBlt 2,1,6,4 src=0,0 rop=SRCCOPY");
}

TEST(CDCMemoire, StartsAsAFreshContextWhateverTheTargetSelected) {
    Cible cible;
    cible.dc->SetTextColor(kBlue);
    cible.dc->SetBkMode(TRANSPARENT);
    CPen red(PS_SOLID, 3, kRed);
    cible.dc->SelectObject(&red);
    CDCMemoire dc(cible.dc.get(), CRect(0, 0, 8, 4));
    EXPECT_EQ(dc.GetTextColor(), kBlack);
    EXPECT_EQ(dc.GetBkMode(), OPAQUE);
    dc.MoveTo(0, 0);
    dc.LineTo(2, 0);
    // The band is still open, so its copy is not recorded yet and the last record is the line
    // itself, drawn with the default pen and not with the target's red one.
    EXPECT_EQ(cible.trace->lines().back(), "LineTo 0,0 2,0 pen=solid,1,#000000");
}

TEST(CDCMemoire, KeepsTheTargetsMapping) {
    Cible cible;
    // The mode comes first because the default MM_TEXT ignores the extents. One logical unit then
    // covers 2 x 2 device pixels.
    cible.dc->SetMapMode(MM_ANISOTROPIC);
    cible.dc->SetWindowExt(1, 1);
    cible.dc->SetViewportExt(2, 2);
    {
        CDCMemoire dc(cible.dc.get(), CRect(1, 0, 3, 2));  // device (2, 0, 6, 4)
        EXPECT_EQ(dc.GetMapMode(), MM_ANISOTROPIC);
        // Doubled, this is device (4, 2, 6, 4), the lower right quarter of the band.
        dc.FillSolidRect(CRect(2, 1, 3, 2), kBlack);
    }
    const std::vector<std::string> expected = {"  ....  ", "  ....  ", "  ..##  ", "  ..##  "};
    EXPECT_EQ(cible.Pixels(), expected) << Picture(cible.Pixels());
}

TEST(CDCMemoire, DrawsStraightOntoAPrintingTarget) {
    auto page = std::make_shared<Surface>(8, 4, kGrey);
    auto printer = CDC::ForPrinter(page, 300);
    printer->SetBkColor(kRed);
    CPen blue(PS_SOLID, 1, kBlue);
    printer->SelectObject(&blue);
    {
        CDCMemoire dc(printer.get(), CRect(2, 1, 6, 3));
        EXPECT_TRUE(dc.IsPrinting());
        EXPECT_EQ(dc.GetSafeHdc(), printer->GetSafeHdc()) << "the printer's own context";
        dc.MoveTo(0, 3);
        dc.LineTo(8, 3);  // below the band: nothing clips it on paper
        // The red rows are the band's own fill, already on the page while the band is open. LineTo
        // leaves out its end point, so a line from 0 to 8 colours columns 0 to 7, the full width.
        const std::vector<std::string> during = {"        ", "  rrrr  ", "  rrrr  ", "bbbbbbbb"};
        EXPECT_EQ(Rows(*page, kLegend), during) << "drawn at once, with the printer's pen";
    }
    // An assertion that ends the test, since the fill below draws through this context and needs
    // it to have survived the band's destructor.
    ASSERT_NE(printer->GetSafeHdc(), nullptr);
    EXPECT_TRUE(printer->IsPrinting()) << "the printer's context outlives the band";
    printer->FillSolidRect(CRect(0, 0, 1, 1), kBlack);
    EXPECT_EQ(page->GetColor(0, 0), kBlack);
}

TEST(CDCMemoire, ABandWithoutAreaPaintsNothing) {
    struct Row {
        CRect band;
        std::vector<std::string> pixels;
        const char* copy;  // the one BitBlt recorded, or null for none
        const char* note;
    };
    const std::vector<std::string> untouched = {"        ", "        ", "        ", "        "};
    // Reversed corners are not put in order: (6, 1, 2, 4) spans the same pixels as (2, 1, 6, 4)
    // and still paints nothing. From INT_MIN to INT_MAX the width is 2^32 - 1, more than an int
    // holds, so the image must be sized from the part cut to the target.
    const Row rows[] = {
        {CRect(2, 1, 2, 4), untouched, nullptr, "zero width"},
        {CRect(2, 3, 6, 3), untouched, nullptr, "zero height"},
        {CRect(6, 1, 2, 4), untouched, nullptr, "negative width"},
        {CRect(2, 4, 6, 1), untouched, nullptr, "negative height"},
        {CRect(8, 0, 20, 4), untouched, nullptr, "right of the target"},
        {CRect(-5, -5, -1, -1), untouched, nullptr, "above and left of the target"},
        {CRect(4, 2, INT_MAX, INT_MAX),
         {"        ", "        ", "    rrrr", "    rrrr"},
         "BitBlt 4,2,8,4 src=0,0 rop=SRCCOPY",
         "a band of two billion pixels: the part the target shows"},
        {CRect(INT_MIN, INT_MIN, INT_MAX, INT_MAX),
         {"########", "rrrrrrrr", "rrrrrrrr", "rrrrrrrr"},
         "BitBlt 0,0,8,4 src=0,0 rop=SRCCOPY",
         "the widest band"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        Cible cible;
        cible.dc->SetBkColor(kRed);
        {
            CDCMemoire dc(cible.dc.get(), row.band);
            // Row 0 of the target lies inside the widest band alone, so black shows in that
            // picture and in no other.
            dc.FillSolidRect(CRect(0, 0, 8, 1), kBlack);
        }
        EXPECT_EQ(cible.Pixels(), row.pixels) << Picture(cible.Pixels());
        EXPECT_EQ(cible.Count("BitBlt"), row.copy ? 1 : 0);
        if (row.copy) {
            EXPECT_EQ(cible.trace->lines().back(), row.copy);
        }
    }
}

TEST(CDCMemoire, OnATargetWithoutPixelsRecordsTheBandThatFits) {
    auto trace = std::make_shared<Recorder>();
    auto target = CDC::ForRecording(trace, CSize(8, 4));
    { CDCMemoire dc(target.get(), CRect(2, 1, 6, 4)); }
    EXPECT_EQ(trace->dump(), "FillSolidRect 0,0,4,3 color=#FFFFFF\nBitBlt 2,1,6,4 src=0,0 rop=SRCCOPY\n");
    trace->clear();
    { CDCMemoire dc(target.get(), CRect(INT_MIN, INT_MIN, INT_MAX, INT_MAX)); }
    EXPECT_EQ(trace->dump(),
              "FillSolidRect -2147483648,-2147483648,2147483647,2147483647 color=#FFFFFF\n"
              "BitBlt 0,0,8,4 src=0,0 rop=SRCCOPY\n")
        << "an image of the band cut to the device's nominal area, filled whole";
}

TEST(CDCMemoire, OnATargetThatShowsNothingDrawsOnNoContext) {
    struct Row {
        const char* note;
        std::function<std::unique_ptr<CDC>()> target;
    };
    const Row rows[] = {
        {"a window of 0 x 0",
         [] { return CDC::FromSurface(std::make_shared<Surface>(8, 4), CPoint(0, 0), CRect(0, 0, 0, 0)); }},
        {"a window whose clip was cut to nothing",
         [] {
             auto dc = CDC::FromSurface(std::make_shared<Surface>(8, 4));
             dc->IntersectClipRect(0, 0, 0, 0);
             return dc;
         }},
        {"a record-only device of no size",
         [] { return CDC::ForRecording(std::make_shared<Recorder>(), CSize()); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        auto target = row.target();
        // Attached after the factory has run, so that this trace holds what the band does and
        // nothing from the making of the target.
        auto trace = std::make_shared<Recorder>();
        target->SetRecorder(trace);
        {
            // About 131 million pixels: an image sized from the band, and not from what the target
            // shows, would be a huge allocation.
            CDCMemoire dc(target.get(), CRect(0, 0, 65536, 2000));
            EXPECT_EQ(dc.GetSafeHdc(), nullptr) << "no image of the band's size is made";
            dc.FillSolidRect(CRect(0, 0, 8, 4), kBlack);
        }
        EXPECT_EQ(trace->dump(), "");
    }
}

TEST(CDCMemoire, WithoutATargetDrawsNothingAndDoesNotFail) {
    CDCMemoire dc(nullptr, CRect(0, 0, 10, 10));
    dc.FillSolidRect(CRect(0, 0, 10, 10), kBlack);
    EXPECT_EQ(dc.GetSafeHdc(), nullptr);
}
