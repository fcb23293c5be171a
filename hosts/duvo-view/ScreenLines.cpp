/*
 * Reports on an output stream which windows the screen shows, driven by two callbacks that the
 * constructor sets on the display. The chart's form gives one line after Arm; another form gives
 * one when first presented and one when it closes. The set m_dialogs remembers which forms were
 * told.
 */
#include "ScreenLines.h"

#include <string>

#include "platform/base/Cp1252.h"
#include "platform/window/WindowNode.h"

namespace duvo::view {

ScreenLines::ScreenLines(sdl::SdlDisplay& screen, HWND chart, std::FILE* out)
    : m_screen(screen), m_out(out), m_chart(chart) {
    m_screen.OnPresented([this](HWND form) { Presented(form); });
    m_screen.OnWindowClosing([this](HWND form, std::uint64_t window) { Closing(form, window); });
}

ScreenLines::~ScreenLines() {
    // Both callbacks capture this, so they are taken off the display before the object goes.
    m_screen.OnPresented(nullptr);
    m_screen.OnWindowClosing(nullptr);
}

void ScreenLines::Presented(HWND form) {
    const auto window = static_cast<unsigned long long>(m_screen.NativeWindow(form));
    if (form == m_chart) {
        // Presentations before Arm, and repaints after the ready line, say nothing.
        if (!m_armed) return;
        m_armed = false;
        const CRect client = form->ClientRect();
        std::fprintf(m_out, "ready %llu %dx%d\n", window, client.Width(), client.Height());
    } else if (m_dialogs.insert(form).second) {
        std::fprintf(m_out, "dialog %llu %s\n", window, cp1252::ToUtf8(form->name.c_str()).c_str());
    } else {
        return;
    }
    std::fflush(m_out);
}

void ScreenLines::Closing(HWND form, std::uint64_t window) {
    // Only a form told as a dialog gets a closing line, so the chart's form closes silently.
    // Erasing it also lets a later form with the same handle be told anew.
    if (m_dialogs.erase(form) == 0) return;
    std::fprintf(m_out, "closed %llu\n", static_cast<unsigned long long>(window));
    std::fflush(m_out);
}

}  // namespace duvo::view
