// Test windows for input: a window whose every input handler writes a line
// ("LDown 1 3,4") into a log shared by several windows, then runs the
// framework's default; and a desk with a headless display, a window system,
// a form and a pair of hands on a window.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/window/CScrollBar.h"
#include "platform/window/CWnd.h"
#include "platform/window/Form.h"
#include "platform/window/HeadlessDisplay.h"
#include "platform/window/InputInjector.h"
#include "platform/window/WindowSystem.h"

namespace duvo::window::test {

// The log is held by reference and must outlive the probe. Several probes can write to one log,
// and the order of its lines is then the order in which their handlers ran.
class HandProbe : public CWnd {
public:
    HandProbe(std::string name, std::vector<std::string>& log) : m_name(std::move(name)), m_log(log) {}

    // Gives the probe's name to the window as its text as well, and 0 as its ID.
    BOOL CreateChild(CWnd* parent, const CRect& rect, DWORD style = WS_CHILD | WS_VISIBLE) {
        return Create(m_name.c_str(), style, rect, parent, 0);
    }

    // OnSetCursor's answer; none: the default.
    std::optional<BOOL> setCursor;
    // Run inside OnLButtonDown, after logging.
    std::function<void()> onLeftDown;
    // Run inside OnVScroll and OnHScroll, after logging.
    std::function<void(UINT code, UINT pos, CScrollBar* bar)> onScroll;

protected:
    void OnMouseMove(UINT f, CPoint p) override { Log("Move", f, p); }
    void OnLButtonDown(UINT f, CPoint p) override {
        Log("LDown", f, p);
        // Log has already run the framework's default when this is called. A callback that
        // captures the mouse, destroys the window or runs a modal loop therefore acts after the
        // default handling, not before it.
        if (onLeftDown) onLeftDown();
    }
    void OnLButtonUp(UINT f, CPoint p) override { Log("LUp", f, p); }
    void OnLButtonDblClk(UINT f, CPoint p) override { Log("LDbl", f, p); }
    void OnRButtonDown(UINT f, CPoint p) override { Log("RDown", f, p); }
    void OnRButtonUp(UINT f, CPoint p) override { Log("RUp", f, p); }
    void OnMButtonDown(UINT f, CPoint p) override { Log("MDown", f, p); }
    void OnMButtonUp(UINT f, CPoint p) override { Log("MUp", f, p); }
    // Writes the window asked about, the hit-test code and the mouse message: a move over the
    // client area of w gives "w SetCursor w 1 512". A set answer replaces the framework's default,
    // which is then not called.
    BOOL OnSetCursor(CWnd* pWnd, UINT hit, UINT message) override {
        const CWnd* under = pWnd;
        m_log.push_back(m_name + " SetCursor " + NameOf(under) + " " + std::to_string(hit) + " " +
                        std::to_string(message));
        return setCursor ? *setCursor : CWnd::OnSetCursor(pWnd, hit, message);
    }
    void OnKeyDown(UINT c, UINT n, UINT f) override { LogKey("KeyDown", c, n, f); }
    void OnKeyUp(UINT c, UINT n, UINT f) override { LogKey("KeyUp", c, n, f); }
    void OnVScroll(UINT code, UINT pos, CScrollBar* bar) override { LogScroll("VScroll", code, pos, bar); }
    void OnHScroll(UINT code, UINT pos, CScrollBar* bar) override { LogScroll("HScroll", code, pos, bar); }
    // Logs the timer's ID and, unlike the mouse and key handlers, does not go on to the default.
    void OnTimer(UINT_PTR id) override { m_log.push_back(m_name + " Timer " + std::to_string(id)); }
    void OnCaptureChanged(CWnd* pWnd) override {
        m_log.push_back(m_name + " CaptureChanged " + NameOf(pWnd));
        CWnd::OnCaptureChanged(pWnd);
    }

private:
    // The cast gives null both for a null pointer and for a window that is no probe; the second
    // test tells them apart as "none" and "other". A probe that is itself named "other" reads the
    // same as a foreign window.
    static std::string NameOf(const CWnd* w) {
        const auto* probe = dynamic_cast<const HandProbe*>(w);
        return probe ? probe->m_name : (w ? "other" : "none");
    }
    void Log(const char* what, UINT flags, CPoint p) {
        m_log.push_back(m_name + " " + what + " " + std::to_string(flags) + " " + std::to_string(p.x) + "," +
                        std::to_string(p.y));
        Default();
    }
    // The bar's pointer is not written, but a null one adds an ending to the line, so a test can
    // tell a scroll sent by a bar from one sent without.
    void LogScroll(const char* what, UINT code, UINT pos, CScrollBar* bar) {
        m_log.push_back(m_name + " " + what + " " + std::to_string(code) + " " + std::to_string(pos) +
                        (bar ? "" : " without its bar"));
        // Here the callback comes before the default, the other way round from a left press.
        if (onScroll) onScroll(code, pos, bar);
        Default();
    }
    void LogKey(const char* what, UINT c, UINT n, UINT f) {
        m_log.push_back(m_name + " " + what + " " + std::to_string(c) + " " + std::to_string(n) + " " +
                        std::to_string(f));
        Default();
    }

    std::string m_name;
    std::vector<std::string>& m_log;
};

// The lines of log that do not start with prefix's window and " SetCursor".
inline std::vector<std::string> WithoutCursorRequests(const std::vector<std::string>& log) {
    std::vector<std::string> out;
    for (const std::string& line : log)
        if (line.find(" SetCursor ") == std::string::npos) out.push_back(line);
    return out;
}

struct Desk {
    // Members are built in the order of their declaration, so the display and the system exist
    // before the form that needs the system, and the hands come last. Destruction runs in reverse,
    // which takes the form away before its system and display.
    explicit Desk(int cx = 100, int cy = 80) : form(system, cx, cy) {}
    HeadlessDisplay display;
    WindowSystem system{display};
    Form form;
    InputInjector formHands{display, form};
};

}  // namespace duvo::window::test
