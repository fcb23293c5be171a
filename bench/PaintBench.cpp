// Full paints of the chart through its window, beside the floor of filling
// and copying a surface of the same size.
//
//   PaintDefault      600 x 400, default properties, 12 items and 30 bars
//   PaintLarge        1920 x 1080, 62 days, 300 items in 20 groups,
//                     20 000 bars (range and day bars) of which about 2 000
//                     fall in the displayed days
//   Floor*            memset and memcpy of a surface of each size
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "Chart.h"
#include "calendar/DateJulienne.h"

namespace {

CString DateText(int dayOffset) {
    CDateJulienne d(2005, 2, 20);
    d.AddJours(dayOffset);
    return d.Format("%Y%m%d");
}

void FillDefault(CDUVOCtrl& c) {
    for (int i = 1; i <= 12; ++i) c.AddItem(i, "Item", "", 0xE0E0E0, 0xFFFFFF, 0x808080, 0);
    c.iniAfficheGroupe = FALSE;
    for (int b = 0; b < 30; ++b) {
        c.AddPlage(b + 1, b + 1, "Bar", "Tip", 0x8B4513, 0, 1 + b % 12, DateText(b % 18),
                   DateText(b % 18 + 2));
    }
}

// 20 groups of 15 items; bars spread over 620 days so that one in ten falls in
// the 62 days shown; one bar in four is a day bar with two entries.
void FillLarge(CDUVOCtrl& c) {
    c.iniNbJours = 62;
    c.OniniNbJoursChanged();
    for (int g = 1; g <= 20; ++g) {
        c.AddGroupe(g, "Groupe", "", 0xC0C0C0, 0xFFFFFF, 0x404040);
        for (int i = 0; i < 15; ++i)
            c.AddItem((g - 1) * 15 + i + 1, "Item", "", 0xE0E0E0, 0xFFFFFF, 0x808080, g);
    }
    for (int b = 0; b < 20000; ++b) {
        const int start = (b * 31) % 620;
        const int item = 1 + b % 300;
        if (b % 4 == 3) {
            c.AddPlage(b + 1, b + 1, "Jours", "Tip", 0x2E8B57, 0, item, "", "");
            c.AddJour(b + 1, DateText(start), "08:00", "12:00");
            c.AddJour(b + 1, DateText(start + 1), "", "");
        } else {
            c.AddPlage(b + 1, b + 1, "Plage", "Tip", 0x8B4513, 0, item, DateText(start), DateText(start + 3));
        }
    }
}

void PaintDefault(benchmark::State& state) {
    Chart chart(600, 400);
    FillDefault(*chart.ctrl);
    chart.Paint();
    for (auto _ : state) chart.Paint();
}
BENCHMARK(PaintDefault)->Unit(benchmark::kMillisecond);

void PaintLarge(benchmark::State& state) {
    Chart chart(1920, 1080);
    FillLarge(*chart.ctrl);
    chart.Paint();
    state.counters["drawn_bars"] = chart.ctrl->m_tabPlagesTracees.GetSize();
    for (auto _ : state) chart.Paint();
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

}  // namespace
