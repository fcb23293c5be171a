// The headless container: the container's form (container/FormContainer.h)
// on the headless display, with the hands that script input on it.
//
// Input is a script (InputInjector): actions and waits are scripted at the
// script's time and reach the control only when the queue runs (Run), all in
// order, through the window system's loop, so that a drag started by a press
// sees the moves and the release that follow it. Everything that paints or
// reads the form runs the queue first, and the clock (Now) ends at the end of
// the last wait.
#pragma once

#include "container/FormContainer.h"
#include "platform/window/HeadlessDisplay.h"
#include "platform/window/InputInjector.h"
#include "platform/window/WindowSystem.h"

namespace duvo::run {

// The display and window system, made before the form that stands on them.
struct HeadlessScreen {
    window::HeadlessDisplay display;
    window::WindowSystem system{display};
};

class HeadlessContainer : private HeadlessScreen, public container::FormContainer {
public:
    // A form of width x height pixels with a new control of the class
    // registered for the control's ProgID.
    HeadlessContainer(int width, int height) : FormContainer(system, width, height) {}
    // The same with the control's class given (FormContainer.h).
    HeadlessContainer(int width, int height, const CLSID& clsid)
        : FormContainer(system, width, height, clsid) {}

    // The hands that script input on the form (form coordinates, which are
    // the control's: it covers the form from (0, 0)).
    window::InputInjector& Hands() { return m_hands; }
    // The display the form and the dialogs the control opens are on.
    window::HeadlessDisplay& Display() { return display; }

private:
    window::InputInjector m_hands{display, Form()};
};

}  // namespace duvo::run
