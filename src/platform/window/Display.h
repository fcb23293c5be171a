// Where windows meet a user: the source of input and of time. The window
// system asks its display for the clock and for the next input; the headless
// display (HeadlessDisplay.h) serves injected input on a virtual clock, a
// screen display serves a real one.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/window/InputEvent.h"

namespace duvo::window {

class Display {
public:
    virtual ~Display() = default;
    // Milliseconds since the display started; never decreases.
    virtual std::uint64_t Now() const = 0;
    // The next input that is due, or nothing; never waits.
    virtual std::optional<InputEvent> NextInput() = 0;

    // A clock that runs only by a script (the headless display's) tells when
    // its next scripted entry is due, so that the timers due before it run
    // first; and the window system moves it on to them. A real clock has no
    // script: nothing, and moving it does nothing.
    virtual std::optional<std::uint64_t> NextScheduledTime() const { return std::nullopt; }
    virtual void AdvanceClock(std::uint64_t) {}
    // Waits until input may have come, or until the clock reads until when
    // given; false when no input will ever come (a script that is over).
    virtual bool WaitForInput(std::optional<std::uint64_t> /*until*/) { return false; }
};

}  // namespace duvo::window
