// What the window system knows of the user's hands between two actions:
// which window holds the pointer capture, the shape shown, the keys held,
// the press that may begin a double click, and the timers that run.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/base/CPoint.h"
#include "platform/base/WinTypes.h"
#include "platform/window/Cursor.h"
#include "platform/window/WindowTypes.h"

namespace duvo::window {

// A double click: a second left press on the same window at most
// kDoubleClickTime milliseconds after the first, inside the double-click
// rectangle: kDoubleClickSide pixels square centred on the first press, so
// that each coordinate lies within kDoubleClickSide / 2 pixels of it.
constexpr std::uint64_t kDoubleClickTime = 500;
constexpr int kDoubleClickSide = 4;

struct InputState {
    struct Press {
        HWND window = nullptr;
        POINT point;  // screen coordinates
        std::uint64_t time = 0;
    };
    struct Timer {
        HWND window = nullptr;
        UINT_PTR id = 0;
        std::uint64_t interval = 0;  // milliseconds, at least 1
        std::uint64_t due = 0;       // the clock's time of the next WM_TIMER
    };

    HWND capture = nullptr;
    HCURSOR cursor = nullptr;         // the shape shown once cursorSet (null: none)
    bool cursorSet = false;           // before the first SetCursor the arrow shows
    std::array<bool, 256> keys{};     // by virtual key: held down
    std::optional<Press> firstPress;  // a left press a second one would make a double click
    std::vector<Timer> timers;

    // Whether a left press on window at point and time completes the double
    // click that firstPress began.
    bool CompletesDoubleClick(HWND window, POINT point, std::uint64_t time) const;
    // Forgets everything that names hwnd.
    void Forget(HWND hwnd);
};

}  // namespace duvo::window
