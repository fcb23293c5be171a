// A control on a form for the paint tests: a headless window system, a form,
// and a CDUVOCtrl whose window covers (x, y, x + cx, y + cy) of it, filled
// with plain items (one row each, without group bands).
#pragma once

#include <memory>

#include "model/DUVOCtrl.h"
#include "platform/gdi/Recorder.h"
#include "platform/window/Form.h"
#include "platform/window/HeadlessDisplay.h"
#include "platform/window/WindowSystem.h"

namespace duvo::paint::test {

struct Planning {
    explicit Planning(CSize size = CSize(600, 400), int rows = 0) : form(system, size.cx + 50, size.cy + 50) {
        ctrl.iniAfficheGroupe = FALSE;
        AddRows(rows);
        ctrl.CreateControlWindow(&form, CRect(CPoint(0, 0), size));
    }
    void AddRows(int rows) {
        for (int i = 0; i < rows; ++i) ctrl.AddItem(i + 1, "item", "", RGB(255, 255, 255), 0, 0, 0);
    }
    // One paint of the window, as the container runs it.
    void Paint() {
        ctrl.InvalidateControl();
        form.PaintNow();
    }
    // Records every drawing of the control's window (and of the bands'
    // off-screen contexts) from now on.
    std::shared_ptr<duvo::gdi::Recorder> Record() {
        auto recorder = std::make_shared<duvo::gdi::Recorder>();
        ctrl.SetRecorder(recorder);
        return recorder;
    }
    // The scroll bar's window in the control's client coordinates.
    CRect ScrollBarRect() const {
        CRect bar, control;
        ctrl.m_scrollBar.GetWindowRect(&bar);
        ctrl.GetWindowRect(&control);
        bar.OffsetRect(-control.left, -control.top);
        return bar;
    }

    duvo::window::HeadlessDisplay display;
    duvo::window::WindowSystem system{display};
    duvo::window::Form form;
    CDUVOCtrl ctrl;
};

}  // namespace duvo::paint::test
