/*
 * Mirrors a form in an SDL window: the constructor makes the window from the form's rectangle,
 * style and visibility, Follow passes on later changes, and Present copies drawn pixels. Follow
 * compares the form with the place and size remembered here, not with the window's own, so a
 * window the user moved is not moved back. Without a window, Follow and Present return at once and
 * NativeId gives 0.
 */
#include "platform/sdl/FormWindow.h"

#include <SDL_syswm.h>

#include <algorithm>

#include "platform/base/Cp1252.h"
#include "platform/gdi/Surface.h"
#include "platform/window/WindowNode.h"

namespace duvo::sdl {

namespace {

// SDL makes no window without pixels.
int Side(int v) { return std::max(v, 1); }

}  // namespace

// m_size holds the size after Side, as the window gets it: a form 0 wide and 40 high is remembered
// as 1 x 40, and Follow sees no change in it.
FormWindow::FormWindow(HWND form, const std::string& title)
    : m_form(form),
      m_position(form->rect.TopLeft()),
      m_size(Side(form->rect.Width()), Side(form->rect.Height())) {
    const CRect& r = form->rect;
    Uint32 flags = form->IsVisible() ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
    if (form->style & WS_THICKFRAME) flags |= SDL_WINDOW_RESIZABLE;
    // A form with a caption draws its title bar and border itself (a
    // dialog's frame): the window manager adds none.
    if ((form->style & WS_CAPTION) == WS_CAPTION) flags |= SDL_WINDOW_BORDERLESS;
    // The form's name is Windows-1252, the title the container's UTF-8.
    const std::string name = form->name.IsEmpty() ? title : cp1252::ToUtf8(form->name.c_str());
    m_window = SDL_CreateWindow(name.c_str(), r.left, r.top, Side(r.Width()), Side(r.Height()), flags);
    if (m_window) m_id = SDL_GetWindowID(m_window);
}

FormWindow::~FormWindow() {
    if (m_window) SDL_DestroyWindow(m_window);
}

std::uint64_t FormWindow::NativeId() const {
    SDL_SysWMinfo info;
    // SDL reads the version from info to know which layout the caller expects, so it is set before
    // the call.
    SDL_VERSION(&info.version);
    // The x11 member of the union holds a value only under the X11 subsystem.
    if (!m_window || !SDL_GetWindowWMInfo(m_window, &info) || info.subsystem != SDL_SYSWM_X11) return 0;
    return static_cast<std::uint64_t>(info.info.x11.window);
}

void FormWindow::Follow() {
    // The form is looked into only after IsLive.
    if (!m_window || !window::WindowNode::IsLive(m_form)) return;
    const CRect& r = m_form->rect;
    if (r.TopLeft() != m_position) {
        m_position = r.TopLeft();
        SDL_SetWindowPosition(m_window, r.left, r.top);
    }
    const CSize size(Side(r.Width()), Side(r.Height()));
    // Resized has already stored a size the user chose, so a form that takes on that size causes
    // no call to SDL here.
    if (size != m_size) {
        m_size = size;
        SDL_SetWindowSize(m_window, size.cx, size.cy);
    }
    const bool shown = (SDL_GetWindowFlags(m_window) & SDL_WINDOW_SHOWN) != 0;
    if (m_form->IsVisible() && !shown) SDL_ShowWindow(m_window);
    if (!m_form->IsVisible() && shown) SDL_HideWindow(m_window);
}

void FormWindow::Present(const gdi::Surface& pixels, const CRect& area) {
    if (!m_window || pixels.empty()) return;
    SDL_Surface* screen = SDL_GetWindowSurface(m_window);
    if (!screen) return;
    CRect part;
    // Raster and window can differ in size: with a raster of 800 x 500 and a window of 640 x 480,
    // at most 640 x 480 is copied.
    if (!part.IntersectRect(
            area, CRect(0, 0, std::min(pixels.width(), screen->w), std::min(pixels.height(), screen->h))))
        return;
    // The raster is XRGB8888, SDL's RGB888: the copy converts nothing on a
    // screen of 24 bits.
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<gdi::Pixel*>(pixels.row(0)), pixels.width(), pixels.height(), 32,
        pixels.stride() * static_cast<int>(sizeof(gdi::Pixel)), SDL_PIXELFORMAT_RGB888);
    if (!source) return;
    SDL_Rect from{part.left, part.top, part.Width(), part.Height()};
    // The blit writes the clipped rectangle back into its target, so it gets a copy and from stays
    // as it is for the update below.
    SDL_Rect to = from;
    SDL_BlitSurface(source, &from, screen, &to);
    // Frees only the surface; the pixels belong to the raster.
    SDL_FreeSurface(source);
    SDL_UpdateWindowSurfaceRects(m_window, &from, 1);
}

}  // namespace duvo::sdl
