// A chart to print: a control on a headless form of 600 x 400 pixels with
// the planning of a fortnight in May 2005 (two groups, items, bars with
// labels, the weekends, Ascension and 8 May shaded), painted once in its
// window as a host shows it before printing.
//
// With the default properties a print lays it out in day columns of 20
// printer units from x = 100 and rows of 20 from y = 51.
#pragma once

#include "model/DUVOCtrl.h"
#include "platform/window/Form.h"
#include "platform/window/HeadlessDisplay.h"
#include "platform/window/WindowSystem.h"

namespace print_test {

struct Chart {
    // items: how many items under the second group (at least 2); days: the
    // day columns.
    explicit Chart(int items = 4, int days = 21);
    // Repaints the window whole and lets everything queued happen.
    void Paint();

    duvo::window::HeadlessDisplay display;
    duvo::window::WindowSystem system{display};
    duvo::window::Form form{system, 600, 400};
    CDUVOCtrl ctrl;
};

}  // namespace print_test
