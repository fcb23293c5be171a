// A form: the top-level window a container puts its controls on. It owns the
// raster that it and every window on it draw on, which the container reads
// (a PNG of it) and a screen's display shows in a window of its own, and it
// can record every drawing call made on it.
//
//     duvo::window::HeadlessDisplay display;
//     duvo::window::WindowSystem system(display);
//     duvo::window::Form form(system, 600, 400);
//     control.CreateControlWindow(&form, CRect(0, 0, 600, 400));
//     form.PaintNow();
//     form.WritePng("chart.png");
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/base/CPoint.h"
#include "platform/gdi/Surface.h"
#include "platform/window/CWnd.h"
#include "platform/window/WindowSystem.h"

namespace duvo::gdi {
class Recorder;
}

namespace duvo::window {

class Form : public CWnd {
public:
    // A visible form of cx x cy pixels at position on the screen, erased in
    // background at its first paint, whose window the user may resize. Sides
    // beyond the raster's limits (gdi/Surface.h) give a form without pixels.
    Form(WindowSystem& system, int cx, int cy, COLORREF background = RGB(255, 255, 255),
         CPoint position = CPoint(0, 0));

    WindowSystem& GetSystem() const { return m_system; }

    // The raster (empty once the form is destroyed). Resizing the form with
    // SetWindowPos makes a new one.
    const gdi::Surface& GetSurface() const;
    // FALSE (with the reason in *error) when the file cannot be written.
    bool WritePng(const std::string& path, std::string* error = nullptr) const;

    // Every later device context of every window on the form records into
    // recorder (null stops it), unless the window has a recorder of its own.
    void RecordEveryWindow(std::shared_ptr<gdi::Recorder> recorder);

    // One paint pass over the form: every window waiting for a paint is
    // painted, in painting order. A window invalidated during the pass at a
    // place already passed waits for the next pass.
    void PaintNow();

    // Called with the new client size whenever the form's size changes (the
    // user resized its window on the screen, or SetWindowPos): the container
    // lays out what covers the form again. The form itself is then painted
    // whole.
    void SetResizeHandler(std::function<void(CSize)> handler) { m_onResize = std::move(handler); }

protected:
    void OnSize(UINT nType, int cx, int cy) override;

private:
    WindowSystem& m_system;
    std::function<void(CSize)> m_onResize;
};

}  // namespace duvo::window
