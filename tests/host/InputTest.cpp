// The host's input reaching the control: a drag moves a bar (MovePlage), the
// Delete key asks for a bar's deletion, the host's clock runs the control's
// timers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/Buffer.h"
#include "host/HostedChart.h"

using namespace host_test;
namespace key = duvo::host::key;

namespace {

struct Moved {
    std::int32_t bar, item;
    std::string from, to;
};

}  // namespace

// Bar 501 pressed and dragged two columns to the right: a whole gesture
// handed before Run, or a press whose drag waits for the rest through the
// host's wait handler, as an application with a loop of its own has it.
TEST(Input, ADragOfTheHostsMovesABar) {
    const int x = HostedChart::DayX(2), y = HostedChart::RowY(1);
    for (const bool waiting : {false, true}) {
        SCOPED_TRACE(waiting ? "the rest of the drag waited for" : "the whole gesture handed at once");
        HostedChart c;
        std::vector<Moved> moved;
        c.chart.On<std::int32_t, std::int32_t, std::string, std::string>(
            "MovePlage", [&](std::int32_t bar, std::int32_t item, std::string from, std::string to) {
                moved.push_back({bar, item, from, to});
            });
        // A click selects the bar; a press on it, after the double-click
        // time, arms a drag that the first move starts.
        c.chart.ButtonDown(x, y);
        c.chart.ButtonUp(x, y);
        c.host.SetTime(c.host.Time() + 600);
        moved.clear();
        int waits = 0;
        c.host.OnWait([&](std::optional<std::uint64_t>) {
            if (!waiting || waits++ > 0) return false;
            c.chart.PointerMove(x + 50 + 1, y);
            c.chart.ButtonUp(x + 50 + 1, y);
            return true;
        });
        c.chart.ButtonDown(x, y);
        c.chart.PointerMove(x + 1, y);
        if (waiting) {
            // The first move starts the drag's loop, which waits for the rest.
            c.host.Run();
        } else {
            c.chart.PointerMove(x + 50 + 1, y);
            c.chart.ButtonUp(x + 50 + 1, y);
        }
        c.host.Run();
        EXPECT_EQ(waits, waiting ? 1 : 0);
        ASSERT_EQ(moved.size(), 1u);
        EXPECT_EQ(moved[0].bar, 501);
        EXPECT_EQ(moved[0].item, 10);
        EXPECT_EQ(moved[0].from.substr(0, 8), "20050224");
        EXPECT_EQ(moved[0].to.substr(0, 8), "20050226");

        Buffer after(600, 400, 600);
        c.chart.Paint(after.View());
        // Drawn where it went (selected, in its grey), its old place empty as
        // the row's other weekdays are.
        const int low = 51 + 20 - 3;
        const std::uint32_t empty = after.At(HostedChart::DayX(12), low);
        EXPECT_EQ(after.At(HostedChart::DayX(2), low), empty);
        EXPECT_NE(after.At(HostedChart::DayX(5), low), empty);
        EXPECT_EQ(after.At(HostedChart::DayX(5), low), after.At(HostedChart::DayX(4), low));
    }
}

TEST(Input, TheDeleteKeyAsksForTheSelectedBarsDeletion) {
    HostedChart c;
    std::vector<std::int32_t> deleted;
    c.chart.On<std::int32_t>("DeletePlage", [&](std::int32_t bar) { deleted.push_back(bar); });
    c.chart.ButtonDown(HostedChart::DayX(8), HostedChart::RowY(2));
    c.chart.ButtonUp(HostedChart::DayX(8), HostedChart::RowY(2));
    c.chart.KeyDown(key::kDelete);
    c.chart.KeyUp(key::kDelete);
    EXPECT_TRUE(deleted.empty()) << "input waits for Run";
    c.host.Run();
    EXPECT_EQ(deleted, std::vector<std::int32_t>{502});
}

TEST(Input, TheWheelScrollsTheRows) {
    HostedChart c;
    for (int id = 40; id < 400; id += 10)
        c.chart.Call("AddItem", id, "Poste " + std::to_string(id), "", 0xFFFFFF);
    c.chart.Call("Refresh");
    Buffer before(600, 400, 600);
    c.chart.Paint(before.View());
    std::vector<duvo::host::Rect> changed;
    c.chart.OnInvalidate([&](const duvo::host::Rect& area) { changed.push_back(area); });
    c.chart.Wheel(300, 200, -2);
    c.host.Run();
    EXPECT_FALSE(changed.empty());
    Buffer after(600, 400, 600);
    c.chart.Paint(after.View());
    int differ = 0;
    for (int y = 51; y < 400; ++y) differ += after.At(50, y) != before.At(50, y);
    EXPECT_GT(differ, 0) << "other items' names in the item column";
}

TEST(Input, TheHostsClockRunsTheControlsTimers) {
    HostedChart c;
    std::vector<duvo::host::Rect> changed;
    c.chart.OnInvalidate([&](const duvo::host::Rect& area) { changed.push_back(area); });
    EXPECT_FALSE(c.host.NextTimerDue());
    // Resting on a bar shows its tooltip once the pointer stays.
    c.chart.PointerMove(HostedChart::DayX(3), HostedChart::RowY(1));
    c.host.Run();
    const std::optional<std::uint64_t> due = c.host.NextTimerDue();
    ASSERT_TRUE(due);
    changed.clear();
    c.host.SetTime(*due - 1);
    EXPECT_TRUE(changed.empty()) << "not yet";
    c.host.SetTime(*due);
    EXPECT_FALSE(changed.empty()) << "the tooltip shows";
    c.host.SetTime(0);
    EXPECT_EQ(c.host.Time(), *due) << "the clock never goes back";
}
