// What a Host is inside: the process's window system on a host display, and
// the forms of its controls, to which it hands what the display is told.
#pragma once

#include <map>
#include <thread>

#include "platform/window/HostDisplay.h"
#include "platform/window/WindowSystem.h"

namespace duvo::host {

class HostedControl;

class HostWindows {
public:
    // Throws Error when another exists.
    HostWindows();
    HostWindows(const HostWindows&) = delete;
    HostWindows& operator=(const HostWindows&) = delete;
    ~HostWindows();

    window::WindowSystem& System() { return m_system; }
    window::HostDisplay& Display() { return m_display; }

    // The control on form is told what is presented of form.
    void Add(HWND form, HostedControl* control) { m_controls[form] = control; }
    void Remove(HWND form) { m_controls.erase(form); }

    // Throws Error when called from another thread than the one that made
    // the Host.
    void CheckThread() const;

    // Runs every control's pending input and queue, and tells each host's
    // handler what it is to be told (HostedControl::Within).
    void RunAll();

    // Runs the queue until nothing is left, unless a window is handling a
    // message (the call comes from a handler of an event that input fired):
    // the loop that dispatched it runs the rest.
    void Run();

private:
    // The process's one Host, claimed before the window system is made.
    static bool Claim();

    bool m_claimed = Claim();
    std::thread::id m_thread = std::this_thread::get_id();
    window::HostDisplay m_display;
    window::WindowSystem m_system{m_display};
    std::map<HWND, HostedControl*> m_controls;
};

}  // namespace duvo::host
