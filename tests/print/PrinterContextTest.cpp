// The printer context of a destination: what GetDeviceCaps tells of its
// page, its clip, the order of the document calls, and a PDF file that is
// whole or absent, never part of one.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Poppler.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/Recorder.h"
#include "platform/print/PrinterContext.h"

using namespace print_test;
using duvo::print::Media;
using duvo::print::PrintDestination;

namespace {

std::unique_ptr<CDC> ContextFor(const PrintDestination& destination) {
    auto dc = std::make_unique<CDC>();
    dc->Attach(duvo::print::CreatePrinterContext(destination));
    return dc;
}

PrintDestination Queue(Media media, int dpi) {
    PrintDestination d;
    d.kind = PrintDestination::Kind::Queue;
    d.name = "Bureau";
    d.media = media;
    d.dpi = dpi;
    return d;
}

// Starts a document with one page drawing a filled rectangle.
void DrawOnePage(CDC& dc) {
    ASSERT_GT(dc.StartDoc("Test"), 0);
    ASSERT_EQ(dc.StartPage(), 1);
    dc.FillSolidRect(CRect(0, 0, 100, 100), RGB(200, 0, 0));
    ASSERT_EQ(dc.EndPage(), 1);
}

}  // namespace

TEST(PrinterContext, TellsItsPageInItsOwnUnits) {
    const Media a5{"iso_a5_148x210mm", 14800, 21000, 423, 423, 423, 423};
    const struct {
        const char* note;
        PrintDestination destination;
        int dpi, horzres, vertres, width, height, offsetX, offsetY;
    } rows[] = {
        {"a PDF file: A4 at 600 dpi, no margins", duvo::print::PdfFileDestination("x.pdf"), 600, 4961, 7016,
         4961, 7016, 0, 0},
        {"a PDF file at 300 dpi", duvo::print::PdfFileDestination("x.pdf", 300), 300, 2480, 3508, 2480, 3508,
         0, 0},
        {"a queue that says nothing: A4 at 600 dpi", Queue(Media{}, 600), 600, 4961, 7016, 4961, 7016, 0, 0},
        {"a queue of A5 at 300 dpi with margins of 4.23 mm", Queue(a5, 300), 300, 1648, 2380, 1748, 2480, 50,
         50},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        auto dc = ContextFor(row.destination);
        EXPECT_TRUE(dc->IsPrinting());
        EXPECT_EQ(dc->GetDeviceCaps(LOGPIXELSX), row.dpi);
        EXPECT_EQ(dc->GetDeviceCaps(LOGPIXELSY), row.dpi);
        EXPECT_EQ(dc->GetDeviceCaps(HORZRES), row.horzres);
        EXPECT_EQ(dc->GetDeviceCaps(VERTRES), row.vertres);
        EXPECT_EQ(dc->GetDeviceCaps(PHYSICALWIDTH), row.width);
        EXPECT_EQ(dc->GetDeviceCaps(PHYSICALHEIGHT), row.height);
        EXPECT_EQ(dc->GetDeviceCaps(PHYSICALOFFSETX), row.offsetX);
        EXPECT_EQ(dc->GetDeviceCaps(PHYSICALOFFSETY), row.offsetY);
        CRect clip;
        EXPECT_EQ(dc->GetClipBox(&clip), 2);
        EXPECT_EQ(clip, CRect(0, 0, row.horzres, row.vertres)) << "its printable area";
        EXPECT_EQ(dc->GetPixel(10, 10), CLR_INVALID) << "it has no pixels";
    }
}

TEST(PrinterContext, RecordsItsPageIntoItsDocumentOnly) {
    auto dc = ContextFor(duvo::print::PdfFileDestination(OutputPath("recorded.pdf")));
    const auto page = dc->GetRecorder();
    ASSERT_TRUE(page);
    dc->SetRecorder(std::make_shared<duvo::gdi::Recorder>());
    EXPECT_EQ(dc->GetRecorder(), page) << "another recorder is refused";
    ASSERT_GT(dc->StartDoc("Test"), 0);
    ASSERT_EQ(dc->StartPage(), 1);
    dc->FillSolidRect(CRect(0, 0, 10, 10), 0);
    EXPECT_EQ(page->dump(), "FillSolidRect 0,0,10,10 color=#000000\n");
    EXPECT_EQ(dc->AbortDoc(), 1);
}

