// The plannings the benchmarks work on, and a control on a headless form.
//
//   FillDefault  12 items and 30 bars, for a 600 x 400 control
//   FillLarge    62 days, 300 items in 20 groups, 20 000 bars (range and
//                day bars) of which about 2 000 fall in the displayed days,
//                for a 1920 x 1080 control
#pragma once

#include <memory>

#include "model/DUVOCtrl.h"
#include "platform/window/Form.h"
#include "platform/window/HeadlessDisplay.h"
#include "platform/window/WindowSystem.h"

namespace bench {

// The day dayOffset days after Sunday 20 February 2005, "%Y%m%d".
CString DateText(int dayOffset);

// A control on a form of the given size; Paint repaints it whole.
struct Chart {
    duvo::window::HeadlessDisplay display;
    duvo::window::WindowSystem system{display};
    std::unique_ptr<duvo::window::Form> form;
    std::unique_ptr<CDUVOCtrl> ctrl;

    Chart(int cx, int cy);
    ~Chart();
    void Paint();
};

void FillDefault(CDUVOCtrl& c);

// The 300 items in 20 groups of the large planning, and its 62 days.
void FillLargeItems(CDUVOCtrl& c);
// FillLargeItems, then its 20 000 bars.
void FillLarge(CDUVOCtrl& c);

}  // namespace bench
