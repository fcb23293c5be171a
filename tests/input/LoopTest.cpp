// Timers on the virtual clock and modal loops that pump the same queue.
#include <gtest/gtest.h>

#include "input/HandProbe.h"
#include "platform/window/ModalLoop.h"
#include "platform/window/VirtualKeys.h"

using duvo::window::InputInjector;
using duvo::window::ModalAction;
using duvo::window::ModalEnd;
using duvo::window::ModalLoop;
using duvo::window::test::Desk;
using duvo::window::test::HandProbe;
using duvo::window::test::WithoutCursorRequests;
using Lines = std::vector<std::string>;
using Button = InputInjector::Button;

TEST(Timer, FiresEveryIntervalOfTheVirtualClockBetweenTheActions) {
    Desk desk;
    Lines log;
    HandProbe w("w", log);
    ASSERT_TRUE(w.CreateChild(&desk.form, CRect(0, 0, 50, 50)));
    InputInjector hands(desk.display, w);
    // Started at time 0, the timer is due at 100, 200 and 300. The first wait ends at 250, so two
    // ticks come before the second move; the other 120 lead to 370 and bring the third tick.
    EXPECT_EQ(w.SetTimer(7, 100), 7u);
    hands.Move({1, 1});
    hands.Wait(250);
    hands.Move({2, 2});
    hands.Wait(120);
    desk.system.RunUntilIdle();
    EXPECT_EQ(WithoutCursorRequests(log),
              (Lines{"w Move 0 1,1", "w Timer 7", "w Timer 7", "w Move 0 2,2", "w Timer 7"}));
    EXPECT_EQ(desk.system.Now(), 370u);

    log.clear();
    // The wait is queued, but the clock does not move until the system runs. The timer is stopped
    // before that, so none of the 1000 makes it fire. The second KillTimer finds no timer and
    // fails.
    desk.display.Wait(1000);
    EXPECT_TRUE(w.KillTimer(7));
    EXPECT_FALSE(w.KillTimer(7));
    desk.system.RunUntilIdle();
    EXPECT_TRUE(log.empty());
}

TEST(Timer, FiresAtItsOwnTimeAndNeverPastTheScript) {
    Desk desk;
    Lines log;
    std::vector<DWORD> at;
    HandProbe w("w", log);
    ASSERT_TRUE(w.CreateChild(&desk.form, CRect(0, 0, 50, 50)));
    w.SetTimer(1, 30);
    w.SetTimer(2, 45);
    desk.display.Wait(100);
    // Pumps one step at a time and notes the clock whenever the log has grown. A step can pass
    // without a log line, so the size is compared instead of counting steps.
    for (size_t seen = 0; desk.system.PumpOne();) {
        if (log.size() > seen) at.push_back(static_cast<DWORD>(desk.system.Now()));
        seen = log.size();
    }
    // At 90 both are due: the one started first comes first.
    EXPECT_EQ(log, (Lines{"w Timer 1", "w Timer 2", "w Timer 1", "w Timer 1", "w Timer 2"}));
    // Multiples of 30 and 45 up to 100. The next ones, 120 and 135, lie beyond the wait and do not
    // fire.
    EXPECT_EQ(at, (std::vector<DWORD>{30, 45, 60, 90, 90}));
    EXPECT_EQ(desk.system.Now(), 100u) << "the clock stops at the script's end; the timers due later wait";
    w.DestroyWindow();
    desk.display.Wait(1000);
    desk.system.RunUntilIdle();
    EXPECT_EQ(log.size(), 5u) << "a timer goes with its window";
}

TEST(Timer, EndsAtTheEndOfTheClock) {
    Desk desk;
    Lines log;
    HandProbe w("w", log);
    ASSERT_TRUE(w.CreateChild(&desk.form, CRect(0, 0, 50, 50)));
    // Brings the clock to 25 before the largest 64-bit value, so that a timer of 10 has room for
    // two ticks.
    desk.display.Wait(UINT64_MAX - 25);
    desk.system.RunUntilIdle();
    w.SetTimer(1, 10);
    // Adding this wait to the present time would wrap around, and so would the third tick: it
    // would be due at 4 after the wrap, a time long past. Instead the clock stops at its largest
    // value and the timer falls silent.
    desk.display.Wait(UINT64_MAX);
    desk.system.RunUntilIdle();
    EXPECT_EQ(log, (Lines{"w Timer 1", "w Timer 1"})) << "due at 15 and 5 before the end, then never";
    EXPECT_EQ(desk.system.Now(), UINT64_MAX);
}

