// A form's window on the screen: an SDL window at the form's place and of its
// size, shown when the form is, resizable when the form is (WS_THICKFRAME),
// without the window manager's frame when the form draws its own title bar
// (WS_CAPTION, as a dialog's frame does), and showing the form's raster, copied into the window's own surface
// where it was drawn on.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>

#include "platform/base/CPoint.h"
#include "platform/base/CRect.h"
#include "platform/window/WindowTypes.h"

namespace duvo::gdi {
class Surface;
}

namespace duvo::sdl {

class FormWindow {
public:
    // The window of form (live), titled with the form's name, or title
    // (UTF-8) when it has none; Failed() when SDL could not make it.
    FormWindow(HWND form, const std::string& title);
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;
    ~FormWindow();

    bool Failed() const { return m_window == nullptr; }
    HWND Form() const { return m_form; }
    Uint32 Id() const { return m_id; }
    // The window system's identifier of the window (an X11 window id), or
    // 0 when the screen has none.
    std::uint64_t NativeId() const;

    // Takes the form's place, size and visibility where the program changed
    // them: a place the form was given, a size other than the window's last
    // known one. A place or a size the user gave the window stays.
    void Follow();
    // The screen reports the window's new size (the user resized it): the
    // form follows it through input, and the window is not sized back.
    void Resized(CSize size) { m_size = size; }
    // Shows area (form client coordinates) of pixels, the form's raster.
    void Present(const gdi::Surface& pixels, const CRect& area);

private:
    HWND m_form;
    SDL_Window* m_window = nullptr;
    Uint32 m_id = 0;
    CPoint m_position;  // the form's place when last followed
    CSize m_size;       // the window's size, as last given or reported
};

}  // namespace duvo::sdl
