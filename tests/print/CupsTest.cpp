// Printing to CUPS queues of a scheduler the test starts itself: the queues
// the dialog offers, a job that reaches its queue, and queues that refuse.
#include <gtest/gtest.h>

#include <cups/cups.h>

#include <cstdlib>

#include "Chart.h"
#include "Poppler.h"
#include "PrintHosts.h"
#include "PrivateScheduler.h"
#include "platform/print/PrintChoices.h"

using namespace print_test;

#define START_SCHEDULER(name) \
    PrivateScheduler name;    \
    if (!name.Failure().empty()) GTEST_SKIP() << "no scheduler: " << name.Failure()

TEST(CupsQueues, AreOfferedTheDefaultFirstWithTheirMediaAndResolution) {
    START_SCHEDULER(cups);
    ASSERT_TRUE(cups.AddQueue("Brouillon", "A5", "300dpi"));
    ASSERT_TRUE(cups.AddRawQueue("Bureau"));
    ASSERT_TRUE(cups.SetDefault("Bureau"));
    const auto choices = duvo::print::PrintChoices::FromSystem();
    EXPECT_EQ(choices.Labels(), (std::vector<std::string>{"Bureau (A4, 600 dpi)", "Brouillon (A5, 300 dpi)",
                                                          "PDF file (A4, 600 dpi)"}))
        << "a raw queue says nothing of its page: A4 at 600 dpi";
    EXPECT_TRUE(choices.Destinations()[0].isDefault);
    EXPECT_EQ(choices.Selected(), 0);
}

TEST(CupsQueues, APrintReachesItsQueueAsAJobTitledTest) {
    START_SCHEDULER(cups);
    ASSERT_TRUE(cups.AddQueue("Brouillon", "A5", "300dpi"));
    Chart chart;
    PrintHosts hosts("queue:Brouillon");
    EXPECT_TRUE(chart.ctrl.Print());
    EXPECT_TRUE(hosts.messages.empty());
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

// A queue that refuses jobs or does not exist refuses the document: the
// print is aborted, the user told, Print TRUE, no job.
TEST(CupsQueues, AQueueThatRefusesIsTold) {
    START_SCHEDULER(cups);
    ASSERT_TRUE(cups.AddQueue("Ferme"));
    ASSERT_TRUE(cups.Reject("Ferme"));
    for (const char* queue : {"Ferme", "Absente"}) {
        SCOPED_TRACE(queue);
        Chart chart;
        PrintHosts hosts(std::string("queue:") + queue);
        EXPECT_TRUE(chart.ctrl.Print());
        EXPECT_EQ(hosts.messages, std::vector<std::string>{"StartDoc failed."});
        EXPECT_TRUE(cups.FinishedJobs(queue).empty());
    }
}

// Without a scheduler the dialog offers the PDF file only, and a queue
// named all the same refuses the document.
TEST(CupsQueues, WithoutASchedulerOnlyThePdfFileIsOffered) {
    const std::string nowhere = OutputPath("no-scheduler.sock");
    ::setenv("CUPS_SERVER", nowhere.c_str(), 1);
    cupsSetServer(nowhere.c_str());
    EXPECT_EQ(duvo::print::PrintChoices::FromSystem().Labels(),
              std::vector<std::string>{"PDF file (A4, 600 dpi)"});
    Chart chart;
    PrintHosts hosts("queue:Bureau");
    EXPECT_TRUE(chart.ctrl.Print());
    EXPECT_EQ(hosts.messages, std::vector<std::string>{"StartDoc failed."});
    EXPECT_EQ(hosts.offered, std::vector<std::string>{"PDF file (A4, 600 dpi)"});
    cupsSetServer(nullptr);
    ::unsetenv("CUPS_SERVER");
}
