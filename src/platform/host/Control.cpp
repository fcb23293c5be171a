/*
 * Passes the public calls on a control to the HostedControl it owns, which does the work. Input
 * calls first pack their arguments into one window::InputEvent and hand it to Input; the others
 * forward what they were given nearly unchanged.
 */
#include "Control.h"

#include "Host.h"
#include "platform/host/HostWindows.h"
#include "platform/host/HostedControl.h"

namespace duvo::host {
namespace {

// Fills what all input kinds share. The button, wheel and key fields keep their defaults until the
// caller sets the one its kind needs.
window::InputEvent Event(window::InputEvent::Kind kind, int x, int y, Keys keys) {
    window::InputEvent event;
    event.kind = kind;
    event.point = CPoint(x, y);
    event.shift = keys.shift;
    event.control = keys.control;
    event.alt = keys.alt;
    return event;
}

// Left leaves the switch and shares the final return, which also covers a value outside the
// enumeration.
window::InputEvent::Button Of(Button button) {
    switch (button) {
        case Button::Right:
            return window::InputEvent::Button::Right;
        case Button::Middle:
            return window::InputEvent::Button::Middle;
        case Button::Left:
            break;
    }
    return window::InputEvent::Button::Left;
}

}  // namespace

using Kind = window::InputEvent::Kind;

Control::Control(Host& host, std::string_view progID, int width, int height) {
    // The thread check comes first, before a control is made on the host's windows.
    host.m_windows->CheckThread();
    m_control = std::make_unique<HostedControl>(*host.m_windows, progID, width, height);
}

// Defined here because the header only declares HostedControl, and unique_ptr needs the complete
// type to delete it.
Control::~Control() = default;

int Control::Width() const { return m_control->Width(); }
int Control::Height() const { return m_control->Height(); }
void Control::Resize(int width, int height) { m_control->Resize(width, height); }

void Control::PointerMove(int x, int y, Keys keys) { m_control->Input(Event(Kind::PointerMove, x, y, keys)); }

void Control::ButtonDown(int x, int y, Button button, Keys keys) {
    window::InputEvent event = Event(Kind::ButtonDown, x, y, keys);
    event.button = Of(button);
    m_control->Input(event);
}

void Control::ButtonUp(int x, int y, Button button, Keys keys) {
    window::InputEvent event = Event(Kind::ButtonUp, x, y, keys);
    event.button = Of(button);
    m_control->Input(event);
}

void Control::Wheel(int x, int y, int notches, Keys keys) {
    window::InputEvent event = Event(Kind::Wheel, x, y, keys);
    event.wheel = notches;
    m_control->Input(event);
}

void Control::KeyDown(unsigned virtualKey, Keys keys) {
    // A key has no position of its own, so the event carries the point (0, 0).
    window::InputEvent event = Event(Kind::KeyDown, 0, 0, keys);
    event.key = virtualKey;
    m_control->Input(event);
}

void Control::KeyUp(unsigned virtualKey, Keys keys) {
    window::InputEvent event = Event(Kind::KeyUp, 0, 0, keys);
    event.key = virtualKey;
    m_control->Input(event);
}

void Control::PointerLeave() { m_control->Input(Event(Kind::PointerLeave, 0, 0, {})); }

void Control::OnInvalidate(std::function<void(const Rect&)> handler) {
    m_control->OnInvalidate(std::move(handler));
}
// A null clip stands for no clip beyond the buffer itself.
void Control::Paint(const PixelBuffer& buffer) { m_control->Paint(buffer, nullptr); }
void Control::Paint(const PixelBuffer& buffer, const Rect& clip) { m_control->Paint(buffer, &clip); }
void Control::WritePdf(const std::string& path) { m_control->WritePdf(path); }

Value Control::Get(std::string_view property) { return m_control->Get(property); }
void Control::Put(std::string_view property, const Value& value) { m_control->Put(property, value); }
Value Control::Invoke(std::string_view method, std::vector<Value>& args) {
    return m_control->Invoke(method, args);
}

Value Control::Invoke(std::string_view method, const std::vector<Value>& args) {
    // The call writes new values of by-reference parameters into its vector, so it gets a copy:
    // the caller's args stay as they were and those values are dropped. Use the non-const overload
    // to receive them.
    std::vector<Value> copy = args;
    return m_control->Invoke(method, copy);
}

void Control::OnValues(std::string_view event, std::function<void(const std::vector<Value>&)> handler) {
    m_control->OnValues(event, std::move(handler));
}

}  // namespace duvo::host
