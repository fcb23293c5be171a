// Test windows for the window system: a window that logs the messages it
// receives (by name, into a log shared by several windows) and may fill its
// client area when painted; and a desk with a headless display, a window
// system and a small white form.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/gdi/CDC.h"
#include "platform/window/CPaintDC.h"
#include "platform/window/CWnd.h"
#include "platform/window/Form.h"
#include "platform/window/HeadlessDisplay.h"
#include "platform/window/WindowSystem.h"

namespace duvo::window::test {

struct Logged {
    std::string window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
};

class Probe : public CWnd {
public:
    Probe(std::string name, std::vector<Logged>& log) : m_name(std::move(name)), m_log(log) {}

    // Creates a child of parent; rect in the parent's client coordinates.
    BOOL CreateChild(CWnd* parent, const CRect& rect, DWORD style = WS_CHILD | WS_VISIBLE, UINT id = 0) {
        return Create(m_name.c_str(), style, rect, parent, id);
    }

    // The colour the window paints its update in (none: OnPaint's default).
    std::optional<COLORREF> paint;
    // OnEraseBkgnd's answer (none: the default erase).
    std::optional<BOOL> erase;
    // OnCreate's answer.
    int create = 0;
    // The update rectangles of the paints, in order.
    std::vector<CRect> painted;
    std::vector<BOOL> paintErase;  // fErase after BeginPaint, per paint
    // Called with every message before it is handled.
    std::function<void(UINT)> onMessage;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        const MSG* current = GetCurrentMessage();
        m_log.push_back({m_name, message, wParam, lParam, current ? current->time : 0});
        if (onMessage) onMessage(message);
        return CWnd::WindowProc(message, wParam, lParam);
    }
    int OnCreate(LPCREATESTRUCT cs) override { return create == 0 ? CWnd::OnCreate(cs) : create; }
    void OnPaint() override {
        CPaintDC dc(this);
        painted.push_back(dc.m_ps.rcPaint);
        paintErase.push_back(dc.m_ps.fErase);
        if (paint) dc.FillSolidRect(&dc.m_ps.rcPaint, *paint);
    }
    BOOL OnEraseBkgnd(CDC* pDC) override { return erase ? *erase : CWnd::OnEraseBkgnd(pDC); }

private:
    std::string m_name;
    std::vector<Logged>& m_log;
};

// The names of the logged messages of one kind, in order.
inline std::vector<std::string> Who(const std::vector<Logged>& log, UINT message) {
    std::vector<std::string> names;
    for (const Logged& l : log)
        if (l.message == message) names.push_back(l.window);
    return names;
}

struct Desk {
    HeadlessDisplay display;
    WindowSystem system{display};
    Form form{system, 40, 30};
};

}  // namespace duvo::window::test
