/*
 * Owns a thread's forms and posted messages, calls window procedures, and runs paints and
 * presentation. Post only queues, while Dispatch calls the window at once; PaintPass sends
 * WM_PAINT through Dispatch, and PresentDrawn hands the drawn areas to the display. The current
 * message, the focus and the current system are thread-local, so systems nested on one thread
 * share them. Handlers may destroy windows, so handles are checked with IsLive before they are
 * used again.
 */
#include "platform/window/WindowSystem.h"

#include <algorithm>

#include "platform/window/CWnd.h"
#include "platform/window/WindowNode.h"

namespace duvo::window {

namespace {

// The user-interface thread's state.
thread_local const MSG* t_current = nullptr;
thread_local HWND t_focus = nullptr;

thread_local WindowSystem* t_system = nullptr;

}  // namespace

WindowSystem::WindowSystem(Display& display) : m_display(display), m_outer(t_system) { t_system = this; }

WindowSystem::~WindowSystem() {
    // Forms still open: their CWnds let go of them.
    while (!m_forms.empty()) Destroy(m_forms.back().get());
    // Hands the thread back to the system that was current when this one was made.
    if (t_system == this) t_system = m_outer;
}

WindowSystem* WindowSystem::ForThread() { return t_system; }

BOOL WindowSystem::Post(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!WindowNode::IsLive(hwnd)) return FALSE;
    m_posted.push_back({hwnd, message, wParam, lParam});
    return TRUE;
}

bool WindowSystem::WaitsForPaint(WindowNode& form) {
    for (WindowNode* node : form.FormInPaintOrder())
        if (node->IsVisible() && !node->update.IsRectEmpty()) return true;
    return false;
}

void WindowSystem::PaintPass(WindowNode& from) {
    // Handles, not pointers: a handler may destroy windows of the pass.
    const std::vector<WindowNode*> order = from.FormInPaintOrder();
    // The order is fixed before any handler runs, so a window created during the pass waits for a
    // later one.
    for (auto it = std::find(order.begin(), order.end(), &from); it != order.end(); ++it) {
        if (WindowNode::IsLive(*it)) PaintOne(**it);
    }
}

void WindowSystem::PaintOne(WindowNode& node) {
    if (!node.IsVisible() || node.update.IsRectEmpty()) return;
    CRect area = node.update;
    const CPoint o = node.FormOrigin();
    area.OffsetRect(o.x, o.y);
    // Must come before the dispatch: the windows above then hold an update when the pass reaches
    // them, and are drawn over this one again.
    node.InvalidateAbove(area);
    HWND h = &node;
    Dispatch(h, WM_PAINT, 0, 0);
    // The handler may have destroyed the window, so node must not be touched before this check.
    if (WindowNode::IsLive(h)) {
        h->update.SetRectEmpty();
        h->eraseUpdate = false;
    }
}

WindowNode* WindowSystem::AddForm(CWnd* wnd, const RECT& rect, DWORD style, const CString& name) {
    m_forms.push_back(std::make_unique<WindowNode>(*this, wnd, CRect(rect), style));
    WindowNode* form = m_forms.back().get();
    form->name = name;
    m_display.FormOpened(form);
    return form;
}

void WindowSystem::PresentDrawn() {
    // The listener may open or close forms, which would upset a loop over m_forms itself.
    std::vector<HWND> forms;
    for (const auto& form : m_forms) forms.push_back(form.get());
    for (HWND form : forms) {
        if (!WindowNode::IsLive(form)) continue;
        const CRect area = form->TakeDrawn();
        if (area.IsRectEmpty()) continue;
        m_display.Present(form, *form->surface, area);
        if (m_onPresented) m_onPresented(form);
    }
}

void WindowSystem::Destroy(WindowNode* node) {
    if (!WindowNode::IsLive(node)) return;
    if (WindowNode* parent = node->parent) {
        auto& siblings = parent->children;
        const auto it =
            std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == node; });
        if (it != siblings.end()) {
            // The node is moved out first and freed at the end of the block, so its destructor
            // runs with the list of siblings already in order.
            std::unique_ptr<WindowNode> gone = std::move(*it);
            siblings.erase(it);
        }
        return;
    }
    const auto it =
        std::find_if(m_forms.begin(), m_forms.end(), [&](const auto& f) { return f.get() == node; });
    if (it != m_forms.end()) {
        m_display.FormClosed(node);
        std::unique_ptr<WindowNode> gone = std::move(*it);
        m_forms.erase(it);
    }
}

// Called from the node's destructor while its parent links still hold, since Form walks them.
void WindowSystem::Forget(HWND hwnd) {
    std::erase_if(m_posted, [&](const Posted& p) { return p.hwnd == hwnd; });
    if (t_focus == hwnd) t_focus = nullptr;
    WindowNode& form = hwnd->Form();
    if (form.focus == hwnd) form.focus = nullptr;
    m_input.Forget(hwnd);
}

LRESULT WindowSystem::Dispatch(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!WindowNode::IsLive(hwnd) || !hwnd->wnd) return 0;
    MSG msg;
    msg.hwnd = hwnd;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    msg.time = static_cast<DWORD>(m_display.Now());
    msg.pt = m_pointer;
    // Dispatches nest when a handler sends another message, so the outer message is put back
    // afterwards. The window itself is not touched after WindowProc, which may have destroyed it.
    const MSG* outer = t_current;
    t_current = &msg;
    const LRESULT result = hwnd->wnd->WindowProc(message, wParam, lParam);
    t_current = outer;
    return result;
}

const MSG* WindowSystem::CurrentMessage() { return t_current; }

HWND WindowSystem::Focus() { return WindowNode::IsLive(t_focus) ? t_focus : nullptr; }

// Passing null clears the thread's focus but leaves each form's remembered focus window as it was.
void WindowSystem::SetFocus(HWND hwnd) {
    t_focus = hwnd;
    if (WindowNode::IsLive(hwnd)) hwnd->Form().focus = hwnd;
}

}  // namespace duvo::window
