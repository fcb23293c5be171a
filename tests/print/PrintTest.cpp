// Print to a PDF file, read back as a reader reads it: one page of A4, the
// chart drawn as the raster device draws the same paint, its labels text at
// their places, its size set by the printer's resolution; a cancelled dialog
// and a file that cannot be written.
#include <gtest/gtest.h>

#include <cmath>

#include "Chart.h"
#include "Poppler.h"
#include "PrintAnswers.h"
#include "model/ModuleValues.h"
#include "model/PlageTracker.h"
#include "platform/base/Cp1252.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/Png.h"
#include "platform/gdi/Recorder.h"
#include "platform/gdi/SizedFont.h"
#include "platform/gdi/TextRenderer.h"
#include "platform/print/CPrintDialog.h"

using namespace print_test;
using duvo::gdi::Box;
using duvo::gdi::Recorder;
using duvo::gdi::Surface;

namespace {

constexpr int kCote = 500;  // the print's bounds, printer units

// Where the text of a drawing lies (device units): each line's cell, turned
// as its font is, two pixels wider on every side for glyphs that reach out
// of it.
std::vector<Box> TextCells(const Recorder& recorder) {
    std::vector<Box> cells;
    for (const auto& record : recorder.records()) {
        const duvo::gdi::TextState* text = nullptr;
        if (const auto* c = std::get_if<duvo::gdi::TextOutCall>(&record.call)) text = &c->text;
        if (const auto* c = std::get_if<duvo::gdi::DrawTextCall>(&record.call)) text = &c->text;
        if (!text) continue;
        const std::int64_t h = text->sized->height;
        for (const auto& run : text->runs) {
            const std::int64_t x = run.at.x, y = run.at.y, w = run.width;
            switch (duvo::gdi::QuarterTurns(text->font.lfEscapement)) {
                case 1:
                    cells.push_back({x - 2, y - w - 2, x + h + 2, y + 2});
                    break;
                default:
                    cells.push_back({x - 2, y - 2, x + w + 2, y + h + 2});
            }
        }
    }
    return cells;
}

bool InCell(const std::vector<Box>& cells, int x, int y) {
    for (const Box& c : cells)
        if (c.contains(x, y)) return true;
    return false;
}

bool ColourWithinOnePixel(const Surface& s, int x, int y, COLORREF c) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (s.GetColor(x + dx, y + dy) == c) return true;
    return false;
}

// The pixels outside the cells where one image has a colour the other has
// nowhere within one pixel: an edge more than a pixel away, or something
// drawn on one only. They are marked red in diff.
int FarDifferences(const Surface& a, const Surface& b, const std::vector<Box>& cells, Surface& diff,
                   std::string& where) {
    int far = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            if (InCell(cells, x, y) || a.GetColor(x, y) == b.GetColor(x, y)) continue;
            if (ColourWithinOnePixel(a, x, y, b.GetColor(x, y)) &&
                ColourWithinOnePixel(b, x, y, a.GetColor(x, y)))
                continue;
            diff.row(y)[x] = 0x00FF0000;
            if (++far <= 10) where += " " + std::to_string(x) + "," + std::to_string(y);
        }
    return far;
}

// The chart's paint on a raster printer page, as Print paints it, with the
// drawing calls recorded.
std::shared_ptr<Recorder> PaintOnRaster(CDUVOCtrl& ctrl, Surface& page) {
    auto raster = CDC::ForPrinter(std::shared_ptr<Surface>(&page, [](Surface*) {}), 600);
    auto recorder = std::make_shared<Recorder>();
    raster->SetRecorder(recorder);
    const CRect bounds(0, 0, kCote, kCote);
    raster->IntersectClipRect(&bounds);
    ctrl.OnDraw(raster.get(), bounds, bounds);
    return recorder;
}

std::string Pdf(const std::string& name) { return OutputPath(name + ".pdf"); }

}  // namespace

