// A window that drags a rectangle tracker as a control does: the first
// pointer move with only the left button held over the tracker runs Track
// from that point. It paints a pattern, so that an outline left on it shows,
// and logs the releases and presses that reach it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/gdi/CDC.h"
#include "platform/window/CPaintDC.h"
#include "platform/window/CRectTracker.h"
#include "platform/window/CWnd.h"

namespace duvo::window::test {

// The pattern the window paints: a colour for each pixel, none white or
// black, so that an inverted pixel differs from every painted one.
inline COLORREF PatternAt(int x, int y) { return RGB(40 + (x * 7) % 150, 60 + (y * 5) % 120, 90); }

class TrackerWindow : public CWnd {
public:
    TrackerWindow(CRectTracker& tracker, std::vector<std::string>& log) : m_tracker(tracker), m_log(log) {}

    BOOL CreateChild(CWnd* parent, const CRect& rect) {
        return Create("tracker", WS_CHILD | WS_VISIBLE, rect, parent, 0);
    }

    bool allowInvert = false;
    // Run by OnTimer.
    std::function<void()> onTimer;
    // The results of the drags, in order.
    std::vector<BOOL> results;

protected:
    void OnPaint() override {
        CPaintDC dc(this);
        const CRect& r = dc.m_ps.rcPaint;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) dc.SetPixel(x, y, PatternAt(x, y));
    }
    void OnMouseMove(UINT nFlags, CPoint point) override {
        if (nFlags == MK_LBUTTON && m_tracker.HitTest(point) != CRectTracker::hitNothing)
            results.push_back(m_tracker.Track(this, point, allowInvert ? TRUE : FALSE, nullptr));
    }
    void OnLButtonUp(UINT, CPoint p) override { Log("LUp", p); }
    void OnLButtonDown(UINT, CPoint p) override { Log("LDown", p); }
    void OnRButtonDown(UINT, CPoint p) override { Log("RDown", p); }
    void OnTimer(UINT_PTR) override {
        if (onTimer) onTimer();
    }
    void OnKeyDown(UINT nChar, UINT, UINT) override { m_log.push_back("KeyDown " + std::to_string(nChar)); }

private:
    void Log(const char* what, CPoint p) {
        m_log.push_back(std::string(what) + " " + std::to_string(p.x) + "," + std::to_string(p.y));
    }

    CRectTracker& m_tracker;
    std::vector<std::string>& m_log;
};

}  // namespace duvo::window::test
