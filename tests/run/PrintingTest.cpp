// Printing from duvo-run: the print dialog answered by --print-to and by
// the script's form:ondialog handler, and the form's own paint as a PDF
// with --pdf and form:pdf.
#include <gtest/gtest.h>

#include <cstdio>

#include "DuvoRun.h"
#include "platform/gdi/Png.h"
#include "print/Poppler.h"
#include "print/PrivateScheduler.h"

using namespace run_test;

namespace {

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

}  // namespace

// The example prints its planning: a PDF file of one page whose text can be
// selected. Without an answer Escape is pressed in the print dialog; a
// queue the dialog does not list cannot be chosen, and a file that cannot
// be written shows the message box, which nobody answers.
TEST(DuvoRunPrint, TheExamplePrintsItsPlanningWhereTheAnswerSays) {
    const print_test::NoScheduler none;
    const std::string pdf = OutputPath("impression.pdf");
    std::remove(pdf.c_str());
    const Result printed = RunDuvo({"--print-to", "pdf:" + pdf, Example("impression.lua")});
    ASSERT_EQ(printed.status, 0) << printed.err;
    EXPECT_EQ(printed.out, "Print: true\n");
    EXPECT_EQ(printed.err, "");
    auto info = print_test::PdfInfo(pdf);
    EXPECT_EQ(info["Pages"], "1");
    EXPECT_TRUE(Contains(info["Page size"], "(A4)")) << info["Page size"];
    const std::string text = print_test::RunTool({"pdftotext", pdf, "-"}).out;
    for (const char* label :
         {"Mai 2005",
          "Semaine n\xC2\xB0"
          "19",
          "Atelier", "Jean Dupont", "\xC3\x89quipe Lef\xC3\xA8vre", "Cuisine Roux", "Fen\xC3\xAAtres"})
        EXPECT_TRUE(Contains(text, label)) << label;

    const std::string absent = OutputPath("not-printed.pdf");
    const Result cancelled = RunDuvo({Example("impression.lua"), "--print-to", "pdf:" + absent});
    ASSERT_EQ(cancelled.status, 0) << cancelled.err;
    EXPECT_EQ(cancelled.out, "Print: false\n") << "options after the script are the script's";
    EXPECT_EQ(
        cancelled.err,
        "duvo-run: \"--print-to\" comes after the script, so the script gets it; put --print-to before "
        "the script for duvo-run to read it, or \"--\" before the script's arguments to pass them without "
        "this remark\n"
        "duvo-run: no form:ondialog handler: Escape pressed in the dialog \"Print\"\n");
    EXPECT_FALSE(print_test::Exists(absent));

    const Result unlisted = RunDuvo({"--print-to", "queue:Bureau", Example("impression.lua")});
    EXPECT_EQ(unlisted.status, 1);
    EXPECT_EQ(unlisted.out, "");
    EXPECT_EQ(unlisted.err,
              Example("impression.lua") + ":49: --print-to: no queue \"Bureau\" in the dialog \"Print\"\n");

    const Result refused =
        RunDuvo({"--print-to", "pdf:" + OutputPath("no-such-folder") + "/x.pdf", Example("impression.lua")});
    ASSERT_EQ(refused.status, 0) << refused.err;
    EXPECT_EQ(refused.out, "Print: true\n");
    EXPECT_EQ(
        refused.err,
        "duvo-run: no form:ondialog handler: Escape pressed in the dialog \"duvo-run\" saying \"StartDoc "
        "failed.\"\n");
}

// The script's handler sees the print dialog and answers it, by a line's
// text or position, with the file's name, or Cancel; OK without a name
// brings a message box, which the handler sees too. The handler answers
// before --print-to.
TEST(DuvoRunPrint, TheScriptsHandlerSeesThePrintDialogAndAnswersIt) {
    const print_test::NoScheduler none;
    const std::string dialog = "Print: PDF file (A4, 600 dpi) (file name enabled)\n";
    const std::string ignored = OutputPath("print-to-ignored.pdf");
    std::remove(ignored.c_str());
    const struct {
        const char* note;
        std::vector<std::string> args;
        std::string out;
        std::string written;  // the PDF file printed, when one is
    } rows[] = {
        {"by the line's text",
         {"PDF file", OutputPath("handler-text.pdf")},
         "Print: true\n" + dialog,
         OutputPath("handler-text.pdf")},
        {"by its position",
         {"1", OutputPath("handler-position.pdf")},
         "Print: true\n" + dialog,
         OutputPath("handler-position.pdf")},
        {"cancelled", {"cancel"}, "Print: false\n" + dialog, ""},
        {"without a name",
         {"PDF file"},
         "Print: false\n" + dialog + "duvo-run: Enter the name of the PDF file.\n",
         ""},
        {"before --print-to",
         {"--print-to", "pdf:" + ignored, TestScript("printdialog.lua"), "PDF file",
          OutputPath("handler-wins.pdf")},
         "Print: true\n" + dialog,
         OutputPath("handler-wins.pdf")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.note);
        std::vector<std::string> args = row.args;
        if (args[0] != "--print-to") args.insert(args.begin(), TestScript("printdialog.lua"));
        if (!row.written.empty()) std::remove(row.written.c_str());
        const Result r = RunDuvo(args);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, row.out);
        EXPECT_EQ(r.err, "");
        if (!row.written.empty()) {
            EXPECT_EQ(print_test::PdfInfo(row.written)["Pages"], "1");
        }
    }
    EXPECT_FALSE(print_test::Exists(ignored));
}

