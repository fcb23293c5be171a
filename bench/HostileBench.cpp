// A paint of the whole control after each row of the hostile-value table
// (tests/hostile/HostileRows.cpp), on the usual 800 x 500 form whatever the
// row's own form: HostilePaint/<row>. The rows about the form's size paint
// the usual form too.
#include <benchmark/benchmark.h>

#include "HostileRows.h"

namespace {

void PaintAfter(benchmark::State& state, const hostile::Row* row) {
    hostile::Host host(800, 500);
    host.Plan();
    row->set(host);
    host.Paint();
    host.Paint();
    for (auto _ : state) host.Paint();
}

const bool kRegistered = [] {
    for (const hostile::Row& row : hostile::Rows())
        benchmark::RegisterBenchmark(("HostilePaint/" + row.note).c_str(), PaintAfter, &row)
            ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
