// The C++ host API: an application that hosts controls itself (an editor,
// a service that renders charts, an adapter to a toolkit's windows) makes
// one Host, then its controls (Control.h) on it.
//
//     duvo::host::Host host;
//     duvo::host::Control chart(host, "DUVO.DUVOCtrl.1", 800, 500);
//     chart.Put("iniNbJours", 21);
//     chart.Call("AddItem", 10, "Jean Dupont", "", 0xFFFFFF);
//     chart.Paint(buffer);                     // into the application's pixels
//
// The Host is the window system of the process on a display of the host's
// own (window/HostDisplay.h). The application's loop hands its user's input
// to the controls, which queue it, and delivers it with Run (or with any
// other call but input, which delivers what was handed before it first);
// everything a call causes (the events, the control's paints) has happened
// when it returns.
//
// Threads. The runtime is used from one thread per process, the thread
// that made the Host, which is the apartment the control is registered for:
// a Host and its controls are called from that thread only (a call from
// another throws Error), and there is one Host at a time in a process. A service that renders from many
// threads renders from one of them, or from several processes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace duvo::host {

class HostWindows;

class Host {
public:
    // Throws Error when the process has a Host already.
    Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    // Its controls must be gone first.
    ~Host();

    // Delivers the input handed to every control, and everything it causes:
    // events, paints, then the controls' invalidation handlers.
    void Run();

    // While the control follows the pointer itself (a drag: it runs a loop of
    // its own from a press to the release) and has taken every input handed
    // to it, it asks handler to wait for the host's user, up to the time
    // until when given (the next timer), handing what comes to the controls
    // as usual; handler returns false when no input will come. Without a
    // handler, or once it returns false, the drag ends where the pointer is,
    // as when the application hands a whole gesture before calling Run.
    void OnWait(std::function<bool(std::optional<std::uint64_t> until)> handler);

    // The host's clock, in milliseconds from any start it likes, never going
    // back: a time before the last is taken as the last. The input handed
    // before is delivered first, at the time before; then the controls'
    // timers due by the new time fire.
    void SetTime(std::uint64_t ms);
    std::uint64_t Time() const;
    // The time of the next timer of a control, or nothing when none will
    // fire: the application calls SetTime then.
    std::optional<std::uint64_t> NextTimerDue() const;

private:
    friend class Control;

    std::unique_ptr<HostWindows> m_windows;
};

}  // namespace duvo::host
