// Paints whose cost could grow with what cannot be seen.
//
//   PaintHugeLabels       300 x 200: one group, one item and one bar whose
//                         labels are 1 MB each (the group's right-aligned)
//   PaintDayColumns/N     800 x 500, N days from 1 January 2005 with one bar,
//                         so that N in the hundreds gives one-pixel columns
#include <benchmark/benchmark.h>

#include <string>

#include "Planning.h"

namespace {

using bench::Chart;

constexpr int kMegabyte = 1 << 20;

void PaintHugeLabels(benchmark::State& state) {
    Chart chart(300, 200);
    CDUVOCtrl& c = *chart.ctrl;
    const CString huge('M', kMegabyte);
    c.iniPremierJour = "20050502";
    c.AddGroupe(1, huge, "", 0xC0C0C0, 0xFFFFFF, 0x404040);
    c.AddItem(10, huge, "", 0xE0E0E0, 0xFFFFFF, 0x808080, 1);
    c.AddPlage(1, 501, huge, "", 0x8B4513, 0, 10, "20050503", "20050505");
    chart.Paint();
    for (auto _ : state) chart.Paint();
}
BENCHMARK(PaintHugeLabels)->Unit(benchmark::kMillisecond);

void PaintDayColumns(benchmark::State& state) {
    Chart chart(800, 500);
    CDUVOCtrl& c = *chart.ctrl;
    c.iniPremierJour = "20050101";
    c.iniNbJours = static_cast<LONG>(state.range(0));
    c.OniniNbJoursChanged();
    c.AddItem(10, "Dupont", "", 0xE0E0E0, 0xFFFFFF, 0x808080, 0);
    c.AddPlage(1, 501, "Pose", "", 0x8B4513, 0, 10, "20050503", "20050505");
    chart.Paint();
    for (auto _ : state) chart.Paint();
}
BENCHMARK(PaintDayColumns)->Arg(20)->Arg(700)->Unit(benchmark::kMillisecond);

}  // namespace
