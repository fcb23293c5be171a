// Bars outside the shown dates, which a paint lists nowhere and draws
// nowhere but still has to pass over:
//
//   PaintOutsideDates   the large planning (Planning.h) with 100 000 more
//                       range bars, half before and half after the 62 days
//                       shown, painted in pairs with the large planning
//                       alone: outside_ns is the mean difference of a pair
//                       per bar added
//   PaintMillionBars    the large planning's 20 000 bars and 980 000 such
//                       bars, 1 000 000 in all: a full paint
#include <benchmark/benchmark.h>

#include <chrono>

#include "Planning.h"

namespace {

using Clock = std::chrono::steady_clock;

// n range bars of four days on the large planning's items, half ending
// before its first shown day and half starting after its last.
void AddOutsideBars(CDUVOCtrl& c, int n) {
    for (int b = 0; b < n; ++b) {
        const int start = b % 2 ? 100 + b % 500 : -10 - b % 500;
        c.AddPlage(100000 + b, 100000 + b, "Hors", "Tip", 0x8B4513, 0, 1 + b % 300, bench::DateText(start),
                   bench::DateText(start + 3));
    }
}

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

void PaintOutsideDates(benchmark::State& state) {
    constexpr int kAdded = 100000;
    bench::Chart large(1920, 1080), more(1920, 1080);
    bench::FillLarge(*large.ctrl);
    bench::FillLarge(*more.ctrl);
    AddOutsideBars(*more.ctrl, kAdded);
    large.Paint();
    more.Paint();
    Clock::duration difference{};
    for (auto _ : state) {
        const Clock::time_point t0 = Clock::now();
        more.Paint();
        const Clock::time_point t1 = Clock::now();
        large.Paint();
        difference += (t1 - t0) - (Clock::now() - t1);
    }
    state.counters["outside_ns"] =
        Seconds(difference) * 1e9 / kAdded / static_cast<double>(state.iterations());
}
BENCHMARK(PaintOutsideDates)->Unit(benchmark::kMillisecond);

void PaintMillionBars(benchmark::State& state) {
    bench::Chart chart(1920, 1080);
    bench::FillLarge(*chart.ctrl);
    AddOutsideBars(*chart.ctrl, 980000);
    chart.Paint();
    state.counters["drawn_bars"] = chart.ctrl->m_tabPlagesTracees.GetSize();
    for (auto _ : state) chart.Paint();
}
BENCHMARK(PaintMillionBars)->Unit(benchmark::kMillisecond);

}  // namespace
