// The message loop of the user-interface thread: the queue of posted
// messages, the delivery of input to the windows, and the paints.
//
// One pump takes, in this order: the oldest posted message; else a timer
// that is due; else the next input the display has due; else one paint pass
// over the first form with a window waiting to be painted; and with nothing
// left, it presents to the display what each form drew since it last did
// (MessageLoop.cpp tells the turns). RunUntilIdle pumps until nothing is
// left and never waits; a modal loop pumps the same way, one message at a
// time, and waits on the display (up to the next timer) when idle.
//
// Input. A pointer action goes to the window holding the capture, else to
// the topmost visible window under the pointer, as a pointer message in that
// window's client coordinates, after a WM_SETCURSOR; a notch of the wheel
// becomes three line scrolls of that window; a key goes to the focus window
// when it is on that form, else to the form; a resize, a close and the
// keyboard's coming and going act on the form (InputDelivery.cpp tells the
// whole of it). Messages for windows that are gone are dropped.
//
// A paint pass goes through the form's windows in painting order (parents
// before children, bottom to top) and sends WM_PAINT to each one waiting for a
// paint. Before each, the windows above its update area are invalidated
// there, so that they are painted again after it in the same pass. A window
// whose handler left its update in place is validated, so that no paint is
// asked for twice.
//
// The system must outlive its windows and its display must outlive it. The
// system made last on a thread is that thread's (ForThread), for the calls
// that name no window (GetCapture, SetCursor, GetKeyState, GetCursorPos).
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/base/CString.h"
#include "platform/window/Display.h"
#include "platform/window/InputState.h"
#include "platform/window/ModalLoop.h"
#include "platform/window/WindowTypes.h"

class CWnd;

namespace duvo::window {

class WindowNode;

class WindowSystem {
public:
    explicit WindowSystem(Display& display);
    WindowSystem(const WindowSystem&) = delete;
    WindowSystem& operator=(const WindowSystem&) = delete;
    ~WindowSystem();

    Display& GetDisplay() const { return m_display; }
    // The display's clock, in milliseconds.
    std::uint64_t Now() const { return m_display.Now(); }
    // Called with each form after it is presented to the display, whatever
    // the display: a paint has reached the form's raster (null removes it).
    void OnPresented(std::function<void(HWND form)> listener) { m_onPresented = std::move(listener); }

    // Queues a message for hwnd; FALSE when hwnd is not a live window.
    BOOL Post(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    // Dispatches one message (see above); FALSE when nothing was pending.
    BOOL PumpOne();
    void RunUntilIdle();
    // Runs a nested loop that pumps as PumpOne does, showing loop each
    // message before it is dispatched, until loop ends it or stops wanting
    // to go on (Ended), or until no input can come any more (Cancelled:
    // with the headless display, when the script is over).
    ModalEnd RunModalLoop(ModalLoop& loop);

    // ---- input
    // The system made last on this thread and still alive, or null. The
    // systems of one thread go in the reverse order of their making.
    static WindowSystem* ForThread();
    InputState& Input() { return m_input; }
    const InputState& Input() const { return m_input; }
    // The pointer's last position, screen coordinates.
    POINT PointerPosition() const { return m_pointer; }
    // Starts (or restarts) timer id of hwnd: WM_TIMER every interval
    // milliseconds of the display's clock (0 counts as 1). FALSE when hwnd
    // is not a live window.
    BOOL SetTimer(HWND hwnd, UINT_PTR id, UINT interval);
    BOOL KillTimer(HWND hwnd, UINT_PTR id);
    // The clock's time of the next WM_TIMER, or nothing when no timer will
    // fire: a loop that waits for input waits no longer.
    std::optional<std::uint64_t> NextTimerDue() const;

    // Paints, in painting order, the windows of from's form that wait for
    // a paint, starting at from (windows before it wait for the next pass).
    void PaintPass(WindowNode& from);
    // Whether a window of the form waits for a paint.
    static bool WaitsForPaint(WindowNode& form);

    // ---- for the window layer
    // A new form and its node, owned by the system until destroyed.
    WindowNode* AddForm(CWnd* wnd, const RECT& rect, DWORD style, const CString& name);
    // Frees the node (a form's or a child's) after WM_DESTROY reached it and
    // every window below it.
    void Destroy(WindowNode* node);
    // Drops what is queued for a window that goes, and its focus.
    void Forget(HWND hwnd);
    // Calls hwnd's WindowProc with message as the current message; 0 when
    // hwnd is gone or has no CWnd.
    LRESULT Dispatch(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    // The message of the innermost Dispatch of this thread, or null.
    static const MSG* CurrentMessage();
    // The focus window of this thread (null when none or gone).
    static HWND Focus();
    static void SetFocus(HWND hwnd);

private:
    struct Posted {
        HWND hwnd;
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };

    // One step of the loop: a message (shown to loop first when there is
    // one), else a paint pass. Idle when there was nothing to do.
    enum class Step { Idle, Done, LoopEnded };
    Step StepOnce(ModalLoop* loop);
    // The next message: a posted one, a timer that is due, or the next input
    // translated; Dropped for an input that makes no message.
    enum class Taken { None, Message, Dropped };
    Taken TakeMessage(MSG& msg);
    // A timer due by the clock, or before the display's next scheduled
    // input (the clock is then moved on to it).
    bool TakeTimer(MSG& msg);
    // The message an input makes, after what the system does for it (the
    // capture, double clicks, WM_SETCURSOR, the keys held); FALSE when it
    // makes none.
    bool TranslateInput(const InputEvent& event, MSG& msg);
    // The line scrolls a turn of the wheel on form makes, posted.
    void PostWheel(WindowNode& form, const InputEvent& event);
    // The form's window lost the keyboard: nothing stays held.
    void LoseKeyboard(WindowNode& form);
    void PaintOne(WindowNode& node);
    // Presents to the display what each form drew since its last
    // presentation.
    void PresentDrawn();

    Display& m_display;
    std::deque<Posted> m_posted;
    std::vector<std::unique_ptr<WindowNode>> m_forms;
    WPARAM m_buttons = 0;  // MK_LBUTTON and MK_RBUTTON held
    POINT m_pointer{};     // the pointer's last position, screen coordinates
    InputState m_input;
    WindowSystem* m_outer = nullptr;  // the thread's system before this one
    std::function<void(HWND)> m_onPresented;
};

}  // namespace duvo::window
