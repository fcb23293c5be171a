#include "platform/sdl/SdlDisplay.h"

#include <SDL.h>

#include <algorithm>
#include <climits>

#include "platform/sdl/FormWindow.h"
#include "platform/sdl/SdlCursors.h"
#include "platform/sdl/SdlInput.h"
#include "platform/window/WindowNode.h"

namespace duvo::sdl {

namespace {

bool g_open = false;

}  // namespace

std::unique_ptr<SdlDisplay> SdlDisplay::Open(const std::string& title, std::string* error) {
    if (g_open) {
        *error = "a display is open already";
        return nullptr;
    }
    // A form's raster goes to its window through the screen's own
    // framebuffer, copied as it is: a texture drawn by a graphics processor
    // gains nothing for a still picture and need not show the same pixels. A
    // planning chart does not keep the screen awake, and closing its last
    // window is a close of that form, not a quit of the program.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        *error = std::string("no screen to show a window on: ") + SDL_GetError();
        return nullptr;
    }
    // Keys are taken as keys: no text input, no input method.
    SDL_StopTextInput();
    return std::unique_ptr<SdlDisplay>(new SdlDisplay(title));
}

SdlDisplay::SdlDisplay(std::string title)
    : m_title(std::move(title)), m_start(SDL_GetTicks64()), m_cursors(std::make_unique<SdlCursors>()) {
    g_open = true;
}

SdlDisplay::~SdlDisplay() {
    m_windows.clear();
    m_cursors.reset();
    SDL_Quit();
    g_open = false;
}

std::uint64_t SdlDisplay::Now() const { return SDL_GetTicks64() - m_start; }

std::optional<window::InputEvent> SdlDisplay::NextInput() {
    SDL_Event event;
    while (m_pending.empty() && SDL_PollEvent(&event)) Take(event);
    if (m_pending.empty()) return std::nullopt;
    window::InputEvent input = m_pending.front();
    m_pending.pop_front();
    return input;
}

bool SdlDisplay::WaitForInput(std::optional<std::uint64_t> until) {
    if (m_windows.empty()) return false;
    if (!m_pending.empty()) return true;
    if (!until) return SDL_WaitEvent(nullptr) == 1;
    const std::uint64_t now = Now();
    if (*until > now)
        SDL_WaitEventTimeout(nullptr, static_cast<int>(std::min<std::uint64_t>(*until - now, INT_MAX)));
    return true;
}

void SdlDisplay::Take(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        for (const auto& w : m_windows) {
            window::InputEvent close;
            close.kind = window::InputEvent::Kind::Close;
            close.form = w->Form();
            m_pending.push_back(close);
        }
        return;
    }
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) {
        // The screen lost what the window showed: the whole form again.
        if (HWND form = FormOf(event.window.windowID)) form->NoteDrawn(form->ClientRect());
        return;
    }
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        if (FormWindow* w = WindowOf(FormOf(event.window.windowID)))
            w->Resized(CSize(event.window.data1, event.window.data2));
    }
    Uint32 windowId = 0;
    switch (event.type) {
        case SDL_MOUSEMOTION:
            windowId = event.motion.windowID;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            windowId = event.button.windowID;
            break;
        case SDL_MOUSEWHEEL:
            windowId = event.wheel.windowID;
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            windowId = event.key.windowID;
            // A key SDL gives no window (no window had been given the
            // keyboard yet, as without a window manager, where the keys go
            // to the window under the pointer) goes to the window under the
            // pointer, else to the last one opened.
            if (windowId == 0) {
                if (SDL_Window* under = SDL_GetMouseFocus())
                    windowId = SDL_GetWindowID(under);
                else if (!m_windows.empty())
                    windowId = m_windows.back()->Id();
            }
            break;
        case SDL_WINDOWEVENT:
            windowId = event.window.windowID;
            break;
        default:
            return;
    }
    if (std::optional<window::InputEvent> input = InputOf(event, FormOf(windowId), SDL_GetModState()))
        m_pending.push_back(*input);
}

void SdlDisplay::FormOpened(HWND form) {
    auto made = std::make_unique<FormWindow>(form, m_title);
    if (made->Failed()) {
        m_windowError = std::string("no window for a form: ") + SDL_GetError();
        return;
    }
    m_windows.push_back(std::move(made));
}

void SdlDisplay::FormChanged(HWND form) {
    if (FormWindow* w = WindowOf(form)) w->Follow();
}

void SdlDisplay::FormClosed(HWND form) {
    if (const FormWindow* w = WindowOf(form); w && m_onClosing) m_onClosing(form, w->NativeId());
    std::erase_if(m_windows, [&](const auto& w) { return w->Form() == form; });
    std::erase_if(m_pending, [&](const window::InputEvent& e) { return e.form == form; });
}

void SdlDisplay::Present(HWND form, const gdi::Surface& pixels, const CRect& area) {
    FormWindow* w = WindowOf(form);
    if (!w) return;
    w->Present(pixels, area);
    if (m_onPresented) m_onPresented(form);
}

void SdlDisplay::ShowCursor(HCURSOR cursor) { m_cursors->Show(cursor); }

std::uint64_t SdlDisplay::NativeWindow(HWND form) const {
    const FormWindow* w = WindowOf(form);
    return w ? w->NativeId() : 0;
}

FormWindow* SdlDisplay::WindowOf(HWND form) const {
    const auto it =
        std::find_if(m_windows.begin(), m_windows.end(), [&](const auto& w) { return w->Form() == form; });
    return it == m_windows.end() ? nullptr : it->get();
}

HWND SdlDisplay::FormOf(std::uint32_t windowId) const {
    const auto it =
        std::find_if(m_windows.begin(), m_windows.end(), [&](const auto& w) { return w->Id() == windowId; });
    return it == m_windows.end() ? nullptr : (*it)->Form();
}

}  // namespace duvo::sdl
