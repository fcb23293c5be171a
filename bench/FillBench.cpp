// Filling the planning through the population methods, as a host does, on
// the 300 items of the large planning:
//
//   FillRangeBars/n   n range bars (AddPlage with both dates)
//   FillDayBars/n     n day bars of 5 entries each (AddPlage, 5 AddJour)
//   AddPlagePerBar    10 000 range bars; the table divides by 10 000
//
// Only the filling is timed: the control is made before and destroyed after.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "Planning.h"

namespace {

constexpr int kBarsPerBatch = 10000;

// The dates of bar b, over the 620 days of the large planning.
struct BarDates {
    CString debut, fin;
    std::vector<CString> jours;
};

std::vector<BarDates> DatesFor(int n) {
    std::vector<BarDates> dates(static_cast<size_t>(n));
    for (int b = 0; b < n; ++b) {
        const int start = (b * 31) % 620;
        BarDates& d = dates[static_cast<size_t>(b)];
        d.debut = bench::DateText(start);
        d.fin = bench::DateText(start + 3);
        for (int j = 0; j < 5; ++j) d.jours.push_back(bench::DateText(start + j));
    }
    return dates;
}

template <class Fill>
void TimeFill(benchmark::State& state, Fill fill) {
    for (auto _ : state) {
        state.PauseTiming();
        auto ctrl = std::make_unique<CDUVOCtrl>();
        bench::FillLargeItems(*ctrl);
        state.ResumeTiming();
        fill(*ctrl);
        state.PauseTiming();
        ctrl.reset();
        state.ResumeTiming();
    }
}

void FillRangeBars(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const std::vector<BarDates> dates = DatesFor(n);
    TimeFill(state, [&](CDUVOCtrl& c) {
        for (int b = 0; b < n; ++b) {
            const BarDates& d = dates[static_cast<size_t>(b)];
            c.AddPlage(b + 1, b + 1, "Plage", "Tip", 0x8B4513, 0, 1 + b % 300, d.debut, d.fin);
        }
    });
}
BENCHMARK(FillRangeBars)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void FillDayBars(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const std::vector<BarDates> dates = DatesFor(n);
    TimeFill(state, [&](CDUVOCtrl& c) {
        for (int b = 0; b < n; ++b) {
            c.AddPlage(b + 1, b + 1, "Jours", "Tip", 0x2E8B57, 0, 1 + b % 300, "", "");
            for (const CString& jour : dates[static_cast<size_t>(b)].jours)
                c.AddJour(b + 1, jour, "08:00", "12:00");
        }
    });
}
BENCHMARK(FillDayBars)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void AddPlagePerBar(benchmark::State& state) {
    const std::vector<BarDates> dates = DatesFor(kBarsPerBatch);
    TimeFill(state, [&](CDUVOCtrl& c) {
        for (int b = 0; b < kBarsPerBatch; ++b) {
            const BarDates& d = dates[static_cast<size_t>(b)];
            c.AddPlage(b + 1, b + 1, "Plage", "Tip", 0x8B4513, 0, 1 + b % 300, d.debut, d.fin);
        }
    });
    state.counters["bars"] = kBarsPerBatch;
}
BENCHMARK(AddPlagePerBar)->Unit(benchmark::kMillisecond);

}  // namespace
