// The two gestures that move the rows of the large planning (Planning.h),
// each with the repaint it causes:
//
//   ScrollOneRow   a line down, then a line up, of the vertical scroll bar
//                  (its handler redraws the grid and the item column at
//                  once): the time is that of one of them
//   ToggleGroup    a double click on the band of the third group, which
//                  closes it, then another which opens it, each followed by
//                  the form's paint: the time is that of one of them
#include <benchmark/benchmark.h>

#include "Planning.h"

namespace {

void ScrollOneRow(benchmark::State& state) {
    bench::Chart chart(1920, 1080);
    CDUVOCtrl& c = *chart.ctrl;
    bench::FillLarge(c);
    chart.Paint();
    const auto scroll = [&](UINT code) {
        c.SendMessage(WM_VSCROLL, MAKELONG(static_cast<WORD>(code), 0),
                      reinterpret_cast<LPARAM>(c.m_scrollBar.GetSafeHwnd()));
    };
    for (auto _ : state) {
        scroll(SB_LINEDOWN);
        scroll(SB_LINEUP);
    }
}
BENCHMARK(ScrollOneRow)->Unit(benchmark::kMillisecond);

void ToggleGroup(benchmark::State& state) {
    bench::Chart chart(1920, 1080);
    CDUVOCtrl& c = *chart.ctrl;
    bench::FillLarge(c);
    chart.Paint();
    // The third group's band is display row 33 while every group is open.
    constexpr int kLigne = 33;
    const int y = c.iniHauteurEntete + (kLigne - 1) * c.iniHauteurItem + c.iniHauteurItem / 2;
    const LPARAM at = MAKELPARAM(10, y);
    for (auto _ : state) {
        for (int k = 0; k < 2; ++k) {
            c.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, at);
            chart.form->PaintNow();
        }
    }
}
BENCHMARK(ToggleGroup)->Unit(benchmark::kMillisecond);

}  // namespace
