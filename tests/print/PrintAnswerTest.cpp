// The answers a container gives the print dialog from its command line:
// given to the dialog's controls as a user's input, then OK or Cancel.
#include <gtest/gtest.h>

#include "PrivateScheduler.h"
#include "dialog/DialogDesk.h"
#include "platform/gdi/CDC.h"
#include "platform/print/CPrintDialog.h"
#include "platform/print/PrintAnswer.h"

using duvo::dialog::test::Answers;
using duvo::dialog::test::Desk;
using duvo::print::PrintAnswer;

TEST(PrintAnswer, ChoosesInTheDialogWhatTheTextSays) {
    const print_test::NoScheduler none;
    const struct {
        const char* text;
        int result;
        const char* file;  // the PDF file chosen (UTF-8), when printing
        int dpi;
    } rows[] = {
        {"pdf:chart.pdf", IDOK, "chart.pdf", 600},
        {"pdf:out/chart.pdf@300", IDOK, "out/chart.pdf", 300},
        {"pdf:a@b.pdf", IDOK, "a@b.pdf", 600},
        {"pdf:a@b@72", IDOK, "a@b", 72},
        {"pdf:\xC3\xA9t\xC3\xA9.pdf@10000", IDOK, "\xC3\xA9t\xC3\xA9.pdf", 10000},
        {"cancel", IDCANCEL, "", 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        std::string error;
        const auto answer = PrintAnswer::Parse(row.text, &error);
        ASSERT_TRUE(answer) << error;
        Desk desk;
        Answers answers([&](CDialog& dialog) {
            std::string refused;
            EXPECT_TRUE(answer->Give(dynamic_cast<CPrintDialog&>(dialog), &refused)) << refused;
        });
        CPrintDialog dialog(FALSE);
        EXPECT_EQ(dialog.DoModal(), row.result);
        // One dialog seen also means that no message box came up to question the answer.
        ASSERT_EQ(answers.seen.size(), 1u);
        if (row.result != IDOK) {
            EXPECT_EQ(dialog.GetPrinterDC(), nullptr);
            continue;
        }
        const auto& chosen = dialog.GetChoices().Chosen();
        EXPECT_EQ(chosen.name, "PDF file");
        EXPECT_EQ(chosen.path, row.file);
        EXPECT_EQ(chosen.dpi, row.dpi);
        CDC* printer = CDC::FromHandle(dialog.GetPrinterDC());
        ASSERT_NE(printer, nullptr);
        EXPECT_EQ(printer->GetDeviceCaps(LOGPIXELSX), row.dpi);
    }
}

// Resolutions of 0 and 20000 fall outside 1 to 10000, and an @ with nothing after it is refused,
// not taken as part of the name. "Cancel" fails because case counts. The last two names fail on
// their characters: the first is valid UTF-8 but not in Windows-1252, the second is not UTF-8 at
// all.
TEST(PrintAnswer, RefusesOtherTexts) {
    for (const char* text : {"", "pdf:", "queue:", "file:x.pdf", "pdf:x.pdf@0", "pdf:x.pdf@20000", "pdf:@300",
                             "Cancel", "pdf:x.pdf@", "pdf:\xE4\xB8\xAD.pdf", "pdf:\xFF.pdf"}) {
        SCOPED_TRACE(text);
        std::string error;
        EXPECT_FALSE(PrintAnswer::Parse(text, &error));
        EXPECT_FALSE(error.empty());
    }
}
