// A control on a form of the given size, for the paint benchmarks: a paint
// invalidates the whole control and runs one paint pass over the form.
#pragma once

#include <memory>

#include "model/DUVOCtrl.h"
#include "platform/window/Form.h"
#include "platform/window/HeadlessDisplay.h"
#include "platform/window/WindowSystem.h"

struct Chart {
    duvo::window::HeadlessDisplay display;
    duvo::window::WindowSystem system{display};
    std::unique_ptr<duvo::window::Form> form;
    std::unique_ptr<CDUVOCtrl> ctrl;

    Chart(int cx, int cy) {
        form = std::make_unique<duvo::window::Form>(system, cx, cy);
        ctrl = std::make_unique<CDUVOCtrl>();
        ctrl->CreateControlWindow(form.get(), CRect(0, 0, cx, cy));
    }
    ~Chart() {
        ctrl.reset();
        form.reset();
    }
    void Paint() {
        ctrl->InvalidateControl();
        form->PaintNow();
    }
};