namespace {

// Keeps the pointer moves and the left release to itself; a left release
// ends it.
class UntilRelease : public ModalLoop {
public:
    // A consumed move does not reach the window, and neither does the release that ends the loop.
    // Anything else, such as a key, is dispatched as usual.
    ModalAction OnMessage(const MSG& msg) override {
        switch (msg.message) {
            case WM_MOUSEMOVE:
                ++moves;
                return ModalAction::Consume;
            case WM_LBUTTONUP:
                return ModalAction::End;
            default:
                return ModalAction::Dispatch;
        }
    }
    bool KeepGoing() const override { return !stop; }
    int moves = 0;
    bool stop = false;
};

}  // namespace

// The loop runs inside a button handler and takes its messages from the queue that the outer run
// was working through. Whatever it leaves there is handled once the handler has returned.
TEST(ModalLoop, EndsByItsOwnDecisionOrCancelledWhenInputRunsOut) {
    struct Row {
        const char* note;
        bool release;  // the script ends with a left release
        ModalEnd expected;
        Lines after;  // what reached the window once the loop was over
    };
    const Row rows[] = {
        {"the release ends it", true, ModalEnd::Ended, {}},
        {"no release: cancelled, nothing waits", false, ModalEnd::Cancelled, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.note);
        Desk desk;
        Lines log;
        HandProbe w("w", log);
        ASSERT_TRUE(w.CreateChild(&desk.form, CRect(0, 0, 50, 50)));
        InputInjector hands(desk.display, w);
        UntilRelease loop;
        w.SetFocus();
        // The press is logged before this runs, so its line comes before those of the messages
        // dispatched by the loop.
        w.onLeftDown = [&] {
            EXPECT_EQ(desk.system.RunModalLoop(loop), row.expected);
            log.push_back("loop over");
        };
        hands.Press(Button::Left, {1, 1});
        hands.Move({2, 2});
        hands.KeyPress(VK_ESCAPE);
        hands.Move({3, 3});
        if (row.release) hands.Release(Button::Left, {3, 3});
        hands.Move({4, 4});
        desk.system.RunUntilIdle();
        // With the release, the moves to 2,2 and 3,3 are the loop's and the one to 4,4 goes to the
        // window. Without it the loop takes the third move too and is cancelled when no input is
        // left.
        EXPECT_EQ(loop.moves, row.release ? 2 : 3);
        Lines expected{"w LDown 1 1,1"};
        // Other messages are dispatched while the loop runs.
        expected.push_back("w KeyDown 27 1 0");
        // 27 is VK_ESCAPE, which this loop does not treat as a cancel. 49152 is 0xC000, the bits
        // of a key going up.
        expected.push_back("w KeyUp 27 1 49152");
        if (row.release) {
            expected.push_back("loop over");
            expected.push_back("w Move 0 4,4");
        } else {
            expected.push_back("loop over");
        }
        EXPECT_EQ(WithoutCursorRequests(log), expected);
    }
}

TEST(ModalLoop, EndsWhenItNoLongerWantsToGoOnAndPaintsMeanwhile) {
    Desk desk;
    Lines log;
    HandProbe w("w", log);
    ASSERT_TRUE(w.CreateChild(&desk.form, CRect(0, 0, 50, 50)));
    desk.system.RunUntilIdle();
    UntilRelease loop;
    // Set before the loop starts, so it ends without any input. The result is Ended, since the
    // loop itself declined to go on; running out of input gives Cancelled.
    loop.stop = true;
    EXPECT_EQ(desk.system.RunModalLoop(loop), ModalEnd::Ended);
    loop.stop = false;
    // Leaves the window with something to paint and no input queued, so the painting has to happen
    // before the loop gives up.
    w.Invalidate();
    EXPECT_EQ(desk.system.RunModalLoop(loop), ModalEnd::Cancelled);
    EXPECT_FALSE(w.GetUpdateRect(nullptr)) << "the loop painted before it ran out";
}
