// The display of a host application that runs its own loop (an editor, a
// service, another toolkit's window): the application hands the window
// system its input and its time, and is told what to show.
//
// The clock is the host's: it reads what the host last set (SetTime), never
// less. Input waits in order until the window system takes it (NextInput).
// A modal loop the control runs (a drag's, a dialog's) that has taken every
// input waits through the host's wait handler, which waits for the host's
// user and posts what comes; without one, or when it says no input will
// come, the loop ends, as the headless display's does once its script is
// over.
//
// What the window system presents it hands on: the part of a form's raster
// drawn on since the last presentation.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>

#include "platform/window/Display.h"

namespace duvo::window {

class HostDisplay : public Display {
public:
    // Waits for input (posted meanwhile) or until the time until; false when
    // none will come.
    using WaitHandler = std::function<bool(std::optional<std::uint64_t> until)>;
    using PresentHandler = std::function<void(HWND form, const gdi::Surface& pixels, const CRect& area)>;

    std::uint64_t Now() const override { return m_now; }
    std::optional<InputEvent> NextInput() override;

    // Queues an action of the host's user.
    void Post(const InputEvent& event) { m_input.push_back(event); }
    // The host's time, in milliseconds; a time before the clock's is ignored.
    void SetTime(std::uint64_t ms);

    bool WaitForInput(std::optional<std::uint64_t> until) override;

    void OnWait(WaitHandler handler) { m_onWait = std::move(handler); }
    void OnPresent(PresentHandler handler) { m_onPresent = std::move(handler); }
    void Present(HWND form, const gdi::Surface& pixels, const CRect& area) override;

private:
    std::uint64_t m_now = 0;
    std::deque<InputEvent> m_input;
    WaitHandler m_onWait;
    PresentHandler m_onPresent;
};

}  // namespace duvo::window
