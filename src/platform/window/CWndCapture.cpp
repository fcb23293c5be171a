// CWnd's pointer capture and timers, kept by the window's system.
#include "platform/window/CWnd.h"
#include "platform/window/WindowNode.h"
#include "platform/window/WindowSystem.h"

using duvo::window::WindowNode;
using duvo::window::WindowSystem;

CWnd* CWnd::SetCapture() {
    if (!WindowNode::IsLive(m_hWnd)) return nullptr;
    WindowSystem& system = m_hWnd->system;
    HWND held = system.Input().capture;
    // The new holder is stored before the message goes out, so a WM_CAPTURECHANGED handler already
    // finds this window in Input().capture.
    system.Input().capture = m_hWnd;
    if (!WindowNode::IsLive(held)) return nullptr;
    CWnd* before = held->wnd;
    // held->wnd is read before this because the handler may destroy held. Capturing again with the
    // window that already holds it sends nothing and returns that window.
    if (held != m_hWnd) system.Dispatch(held, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(m_hWnd));
    return before;
}

CWnd* CWnd::GetCapture() {
    WindowSystem* system = WindowSystem::ForThread();
    if (!system) return nullptr;
    HWND held = system->Input().capture;
    return WindowNode::IsLive(held) ? held->wnd : nullptr;
}

UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse) {
    if (!WindowNode::IsLive(m_hWnd)) return 0;
    // The caller's own id comes back on success, so a result of 0 reads as failure.
    return m_hWnd->system.SetTimer(m_hWnd, nIDEvent, nElapse) ? nIDEvent : 0;
}

BOOL CWnd::KillTimer(UINT_PTR nIDEvent) {
    return WindowNode::IsLive(m_hWnd) && m_hWnd->system.KillTimer(m_hWnd, nIDEvent);
}
