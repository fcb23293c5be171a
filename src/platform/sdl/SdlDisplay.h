// The screen's display: the window system on a real screen through SDL2. One
// SDL window per form (FormWindow.h), the user's input (SdlInput.h), the
// real clock in milliseconds, the pointer's shapes (SdlCursors.h).
//
//     std::string error;
//     std::unique_ptr<duvo::sdl::SdlDisplay> display = duvo::sdl::SdlDisplay::Open("Planning", &error);
//     if (!display) { std::fprintf(stderr, "%s\n", error.c_str()); return 1; }
//     duvo::window::WindowSystem system(*display);
//     duvo::window::Form form(system, 800, 500);     // its window opens
//     ... controls on the form; form.SetResizeHandler(...) lays them out ...
//     // the loop: until the form is closed, waiting for the user when idle
//
// Input is taken when the window system asks for it; idle, the loop waits in
// WaitForInput, which blocks in SDL until an event comes or the next timer
// is due, so an idle program uses no processor. A window's contents come from
// its form's raster, copied where it was drawn on (Present); when the screen
// lost them (the window was uncovered), the whole form is presented again.
// SDL's quit request (the program was asked to stop: SIGINT, SIGTERM) is a
// close of every form.
//
// SDL is one per process: one display can be open at a time. The display
// must outlive its window system.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/window/Display.h"

union SDL_Event;

namespace duvo::sdl {

class FormWindow;
class SdlCursors;

class SdlDisplay : public window::Display {
public:
    // The display, or null with the reason in *error (one line) when there
    // is no screen to show windows on, or a display is already open. title
    // (UTF-8) names the windows of forms without a name.
    static std::unique_ptr<SdlDisplay> Open(const std::string& title, std::string* error);
    SdlDisplay(const SdlDisplay&) = delete;
    SdlDisplay& operator=(const SdlDisplay&) = delete;
    ~SdlDisplay() override;

    std::uint64_t Now() const override;
    std::optional<window::InputEvent> NextInput() override;
    // False once no form has a window: nothing can come.
    bool WaitForInput(std::optional<std::uint64_t> until) override;

    void FormOpened(HWND form) override;
    void FormChanged(HWND form) override;
    void FormClosed(HWND form) override;
    void Present(HWND form, const gdi::Surface& pixels, const CRect& area) override;
    void ShowCursor(HCURSOR cursor) override;

    // The screen's identifier of form's window (an X11 window id), or 0.
    std::uint64_t NativeWindow(HWND form) const;
    // Why the last form got no window (empty when every form has one).
    const std::string& WindowError() const { return m_windowError; }

    // What the program hears of the screen, for the lines it tells: after
    // each presentation of a form's pixels on its window, and when a form's
    // window is about to go (with its screen identifier, NativeWindow's).
    void OnPresented(std::function<void(HWND form)> listener) { m_onPresented = std::move(listener); }
    void OnWindowClosing(std::function<void(HWND form, std::uint64_t window)> listener) {
        m_onClosing = std::move(listener);
    }

private:
    explicit SdlDisplay(std::string title);

    // What one SDL event means: input queued, or something the display does
    // itself.
    void Take(const SDL_Event& event);
    FormWindow* WindowOf(HWND form) const;
    HWND FormOf(std::uint32_t windowId) const;

    std::string m_title;
    std::uint64_t m_start = 0;
    std::vector<std::unique_ptr<FormWindow>> m_windows;
    std::unique_ptr<SdlCursors> m_cursors;
    std::deque<window::InputEvent> m_pending;
    std::string m_windowError;
    std::function<void(HWND)> m_onPresented;
    std::function<void(HWND, std::uint64_t)> m_onClosing;
};

}  // namespace duvo::sdl
