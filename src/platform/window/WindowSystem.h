// The message loop of the user-interface thread: the queue of posted
// messages, the delivery of input to the windows, and the paints.
//
// One pump takes, in this order: the oldest posted message; else the next
// input the display has due; else one paint pass over the first form with a
// window waiting to be painted. RunUntilIdle pumps until nothing is left and
// never waits; a modal loop pumps the same way, one message at a time.
//
// Input. A pointer action goes to the topmost visible window under the
// pointer as WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_RBUTTONDOWN or
// WM_RBUTTONUP, in that window's client coordinates, with the MK_ flags of
// the buttons held after the action and the modifier keys. A key goes to the
// focus window when it is on that form, else to the form, as WM_KEYDOWN or
// WM_KEYUP with the virtual key and a repeat count of 1. Messages for windows
// that are gone are dropped.
//
// A paint pass goes through the form's windows in painting order (parents
// before children, bottom to top) and sends WM_PAINT to each one waiting for a
// paint. Before each, the windows above its update area are invalidated
// there, so that they are painted again after it in the same pass. A window
// whose handler left its update in place is validated, so that no paint is
// asked for twice.
//
// The system must outlive its windows and its display must outlive it.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "platform/window/Display.h"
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

    // Queues a message for hwnd; FALSE when hwnd is not a live window.
    BOOL Post(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    // Dispatches one message (see above); FALSE when nothing was pending.
    BOOL PumpOne();
    void RunUntilIdle();

    // Paints, in painting order, the windows of from's form that wait for
    // a paint, starting at from (windows before it wait for the next pass).
    void PaintPass(WindowNode& from);
    // Whether a window of the form waits for a paint.
    static bool WaitsForPaint(WindowNode& form);

    // ---- for the window layer
    // A new form and its node, owned by the system until destroyed.
    WindowNode* AddForm(CWnd* wnd, const RECT& rect, DWORD style);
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

    void Deliver(const InputEvent& event);
    void PaintOne(WindowNode& node);

    Display& m_display;
    std::deque<Posted> m_posted;
    std::vector<std::unique_ptr<WindowNode>> m_forms;
    WPARAM m_buttons = 0;  // MK_LBUTTON and MK_RBUTTON held
    POINT m_pointer{};     // the pointer's last position, screen coordinates
};

}  // namespace duvo::window
