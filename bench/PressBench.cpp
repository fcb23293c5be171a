// The left press on the large planning (Planning.h), sent to the control's
// window as the window system delivers it, each followed by its release:
//
//   PressOverDrawnBars   the drawn-bar list of the paint, about 2 000 bars
//   PressHitTest         the same press, paired with one on a second,
//                        identical control whose list is cut down to the bar
//                        pressed: the mean difference of the pairs is the hit
//                        test over the rest of the drawn bars (pairs keep the
//                        machine's drift out of it). hit_test_us times each
//                        press right after an untimed one on the same control,
//                        as repeated presses run; hit_test_cold_us times
//                        presses that alternate between the two controls,
//                        each after the other's drawing went through the
//                        caches; hit_test_after_paint_us times presses that
//                        each follow a paint of their control, as the first
//                        press after the chart was drawn runs
//
// Both controls are pressed on the same bar, selected by the first press and
// armed by every later one.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "Planning.h"
#include "model/PlageTracker.h"

namespace {

using Clock = std::chrono::steady_clock;

// The drawn bar nearest the middle of the list whose centre lies in the
// grid on screen, as an index into the list.
int VisibleBarNearMiddle(const CDUVOCtrl& c, const CRect& client) {
    const int n = c.m_tabPlagesTracees.GetSize();
    for (int d = 0; d < n; ++d) {
        for (const int k : {n / 2 + d, n / 2 - d}) {
            if (k < 0 || k >= n) continue;
            const CRect r = c.m_tabPlages[c.m_tabPlagesTracees[k]].pTracker->m_rect;
            const CPoint centre = r.CenterPoint();
            if (centre.y > c.iniHauteurEntete && client.PtInRect(centre)) return k;
        }
    }
    return 0;
}

// The large planning, painted, and the point of the bar pressed.
struct PressedChart {
    std::unique_ptr<bench::Chart> chart = std::make_unique<bench::Chart>(1920, 1080);
    LPARAM at = 0;
    int pressed = 0;

    PressedChart() {
        CDUVOCtrl& c = *chart->ctrl;
        bench::FillLarge(c);
        chart->Paint();
        pressed = c.m_tabPlagesTracees[VisibleBarNearMiddle(c, CRect(0, 0, 1920, 1080))];
        const CPoint point = c.m_tabPlages[pressed].pTracker->m_rect.CenterPoint();
        at = MAKELPARAM(point.x, point.y);
    }
    void Press() {
        chart->ctrl->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
        chart->ctrl->SendMessage(WM_LBUTTONUP, 0, at);
    }
};

void PressOverDrawnBars(benchmark::State& state) {
    PressedChart all;
    state.counters["drawn_bars"] = all.chart->ctrl->m_tabPlagesTracees.GetSize();
    for (auto _ : state) all.Press();
}
BENCHMARK(PressOverDrawnBars)->Unit(benchmark::kMicrosecond);

void PressHitTest(benchmark::State& state) {
    PressedChart all, one;
    one.chart->ctrl->m_tabPlagesTracees.RemoveAll();
    one.chart->ctrl->m_tabPlagesTracees.Add(one.pressed);
    const auto timed = [](PressedChart& c) {
        const Clock::time_point t0 = Clock::now();
        c.Press();
        return Clock::now() - t0;
    };
    Clock::duration warm{}, cold{}, painted{};
    for (auto _ : state) {
        all.Press();
        const Clock::duration allWarm = timed(all);
        one.Press();
        warm += allWarm - timed(one);
        const Clock::duration allCold = timed(all);
        cold += allCold - timed(one);
        state.PauseTiming();
        all.chart->Paint();
        state.ResumeTiming();
        const Clock::duration allPainted = timed(all);
        state.PauseTiming();
        one.chart->Paint();
        // The paint lists every drawn bar again: the second control's list
        // is cut down to the bar pressed once more.
        one.chart->ctrl->m_tabPlagesTracees.RemoveAll();
        one.chart->ctrl->m_tabPlagesTracees.Add(one.pressed);
        state.ResumeTiming();
        painted += allPainted - timed(one);
    }
    const auto mean = [&](Clock::duration d) {
        return std::chrono::duration<double, std::micro>(d).count() / static_cast<double>(state.iterations());
    };
    state.counters["hit_test_us"] = mean(warm);
    state.counters["hit_test_cold_us"] = mean(cold);
    state.counters["hit_test_after_paint_us"] = mean(painted);
}
BENCHMARK(PressHitTest)->Unit(benchmark::kMicrosecond);

}  // namespace
