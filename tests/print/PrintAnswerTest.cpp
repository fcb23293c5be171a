// The answers a container gives the print dialog from its command line.
#include <gtest/gtest.h>

#include "platform/print/PrintAnswer.h"
#include "platform/window/AfxMessageBox.h"

using duvo::print::PrintAnswer;
using duvo::print::PrintChoices;
using duvo::print::PrintDestination;

namespace {

PrintDestination Queue(const char* name) {
    PrintDestination d;
    d.kind = PrintDestination::Kind::Queue;
    d.name = name;
    return d;
}

}  // namespace

TEST(PrintAnswer, ChoosesWhatTheTextSays) {
    const struct {
        const char* text;
        int result;
        const char* chosen;  // the destination chosen, "" when cancelled
        const char* file;
        int dpi;
    } rows[] = {
        {"pdf:chart.pdf", IDOK, "PDF file", "chart.pdf", 600},
        {"pdf:out/chart.pdf@300", IDOK, "PDF file", "out/chart.pdf", 300},
        {"pdf:a@b.pdf", IDOK, "PDF file", "a@b.pdf", 600},
        {"pdf:a@b@72", IDOK, "PDF file", "a@b", 72},
        {"queue:Bureau", IDOK, "Bureau", "", 600},
        {"queue:Atelier", IDOK, "Atelier", "", 600},
        {"cancel", IDCANCEL, "", "", 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        std::string error;
        auto answer = PrintAnswer::Parse(row.text, &error);
        ASSERT_TRUE(answer) << error;
        PrintChoices choices({Queue("Bureau")});
        EXPECT_EQ(answer->Run(choices, {}), row.result);
        if (row.result != IDOK) continue;
        EXPECT_EQ(choices.Chosen().name, row.chosen);
        EXPECT_EQ(choices.Chosen().path, row.file);
        EXPECT_EQ(choices.Chosen().dpi, row.dpi);
    }
}

// A queue the list does not hold is added before the PDF file, so that the
// print is tried and refused by the scheduler.
TEST(PrintAnswer, AQueueNotListedIsAddedToTheChoices) {
    std::string error;
    PrintChoices choices({Queue("Bureau")});
    PrintAnswer::Parse("queue:Atelier", &error)->Run(choices, {});
    ASSERT_EQ(choices.Destinations().size(), 3u);
    EXPECT_EQ(choices.Destinations()[1].name, "Atelier");
    EXPECT_EQ(choices.Selected(), 1);
    EXPECT_EQ(choices.Destinations().back().name, "PDF file");
}

TEST(PrintAnswer, RefusesOtherTexts) {
    for (const char* text : {"", "pdf:", "queue:", "file:x.pdf", "pdf:x.pdf@0", "pdf:x.pdf@20000", "pdf:@300",
                             "Cancel", "pdf:x.pdf@"}) {
        SCOPED_TRACE(text);
        std::string error;
        EXPECT_FALSE(PrintAnswer::Parse(text, &error));
        EXPECT_FALSE(error.empty());
    }
}