// Queues of a scheduler the test starts: the handler prints to one, and
// sees "StartDoc failed." when one refuses, Print giving true all the same;
// --print-to reaches a queue too.
TEST(DuvoRunPrint, AHandlerPrintsToAQueueAndSeesWhenItRefuses) {
    START_SCHEDULER(cups);
    ASSERT_TRUE(cups.AddQueue("Brouillon", "A5", "300dpi"));
    ASSERT_TRUE(cups.AddQueue("Ferme"));
    ASSERT_TRUE(cups.Reject("Ferme"));
    ASSERT_TRUE(cups.SetDefault("Brouillon"));
    const std::string dialog =
        "Print: Brouillon (A5, 300 dpi), Ferme (A4, 600 dpi), PDF file (A4, 600 dpi)\n";

    const Result printed = RunDuvo({TestScript("printdialog.lua"), "Brouillon"});
    ASSERT_EQ(printed.status, 0) << printed.err;
    EXPECT_EQ(printed.out, "Print: true\n" + dialog);
    const auto jobs = cups.FinishedJobs("Brouillon");
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].title, "Test");

    const Result refused = RunDuvo({TestScript("printdialog.lua"), "Ferme"});
    ASSERT_EQ(refused.status, 0) << refused.err;
    EXPECT_EQ(refused.out, "Print: true\n" + dialog + "duvo-run: StartDoc failed.\n");
    EXPECT_TRUE(cups.FinishedJobs("Ferme").empty());

    const Result answered = RunDuvo({"--print-to", "queue:Brouillon", Example("impression.lua")});
    ASSERT_EQ(answered.status, 0) << answered.err;
    EXPECT_EQ(answered.out, "Print: true\n");
    EXPECT_EQ(cups.FinishedJobs("Brouillon").size(), 2u);
}

// --pdf: what the form shows, bands, scroll bar and tooltip, on one page of
// the form's size, a pixel a 96th of an inch: its text is text, its colours
// where the form has them.
TEST(DuvoRunPrint, PdfWritesTheFormsPaint) {
    const std::string script =
        WriteScript("hover.lua",
                    "ctl.iniPremierJour = '20050502'\n"
                    "ctl.iniAfficheGroupe = false\n"
                    "for i = 1, 30 do ctl:AddItem(i, 'Item ' .. i, '', rgb(255, 255, 255)) end\n"
                    "ctl:AddPlage(1, 501, 'Escalier', 'Commande 1047', rgb(196, 98, 16), 0, 1, "
                    "'20050503', '20050505')\n"
                    "form:paint()\n"
                    "form:move(150, 60)\n"
                    "form:wait(700)\n");
    const std::string pdf = OutputPath("hover.pdf"), png = OutputPath("hover.png");
    const Result r = RunDuvo({"--size", "600x400", "--pdf", pdf, "--png", png, script});
    ASSERT_EQ(r.status, 0) << r.err;
    auto info = print_test::PdfInfo(pdf);
    EXPECT_EQ(info["Pages"], "1");
    EXPECT_TRUE(Contains(info["Page size"], "450 x 300 pts")) << info["Page size"];
    const std::string text = print_test::RunTool({"pdftotext", pdf, "-"}).out;
    for (const char* label : {"Item 1", "Item 17", "Escalier", "Commande 1047"})
        EXPECT_TRUE(Contains(text, label)) << label;

    const auto shown = duvo::gdi::ReadPng(png);
    const auto page = print_test::Rasterize(pdf, 96, 0, 0, 600, 400);
    ASSERT_TRUE(shown && page);
    const struct {
        const char* note;
        int x, y;
    } places[] = {
        {"the weekend's shading", 237, 300}, {"a bar", 190, 55},
        {"an item's cell", 95, 300},         {"the header", 300, 5},
        {"the scroll bar's arrow", 591, 3},  {"the scroll bar's track", 591, 200},
        {"an empty cell", 462, 300},
    };
    for (const auto& p : places) {
        SCOPED_TRACE(p.note);
        // Readers may place a bitmap's pixels (the scroll bar's track) a
        // pixel off: the colour is looked for within a pixel.
        bool near = false;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                near = near || page->GetColor(p.x + dx, p.y + dy) == shown->GetColor(p.x, p.y);
        EXPECT_TRUE(near) << "the form's colour " << std::hex << shown->GetColor(p.x, p.y);
    }
}

TEST(DuvoRunPrint, FormPdfWritesThePaintNowOrSaysWhyNot) {
    const std::string pdf = OutputPath("form.pdf");
    const std::string script = WriteScript("formpdf.lua",
                                           "ctl:AddItem(1, 'Jean', '', rgb(255, 255, 255))\n"
                                           "form:pdf(arg[1])\n"
                                           "form:pdf(arg[2])\n");
    const Result r = RunDuvo({"--size", "200x100", script, pdf, OutputPath("no-such-folder") + "/x.pdf"});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(Contains(r.err, ":3: pdf: cannot write ")) << r.err;
    auto info = print_test::PdfInfo(pdf);
    EXPECT_EQ(info["Pages"], "1");
    EXPECT_TRUE(Contains(info["Page size"], "150 x 75 pts")) << info["Page size"];
}
