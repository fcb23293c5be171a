// The two gestures that move the rows of the large planning (Planning.h),
// each with the repaint it causes:
//
//   ScrollOneRow   a line down, then a line up, of the vertical scroll bar
//                  (its handler redraws the grid and the item column at
//                  once): the time is that of one of them
//   ToggleGroup    a double click on the band of the third group, which
//                  closes it, then another which opens it, each followed by
//                  the form's paint (which keeps the rows above the group
//                  and draws the rows that change): the time is that of one
//                  of them
//
// ratio is the time of one gesture over that of a full paint of the same
// chart, the two in alternation.
#include <benchmark/benchmark.h>

#include "Paired.h"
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
    bench::Paired paired;
    for (auto _ : state) {
        paired.First([&] {
            scroll(SB_LINEDOWN);
            scroll(SB_LINEUP);
        });
        state.PauseTiming();
        paired.Second([&] {
            chart.Paint();
            chart.Paint();
        });
        state.ResumeTiming();
    }
    state.counters["ratio"] = paired.Ratio();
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
    bench::Paired paired;
    for (auto _ : state) {
        paired.First([&] {
            for (int k = 0; k < 2; ++k) {
                c.SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, at);
                chart.form->PaintNow();
            }
        });
        state.PauseTiming();
        paired.Second([&] {
            chart.Paint();
            chart.Paint();
        });
        state.ResumeTiming();
    }
    state.counters["ratio"] = paired.Ratio();
}
BENCHMARK(ToggleGroup)->Unit(benchmark::kMillisecond);

}  // namespace
