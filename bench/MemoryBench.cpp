// What the heap holds per bar, counted by the binary's operator new
// (AllocationCounter.h):
//
//   MemoryPerBar      20 000 range bars with short texts added to a control
//                     with a window and the 300 items of the large planning,
//                     then one lookup (GetPlage), which brings the indexes
//                     of bars up to date
//   MemoryPerTool     20 000 tools with a short text in a tooltip control
//
// The figure is a counter, bytes_per_bar or bytes_per_tool; the time is not
// what these measure.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "Planning.h"

namespace {

constexpr int kBars = 20000;

void MemoryPerBar(benchmark::State& state) {
    double perBar = 0;
    for (auto _ : state) {
        bench::Chart chart(1920, 1080);
        bench::FillLargeItems(*chart.ctrl);
        const CString debut = bench::DateText(3), fin = bench::DateText(6);
        const std::int64_t before = bench::LiveHeapBytes();
        for (int b = 0; b < kBars; ++b)
            chart.ctrl->AddPlage(b + 1, b + 1, "Plage", "Tip", 0x8B4513, 0, 1 + b % 300, debut, fin);
        BYTE block[16];
        benchmark::DoNotOptimize(chart.ctrl->GetPlage(kBars / 2, block));
        perBar = static_cast<double>(bench::LiveHeapBytes() - before) / kBars;
    }
    state.counters["bytes_per_bar"] = perBar;
}
BENCHMARK(MemoryPerBar)->Iterations(1)->Unit(benchmark::kMillisecond);

void MemoryPerTool(benchmark::State& state) {
    double perTool = 0;
    for (auto _ : state) {
        CToolTipCtrl tips;
        const int owner = 0;
        const CRect empty;
        const std::int64_t before = bench::LiveHeapBytes();
        for (int t = 0; t < kBars; ++t) tips.AddTool(&owner, "Tip", &empty, static_cast<UINT>(t + 1));
        perTool = static_cast<double>(bench::LiveHeapBytes() - before) / kBars;
    }
    state.counters["bytes_per_tool"] = perTool;
}
BENCHMARK(MemoryPerTool)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
