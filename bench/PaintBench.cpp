// Full paints of the chart through its window, beside the floor of filling
// and copying a surface of the same size.
//
//   PaintDefault      600 x 400, default properties, the default planning
//   PaintLarge        1920 x 1080, the large planning (Planning.h)
//   Floor*            memset and memcpy of a surface of each size
//   PaintAgainstFloor the large paint and the floor of its size in
//                     alternation: ratio is the paint's time over the floor's,
//                     paint_us and floor_us each one's time in the pair (the
//                     floor's own swings with the machine's memory traffic)
//
// allocations counts the calls of operator new in one paint.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "AllocationCounter.h"
#include "Paired.h"
#include "Planning.h"

namespace {

using bench::Chart;

void PaintDefault(benchmark::State& state) {
    Chart chart(600, 400);
    bench::FillDefault(*chart.ctrl);
    chart.Paint();
    for (auto _ : state) chart.Paint();
}
BENCHMARK(PaintDefault)->Unit(benchmark::kMillisecond);

void PaintLarge(benchmark::State& state) {
    Chart chart(1920, 1080);
    bench::FillLarge(*chart.ctrl);
    chart.Paint();
    state.counters["drawn_bars"] = chart.ctrl->m_tabPlagesTracees.GetSize();
    const std::int64_t before = bench::Allocations();
    for (auto _ : state) chart.Paint();
    state.counters["allocations"] =
        static_cast<double>(bench::Allocations() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(PaintLarge)->Unit(benchmark::kMillisecond);

void FloorFillAndCopy(benchmark::State& state) {
    const size_t pixels = static_cast<size_t>(state.range(0)) * static_cast<size_t>(state.range(1));
    std::vector<std::uint32_t> a(pixels), b(pixels);
    for (auto _ : state) {
        std::memset(a.data(), 0xFF, pixels * sizeof(std::uint32_t));
        std::memcpy(b.data(), a.data(), pixels * sizeof(std::uint32_t));
        benchmark::DoNotOptimize(b.data());
    }
}
BENCHMARK(FloorFillAndCopy)->Args({600, 400})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

void PaintAgainstFloor(benchmark::State& state) {
    Chart chart(1920, 1080);
    bench::FillLarge(*chart.ctrl);
    chart.Paint();
    const size_t pixels = size_t{1920} * 1080;
    std::vector<std::uint32_t> a(pixels), b(pixels);
    bench::Paired paired;
    for (auto _ : state) {
        paired.First([&] { chart.Paint(); });
        paired.Second([&] {
            std::memset(a.data(), 0xFF, pixels * sizeof(std::uint32_t));
            std::memcpy(b.data(), a.data(), pixels * sizeof(std::uint32_t));
            benchmark::DoNotOptimize(b.data());
        });
    }
    state.counters["ratio"] = paired.Ratio();
    state.counters["paint_us"] = paired.FirstMicroseconds() / static_cast<double>(state.iterations());
    state.counters["floor_us"] = paired.SecondMicroseconds() / static_cast<double>(state.iterations());
}
BENCHMARK(PaintAgainstFloor)->Unit(benchmark::kMillisecond);

}  // namespace
