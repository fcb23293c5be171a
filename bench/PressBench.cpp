// The left press on the large planning (Planning.h), sent to the control's
// window as the window system delivers it, each followed by its release:
//
//   PressOverDrawnBars   the drawn-bar list of the paint, about 2 000 bars
//   PressOverOneBar      the same press with that list cut down to the bar
//                        pressed
//
// Both press the same bar (selected by the first press, armed by every
// later one); the table takes their difference as the hit test over the
// rest of the drawn bars.
#include <benchmark/benchmark.h>

#include "Planning.h"
#include "model/PlageTracker.h"

namespace {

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

void Press(benchmark::State& state, bool oneBar) {
    bench::Chart chart(1920, 1080);
    CDUVOCtrl& c = *chart.ctrl;
    bench::FillLarge(c);
    chart.Paint();
    const int k = VisibleBarNearMiddle(c, CRect(0, 0, 1920, 1080));
    const int pressed = c.m_tabPlagesTracees[k];
    const CPoint point = c.m_tabPlages[pressed].pTracker->m_rect.CenterPoint();
    state.counters["drawn_bars"] = c.m_tabPlagesTracees.GetSize();
    if (oneBar) {
        c.m_tabPlagesTracees.RemoveAll();
        c.m_tabPlagesTracees.Add(pressed);
    }
    const LPARAM at = MAKELPARAM(point.x, point.y);
    for (auto _ : state) {
        c.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
        c.SendMessage(WM_LBUTTONUP, 0, at);
    }
}

void PressOverDrawnBars(benchmark::State& state) { Press(state, false); }
BENCHMARK(PressOverDrawnBars)->Unit(benchmark::kMicrosecond);

void PressOverOneBar(benchmark::State& state) { Press(state, true); }
BENCHMARK(PressOverOneBar)->Unit(benchmark::kMicrosecond);

}  // namespace
