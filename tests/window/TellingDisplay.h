// A headless display that writes down what the window system tells it, one
// line each ("opened", "changed 0,0 40x30 shown", "closed", "invalidated",
// "present 0,0,40,30", "cursor IDC_ARROW"), and whose waits can bring a
// user's late actions: each WaitForInput runs the next of lateActions (which
// scripts more input) and reports input, until none is left.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/gdi/Surface.h"
#include "platform/window/HeadlessDisplay.h"
#include "platform/window/WindowNode.h"

namespace duvo::window::test {

class TellingDisplay : public HeadlessDisplay {
public:
    std::vector<std::string> told;
    std::deque<std::function<void()>> lateActions;
    // Whether invalidations are written down (they come with every paint
    // request, so most tests leave them out).
    bool tellInvalidations = false;

    void FormOpened(HWND) override { told.push_back("opened"); }
    void FormChanged(HWND form) override {
        const CRect& r = form->rect;
        told.push_back("changed " + std::to_string(r.left) + "," + std::to_string(r.top) + " " +
                       std::to_string(r.Width()) + "x" + std::to_string(r.Height()) +
                       (form->IsVisible() ? " shown" : " hidden"));
    }
    void FormClosed(HWND) override { told.push_back("closed"); }
    void Invalidated(HWND) override {
        if (tellInvalidations) told.push_back("invalidated");
    }
    void Present(HWND, const gdi::Surface& pixels, const CRect& area) override {
        told.push_back("present " + std::to_string(area.left) + "," + std::to_string(area.top) + "," +
                       std::to_string(area.right) + "," + std::to_string(area.bottom));
        presentedPixels = pixels;
    }
    void ShowCursor(HCURSOR cursor) override {
        told.push_back(std::string("cursor ") + (cursor ? std::string(cursor->Name()) : "none"));
    }
    bool WaitForInput(std::optional<std::uint64_t>) override {
        if (lateActions.empty()) return false;
        std::function<void()> action = std::move(lateActions.front());
        lateActions.pop_front();
        action();
        return true;
    }

    // A copy of the raster as the last presentation found it.
    gdi::Surface presentedPixels;
};

}  // namespace duvo::window::test
