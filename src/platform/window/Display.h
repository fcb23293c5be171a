// Where windows meet a user: the source of input and of time, and the place
// where forms show. The window system asks its display for the clock and the
// next input, and tells it what to show; every display serves the same calls:
//
//   display            clock              input                     shows
//   -----------------  -----------------  ------------------------  ------------------------------
//   headless           virtual, moved by  a script of injected      nothing: the container reads
//   (HeadlessDisplay)  the script         actions                   the form's raster
//   a screen's (SDL)   real               the user's, waited for    one window per form, the
//                                                                   pointer's shape
//   a host's           the host's, set    forwarded by the host     handed to the host, whose own
//   (HostDisplay)      with its input     application               loop calls the window system
//
// Timers run on the display's clock: the window system keeps them
// (WindowSystem::SetTimer) and fires each once the clock reaches its time. A
// display that waits for its user waits no longer than the next timer
// (WaitForInput); a host that runs its own loop asks the window system when
// that is (WindowSystem::NextTimerDue) after each run of the queue, and runs
// it again then.
//
// Showing. A form's raster is the truth of what it shows: the window system
// paints what was invalidated, and once its queue has nothing left to do it
// presents to the display the part of each form drawn on since the last
// presentation (Present), a device context still handed out (a drag's)
// counting as drawing where it can reach; nothing is presented when nothing
// was drawn. A display is told of every form made, changed and destroyed,
// so that a screen's display opens, moves, sizes, shows, hides and closes
// one window for each.
//
// What the user does to a form's window (a new size, a close, the keyboard
// taken or lost, the pointer gone from it) comes back as input (InputEvent)
// like the pointer and the keys; so does the wheel, which the window system
// turns into line scrolls of the window under the pointer
// (InputDelivery.cpp).
#pragma once

#include <cstdint>
#include <optional>

#include "platform/base/CRect.h"
#include "platform/window/Cursor.h"
#include "platform/window/InputEvent.h"
#include "platform/window/WindowTypes.h"

namespace duvo::gdi {
class Surface;
}

namespace duvo::window {

class Display {
public:
    virtual ~Display() = default;

    // ---- the clock
    // Milliseconds since the display started; never decreases.
    virtual std::uint64_t Now() const = 0;
    // A clock that runs only by a script (the headless display's) tells when
    // its next scripted entry is due, so that the timers due before it run
    // first; and the window system moves it on to them. A real clock has no
    // script: nothing, and moving it does nothing.
    virtual std::optional<std::uint64_t> NextScheduledTime() const { return std::nullopt; }
    virtual void AdvanceClock(std::uint64_t) {}

    // ---- input
    // The next input that is due, or nothing; never waits.
    virtual std::optional<InputEvent> NextInput() = 0;
    // Waits until input may have come, or until the clock reads until when
    // given (the next timer's time); false when no input will ever come (a
    // script that is over, a screen without a window left).
    virtual bool WaitForInput(std::optional<std::uint64_t> /*until*/) { return false; }

    // ---- what the window system shows through the display. The form
    // (WindowNode.h) tells its rectangle in screen coordinates, its
    // visibility and its name; it is live during each call.
    // A form was made (after its rectangle and style are set, before its
    // WM_CREATE), was moved, sized, shown or hidden, or is about to go.
    virtual void FormOpened(HWND /*form*/) {}
    virtual void FormChanged(HWND /*form*/) {}
    virtual void FormClosed(HWND /*form*/) {}
    // Something on form waits to be painted or presented: the window system
    // does it when it next runs out of messages. A display whose loop is
    // someone else's (a host's) has the window system's queue run soon.
    virtual void Invalidated(HWND /*form*/) {}
    // The part area (form client coordinates, inside the raster) of form's
    // raster pixels was drawn on: show it.
    virtual void Present(HWND /*form*/, const gdi::Surface& /*pixels*/, const CRect& /*area*/) {}
    // The pointer's shape over every form from now on (null: no shape, the
    // pointer hidden). Told only when it changes.
    virtual void ShowCursor(HCURSOR /*cursor*/) {}
};

}  // namespace duvo::window
