// A display without a screen: input comes from a script of injected actions
// and time from a virtual clock that only moves when the script says so.
//
// The script is a timeline. Inject appends an action at the script's current
// time; Wait moves the script's time on. The clock stands still until the
// window system takes the next action, and then jumps to that action's time,
// so running the queue never waits, whatever the pauses. A timer due before
// the next entry moves the clock on to its own time (AdvanceClock). A Wait with no
// action after it still brings the clock to its end once the queue has run.
//
//     display.Inject(press);
//     display.Wait(100);      // the release comes 100 ms after the press
//     display.Inject(release);
//     system.RunUntilIdle();  // both delivered; the clock reads 100
#pragma once

#include <deque>

#include "platform/window/Display.h"

namespace duvo::window {

class HeadlessDisplay : public Display {
public:
    std::uint64_t Now() const override { return m_now; }
    std::optional<InputEvent> NextInput() override;
    // The time of the script's next entry (an action or the end of a wait).
    std::optional<std::uint64_t> NextScheduledTime() const override;
    // Moves the clock on to to, no further than the script's next entry.
    void AdvanceClock(std::uint64_t to) override;

    // Appends an action at the script's time.
    void Inject(const InputEvent& event);
    // Moves the script's time ms milliseconds on (held at the clock's
    // largest value).
    void Wait(std::uint64_t ms);

private:
    struct Entry {
        std::uint64_t at = 0;
        std::optional<InputEvent> event;  // none: the end of a Wait
    };

    std::uint64_t ScriptTime() const;

    std::uint64_t m_now = 0;
    std::deque<Entry> m_script;
};

}  // namespace duvo::window