TEST(Print, WritesTheChartOnOnePageOfA4AsTheRasterDrawsIt) {
    // More rows and days than a print holds: 32 rows and their group bands,
    // 21 day columns of 19 units in 383 (the scroll bar's 17 taken off).
    Chart chart(30, 21);
    const std::string pdf = Pdf("chart");
    PrintAnswers answers("pdf:" + pdf);
    ASSERT_TRUE(chart.ctrl.Print());
    EXPECT_EQ(answers.dialogs, 1);
    EXPECT_EQ(answers.asked.Flags, PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE |
                                       PD_NOSELECTION | PD_RETURNDC)
        << "the default flags, for printing: not the print setup";
    EXPECT_EQ(answers.asked.hwndOwner, nullptr);
    EXPECT_TRUE(answers.messages.empty());

    auto info = PdfInfo(pdf);
    EXPECT_EQ(info["Pages"], "1") << "whatever the number of rows and days";
    EXPECT_NE(info["Page size"].find("(A4)"), std::string::npos) << info["Page size"];
    EXPECT_EQ(info["Title"], "Test");

    Surface reference(520, 520);
    const auto recorder = PaintOnRaster(chart.ctrl, reference);
    const auto printed = Rasterize(pdf, 600, 0, 0, 520, 520);
    ASSERT_TRUE(printed);
    const std::vector<Box> cells = TextCells(*recorder);
    Surface diff = reference;
    std::string where;
    const int far = FarDifferences(*printed, reference, cells, diff, where);
    if (far) {
        (void)duvo::gdi::WritePng(*printed, OutputPath("chart-printed.png"));
        (void)duvo::gdi::WritePng(reference, OutputPath("chart-raster.png"));
        (void)duvo::gdi::WritePng(diff, OutputPath("chart-diff.png"));
    }
    EXPECT_EQ(far, 0) << "pixels more than a pixel off the raster's, first at" << where << ", marked red in "
                      << OutputPath("chart-diff.png");
    const Extent ink = InkExtent(*Rasterize(pdf, 150, 0, 0, 1240, 1754));
    // At 150 dpi a pixel is 4 units; the bounds' edge may darken the pixel
    // after it.
    EXPECT_LE(ink.right, kCote / 4 + 1)
        << "nothing beyond the bounds: rows and days that do not fit are not printed";
    EXPECT_LE(ink.bottom, kCote / 4 + 1);

    // Every line of text drawn whole inside the bounds is text in the PDF, a
    // word of it where the raster drew it (pdftotext joins neighbouring
    // labels into one word: the day labels of a week are one).
    const std::vector<Word> words = Words(pdf);
    int checked = 0;
    for (const auto& record : recorder->records()) {
        const auto* call = std::get_if<duvo::gdi::DrawTextCall>(&record.call);
        if (!call || call->text.font.lfEscapement != 0) continue;
        for (const auto& run : call->text.runs) {
            const std::string first = run.bytes.substr(0, run.bytes.find(' '));
            const std::int64_t right = run.at.x + call->text.sized->Advance(first);
            if (first.empty() || run.at.x < 0 || right > std::min<std::int64_t>(kCote, call->rect.right) ||
                run.at.y + call->text.sized->height > kCote)
                continue;
            const std::string utf8 = duvo::cp1252::ToUtf8(first);
            const double x = (run.at.x + right) / 2.0 * 72 / 600,
                         y = (run.at.y + call->text.sized->height / 2.0) * 72 / 600;
            bool found = false;
            for (const Word& w : words)
                found = found || (w.text.find(utf8) != std::string::npos && w.xMin <= x + 1 &&
                                  x - 1 <= w.xMax && w.yMin <= y && y <= w.yMax);
            EXPECT_TRUE(found) << "\"" << utf8 << "\" at " << run.at.x << "," << run.at.y;
            ++checked;
        }
    }
    EXPECT_GT(checked, 20) << "the labels of the header, the item column and the bars";
}

// The chart is drawn in the printer's own units: 500 of them are 21.2 mm at
// 600 dots per inch, 42.3 mm at 300.
TEST(Print, TheChartsSizeFollowsThePrintersResolution) {
    const struct {
        const char* suffix;
        double millimetres;
    } rows[] = {{"", 21.17}, {"@600", 21.17}, {"@300", 42.33}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.suffix);
        Chart chart;
        const std::string pdf = Pdf(std::string("size") + row.suffix);
        PrintAnswers answers("pdf:" + pdf + row.suffix);
        ASSERT_TRUE(chart.ctrl.Print());
        const auto page = Rasterize(pdf, 254, 0, 0, 2100, 2970);  // a pixel a tenth of a millimetre
        ASSERT_TRUE(page);
        const Extent ink = InkExtent(*page);
        EXPECT_EQ(ink.left, 0);
        EXPECT_EQ(ink.top, 0);
        EXPECT_NEAR(ink.right / 10.0, row.millimetres, 0.2);
        EXPECT_NEAR(ink.bottom / 10.0, row.millimetres, 0.2);
    }
}

// Cancelling the dialog, or nobody there to answer it: FALSE, no document,
// nothing drawn, the window and its layout as they were.
TEST(Print, ACancelledDialogPrintsNothingAndChangesNothing) {
    for (const bool host : {true, false}) {
        SCOPED_TRACE(host ? "cancelled" : "nobody answers: the dialog ends when no input can come");
        Chart chart;
        const Surface window = chart.form.GetSurface();
        const CRect zone = chart.ctrl.m_rectZone;
        const int largeur = chart.ctrl.m_nLargeurJour, lignes = chart.ctrl.m_nNbLignesVisibles;
        const int joursVisibles = g_nNbJoursVisibles;
        const CRect tracker = chart.ctrl.m_tabPlages[0].pTracker->m_rect;
        std::optional<PrintAnswers> answers;
        if (host) answers.emplace("cancel");

        EXPECT_FALSE(chart.ctrl.Print());
        if (host) {
            EXPECT_EQ(answers->dialogs, 1);
        }
        EXPECT_FALSE(chart.ctrl.GetPendingInvalidation()) << "no repaint asked for";
        chart.system.RunUntilIdle();
        EXPECT_EQ(chart.ctrl.m_rectZone, zone);
        EXPECT_EQ(chart.ctrl.m_nLargeurJour, largeur);
        EXPECT_EQ(chart.ctrl.m_nNbLignesVisibles, lignes);
        EXPECT_EQ(g_nNbJoursVisibles, joursVisibles);
        EXPECT_EQ(chart.ctrl.m_tabPlages[0].pTracker->m_rect, tracker);
        bool same = true;
        for (int y = 0; y < window.height(); ++y)
            for (int x = 0; x < window.width(); ++x)
                same = same && window.GetColor(x, y) == chart.form.GetSurface().GetColor(x, y);
        EXPECT_TRUE(same) << "the window as it was";
        if (host) {
            EXPECT_TRUE(answers->messages.empty());
        }
    }
}

// A file that cannot be written refuses the document: the print is aborted,
// the user told, Print TRUE, and nothing is left in the folder.
TEST(Print, AFileThatCannotBeWrittenIsToldAndLeavesNothing) {
    Chart chart;
    const std::string folder = OutputPath("no-such-folder");
    PrintAnswers answers("pdf:" + folder + "/chart.pdf");
    EXPECT_TRUE(chart.ctrl.Print());
    EXPECT_EQ(answers.messages, std::vector<std::string>{"StartDoc failed."});
    EXPECT_FALSE(Exists(folder));
    EXPECT_FALSE(chart.ctrl.GetPendingInvalidation()) << "nothing was painted";
}
