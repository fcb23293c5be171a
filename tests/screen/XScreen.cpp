/*
 * Looks at the X server through a connection separate from the tested program's. Capture and
 * Pointer ask for the state at that moment, while pointer changes arrive as events: WatchPointer
 * has to come before a wait for them, and NextPointerChange then takes them from Xlib's queue.
 */
#include "screen/XScreen.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xfixes.h>
#include <poll.h>

#include <algorithm>

namespace duvo::test {

XScreen::XScreen(const std::string& display) : m_display(XOpenDisplay(display.c_str())) {
    int errors = 0;
    // Besides checking for the extension this fetches the event base NextPointerChange compares
    // with. Without it the connection is closed and nulled, so that Failed() is true and the
    // destructor does not close it again.
    if (m_display && !XFixesQueryExtension(m_display, &m_fixesEvents, &errors)) {
        XCloseDisplay(m_display);
        m_display = nullptr;
    }
}

XScreen::~XScreen() {
    if (m_display) XCloseDisplay(m_display);
}

gdi::Surface XScreen::Capture(std::uint64_t window) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(m_display, window, &attributes)) return {};
    XImage* image = XGetImage(m_display, window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (!image) return {};
    gdi::Surface pixels(attributes.width, attributes.height);
    for (int y = 0; y < attributes.height; ++y)
        for (int x = 0; x < attributes.width; ++x)
            pixels.row(y)[x] = static_cast<gdi::Pixel>(XGetPixel(image, x, y) & 0xFFFFFF);
    XDestroyImage(image);
    return pixels;
}

std::optional<XScreen::PointerImage> XScreen::Pointer() {
    XFixesCursorImage* cursor = XFixesGetCursorImage(m_display);
    if (!cursor) return std::nullopt;
    PointerImage image{cursor->width, cursor->height, cursor->xhot, cursor->yhot, {}};
    // Xlib hands the pixels over as longs.
    for (int i = 0; i < cursor->width * cursor->height; ++i)
        image.argb.push_back(static_cast<std::uint32_t>(cursor->pixels[i]));
    XFree(cursor);
    return image;
}

void XScreen::WatchPointer() {
    XFixesSelectCursorInput(m_display, DefaultRootWindow(m_display), XFixesDisplayCursorNotifyMask);
    // Waits until the server has handled the request, so a change made after this returns is not
    // missed.
    XSync(m_display, False);
}

bool XScreen::NextPointerChange(Clock::time_point deadline) {
    for (;;) {
        // Xlib may already have read events off the socket, and poll would not report those, so
        // the queue is emptied first.
        while (XPending(m_display)) {
            XEvent event;
            XNextEvent(m_display, &event);
            if (event.type == m_fixesEvents + XFixesCursorNotify) return true;
        }
        pollfd p{ConnectionNumber(m_display), POLLIN, 0};
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0 || ::poll(&p, 1, static_cast<int>(left)) <= 0) return false;
    }
}

void XScreen::AskToClose(std::uint64_t window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(m_display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(m_display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the server sends the event to the client that created the window.
    XSendEvent(m_display, window, False, NoEventMask, &event);
    XFlush(m_display);
}

}  // namespace duvo::test
