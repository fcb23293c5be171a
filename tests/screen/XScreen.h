// The tests' own connection to the X server, to see what a user sees: a
// window's pixels (XGetImage), the pointer's shape (XFixes) and its changes,
// and the close a window manager asks of a window.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/gdi/Surface.h"
#include "screen/Process.h"

struct _XDisplay;

namespace duvo::test {

class XScreen {
public:
    // A connection to display (":N"); Failed() when there is none.
    explicit XScreen(const std::string& display);
    XScreen(const XScreen&) = delete;
    XScreen& operator=(const XScreen&) = delete;
    ~XScreen();

    bool Failed() const { return m_display == nullptr; }

    // The pixels the window shows, as a raster (empty when it cannot be
    // read).
    gdi::Surface Capture(std::uint64_t window);

    struct PointerImage {
        int width = 0, height = 0;
        int xhot = 0, yhot = 0;
        std::vector<std::uint32_t> argb;  // rows from the top, 0xAARRGGBB
    };
    // The pointer's shape as the screen shows it now.
    std::optional<PointerImage> Pointer();
    // From now on the changes of the pointer's shape are heard.
    void WatchPointer();
    // Waits until the pointer's shape is one that accepts says yes to,
    // hearing each change; the last shape seen (or none) when the deadline
    // passed first.
    template <typename Accepts>
    std::optional<PointerImage> WaitForPointer(Accepts accepts, Clock::time_point deadline) {
        std::optional<PointerImage> seen = Pointer();
        while (!(seen && accepts(*seen)) && NextPointerChange(deadline)) seen = Pointer();
        return seen;
    }

    // Asks the window to close, as a window manager does
    // (WM_DELETE_WINDOW).
    void AskToClose(std::uint64_t window);

private:
    // Waits for the next change of the pointer's shape; false at the
    // deadline.
    bool NextPointerChange(Clock::time_point deadline);

    _XDisplay* m_display = nullptr;
    int m_fixesEvents = 0;  // XFixes' first event number
};

}  // namespace duvo::test
