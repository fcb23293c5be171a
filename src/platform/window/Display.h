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
};

}  // namespace duvo::window