// The document calls in and out of turn, as the table of PdfDocument.h says.
TEST(PrinterContext, AnswersTheDocumentCallsInTurnOnly) {
    const std::string pdf = OutputPath("turns.pdf");
    auto dc = ContextFor(duvo::print::PdfFileDestination(pdf));
    EXPECT_EQ(dc->StartPage(), SP_ERROR) << "no document";
    EXPECT_EQ(dc->EndPage(), SP_ERROR);
    EXPECT_EQ(dc->EndDoc(), SP_ERROR);
    EXPECT_EQ(dc->AbortDoc(), SP_ERROR);
    EXPECT_GT(dc->StartDoc("Test"), 0);
    EXPECT_EQ(dc->StartDoc("Test"), SP_ERROR) << "one at a time";
    EXPECT_EQ(dc->EndPage(), SP_ERROR) << "no page";
    EXPECT_EQ(dc->StartPage(), 1);
    EXPECT_EQ(dc->StartPage(), SP_ERROR) << "a page within a page";
    EXPECT_EQ(dc->EndPage(), 1);
    EXPECT_EQ(dc->StartPage(), 1);
    EXPECT_EQ(dc->EndDoc(), 1) << "the open page ended first";
    EXPECT_EQ(PdfInfo(pdf)["Pages"], "2");

    CDC screen;
    ASSERT_TRUE(screen.CreateCompatibleDC(nullptr));
    EXPECT_EQ(screen.StartDoc("Test"), SP_ERROR) << "a context without a document";
    EXPECT_EQ(screen.StartPage(), SP_ERROR);
}

// The file appears whole at EndDoc and only then, taking the place of the
// one before; a document aborted or left unfinished leaves the old file as
// it was and no temporary file.
TEST(PrinterContext, APdfFileIsWholeOrAbsent) {
    const std::string pdf = OutputPath("whole.pdf");
    const std::string name = pdf.substr(pdf.rfind('/') + 1);
    const std::string folder = pdf.substr(0, pdf.rfind('/'));
    std::remove(pdf.c_str());
    {
        auto dc = ContextFor(duvo::print::PdfFileDestination(pdf));
        DrawOnePage(*dc);
        EXPECT_FALSE(Exists(pdf)) << "not before EndDoc";
        EXPECT_EQ(dc->EndDoc(), 1);
    }
    ASSERT_EQ(PdfInfo(pdf)["Pages"], "1");
    const auto first = ReadFile(pdf);
    for (const bool abort : {true, false}) {
        SCOPED_TRACE(abort ? "aborted" : "its context deleted");
        auto dc = ContextFor(duvo::print::PdfFileDestination(pdf));
        DrawOnePage(*dc);
        if (abort) {
            EXPECT_EQ(dc->AbortDoc(), 1);
        }
        dc.reset();
        EXPECT_EQ(ReadFile(pdf), first) << "the file before, untouched";
        EXPECT_EQ(FilesStartingWith(folder, "." + name).size(), 0u) << "no temporary file left";
    }
}

// A disk that fills up while the document is written: EndDoc fails, and
// neither the file nor its temporary file is left. The child process gets
// a file size limit of 1 KB, as a full disk gives.
TEST(PrinterContext, AFullDiskFailsEndDocAndLeavesNothing) {
    const std::string pdf = OutputPath("full.pdf");
    const std::string name = pdf.substr(pdf.rfind('/') + 1);
    const std::string folder = pdf.substr(0, pdf.rfind('/'));
    std::remove(pdf.c_str());
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{1024, 1024};
        setrlimit(RLIMIT_FSIZE, &limit);
        CDC dc;
        dc.Attach(duvo::print::CreatePrinterContext(duvo::print::PdfFileDestination(pdf)));
        if (dc.StartDoc("Test") <= 0 || dc.StartPage() != 1) _exit(2);
        for (int i = 0; i < 200; ++i) dc.TextOut(10, 10 * i, "Une ligne de texte qui prend de la place", 40);
        dc.EndPage();
        _exit(dc.EndDoc() == SP_ERROR ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "EndDoc answers SP_ERROR";
    EXPECT_FALSE(Exists(pdf));
    EXPECT_EQ(FilesStartingWith(folder, "." + name).size(), 0u);
}
