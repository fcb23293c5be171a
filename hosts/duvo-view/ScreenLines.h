// The lines duvo-view tells on standard output of what its screen shows, one
// each, flushed at once, for whoever watches the program (a test, a tool):
//
//   ready WINDOW WxH      once, at the first presentation of the chart's form
//                         after Arm: its window's id (X11, decimal) and the
//                         form's client size
//   dialog WINDOW TITLE   the first presentation of another form's window
//                         (a dialog's: the About box, a message box, the
//                         property frame, the print dialog), its title in
//                         UTF-8
//   closed WINDOW         that window is about to go
#pragma once

#include <cstdio>
#include <set>

#include "platform/sdl/SdlDisplay.h"
#include "platform/window/WindowTypes.h"

namespace duvo::view {

class ScreenLines {
public:
    // The lines of screen's windows, chart being the chart's form.
    ScreenLines(sdl::SdlDisplay& screen, HWND chart, std::FILE* out);
    ScreenLines(const ScreenLines&) = delete;
    ScreenLines& operator=(const ScreenLines&) = delete;
    ~ScreenLines();

    // The ready line comes at the chart's next presentation, once.
    void Arm() { m_armed = true; }

private:
    void Presented(HWND form);
    void Closing(HWND form, std::uint64_t window);

    sdl::SdlDisplay& m_screen;
    std::FILE* m_out;
    HWND m_chart;
    bool m_armed = false;
    std::set<HWND> m_dialogs;  // the forms told as dialogs, until they close
};

}  // namespace duvo::view
