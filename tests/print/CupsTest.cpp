// Printing to CUPS queues of a scheduler the test starts itself: the queues
// the dialog offers, a job that reaches its queue, and queues that refuse.
#include <gtest/gtest.h>

#include "Chart.h"
#include "Poppler.h"
#include "PrintAnswers.h"
#include "PrivateScheduler.h"
#include "platform/gdi/CDC.h"
#include "platform/print/PrintChoices.h"
#include "platform/print/PrinterContext.h"

using namespace print_test;

TEST(CupsQueues, AreOfferedTheDefaultFirstWithTheirMediaAndResolution) {
    START_SCHEDULER(cups);
    ASSERT_TRUE(cups.AddQueue("Brouillon", "A5", "300dpi"));
    ASSERT_TRUE(cups.AddQueue("Tirage", "A4", "600dpi"));
    ASSERT_TRUE(cups.AddRawQueue("Bureau"));
    ASSERT_TRUE(cups.SetDefault("Bureau"));
    const auto choices = duvo::print::PrintChoices::FromSystem();
    EXPECT_EQ(choices.Labels(), (std::vector<std::string>{"Bureau (A4, 600 dpi)", "Brouillon (A5, 300 dpi)",
                                                          "Tirage (A4, 600 dpi)", "PDF file (A4, 600 dpi)"}))
        << "a raw queue says nothing of its page: A4 at 600 dpi; each queue has its own sheet";
    EXPECT_TRUE(choices.Destinations()[0].isDefault);
    EXPECT_EQ(choices.Selected(), 0);
}

TEST(CupsQueues, APrintReachesItsQueueAsAJobTitledTest) {
    START_SCHEDULER(cups);
    ASSERT_TRUE(cups.AddQueue("Brouillon", "A5", "300dpi"));
    Chart chart;
    PrintAnswers answers("queue:Brouillon");
    EXPECT_TRUE(chart.ctrl.Print());
    EXPECT_TRUE(answers.messages.empty());
    const auto jobs = cups.FinishedJobs("Brouillon");
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].title, "Test");
    EXPECT_TRUE(jobs[0].completed);
    auto info = PdfInfo(cups.Output("Brouillon"));
    EXPECT_EQ(info["Pages"], "1");
    EXPECT_NE(info["Page size"].find("(A5)"), std::string::npos)
        << "the queue's own media: " << info["Page size"];
    // At the queue's 300 dpi the chart is 42.3 mm across.
    const auto page = Rasterize(cups.Output("Brouillon"), 254, 0, 0, 1480, 2100);
    ASSERT_TRUE(page);
    const Extent ink = InkExtent(*page);
    EXPECT_NEAR((ink.right - ink.left) / 10.0, 42.33, 0.2);
    EXPECT_NEAR(ink.left / 10.0, 4.23, 0.2) << "from the printable area's left edge";
}

// A queue that refuses jobs, or one removed after the dialog listed it,
// refuses the document: the print is aborted, the user told, Print TRUE,
// no job.
TEST(CupsQueues, AQueueThatRefusesIsTold) {
    START_SCHEDULER(cups);
    ASSERT_TRUE(cups.AddQueue("Ferme"));
    ASSERT_TRUE(cups.Reject("Ferme"));
    ASSERT_TRUE(cups.AddQueue("Partie"));
    for (const char* queue : {"Ferme", "Partie"}) {
        SCOPED_TRACE(queue);
        Chart chart;
        PrintAnswers answers(std::string("queue:") + queue);
        if (queue == std::string("Partie"))
            answers.beforeAnswer = [&] { ASSERT_TRUE(cups.RemoveQueue("Partie")); };
        EXPECT_TRUE(chart.ctrl.Print());
        EXPECT_TRUE(answers.refused.empty());
        EXPECT_EQ(answers.messages, std::vector<std::string>{"StartDoc failed."});
        EXPECT_TRUE(cups.FinishedJobs(queue).empty());
    }
}

// Without a scheduler the dialog offers the PDF file only: a queue cannot
// be chosen, and one named all the same refuses the document.
TEST(CupsQueues, WithoutASchedulerOnlyThePdfFileIsOffered) {
    const NoScheduler none;
    EXPECT_EQ(duvo::print::PrintChoices::FromSystem().Labels(),
              std::vector<std::string>{"PDF file (A4, 600 dpi)"});
    Chart chart;
    PrintAnswers answers("queue:Bureau");
    EXPECT_FALSE(chart.ctrl.Print()) << "the answer could not be given: the dialog was cancelled";
    EXPECT_EQ(answers.offered, std::vector<std::string>{"PDF file (A4, 600 dpi)"});
    EXPECT_EQ(answers.refused, std::vector<std::string>{"no queue \"Bureau\""});

    duvo::print::PrintDestination bureau;
    bureau.kind = duvo::print::PrintDestination::Kind::Queue;
    bureau.name = "Bureau";
    CDC dc;
    dc.Attach(duvo::print::CreatePrinterContext(bureau));
    EXPECT_EQ(dc.StartDoc("Test"), SP_ERROR);
}
