// The large paint beside what it costs elsewhere:
//
//   PaintCairoPeer   the calls one large paint records (the form's raster and
//                    the bands' images), played by the printing layer's
//                    replay onto a cairo image surface of the form's size,
//                    antialiasing off, the same faces: the same drawing done
//                    by a general-purpose vector library; ratio is its time
//                    over the paint's, the two in alternation
//   PaintRecorded    the large paint with a recorder attached to every
//                    window of the form, its records forgotten after each
//                    paint (formatting them is the dump's, and not timed);
//                    ratio is its time over the same paint without the
//                    recorder, the two in alternation
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <memory>

#include "Paired.h"
#include "Planning.h"
#include "platform/gdi/Recorder.h"
#include "platform/print/CairoReplay.h"

namespace {

void PaintCairoPeer(benchmark::State& state) {
    bench::Chart chart(1920, 1080);
    bench::FillLarge(*chart.ctrl);
    chart.Paint();
    auto recorder = std::make_shared<duvo::gdi::Recorder>();
    chart.form->RecordEveryWindow(recorder);
    chart.Paint();
    chart.form->RecordEveryWindow(nullptr);
    const auto target = recorder->FindSurface(chart.form->GetSurface());
    if (!target) {
        state.SkipWithError("the paint recorded nothing on the form");
        return;
    }
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1920, 1080);
    state.counters["records"] = static_cast<double>(recorder->size());
    bench::Paired paired;
    for (auto _ : state) {
        paired.First([&] {
            cairo_t* cr = cairo_create(image);
            cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
            cairo_set_source_rgb(cr, 1, 1, 1);
            cairo_paint(cr);
            duvo::print::PlayTarget(cr, *recorder, *target);
            cairo_destroy(cr);
            cairo_surface_flush(image);
            benchmark::DoNotOptimize(cairo_image_surface_get_data(image));
        });
        state.PauseTiming();
        paired.Second([&] { chart.Paint(); });
        state.ResumeTiming();
    }
    cairo_surface_destroy(image);
    state.counters["ratio"] = paired.Ratio();
}
BENCHMARK(PaintCairoPeer)->Unit(benchmark::kMillisecond);

void PaintRecorded(benchmark::State& state) {
    bench::Chart chart(1920, 1080);
    bench::FillLarge(*chart.ctrl);
    auto recorder = std::make_shared<duvo::gdi::Recorder>();
    chart.form->RecordEveryWindow(recorder);
    chart.Paint();
    state.counters["records"] = static_cast<double>(recorder->size());
    bench::Paired paired;
    for (auto _ : state) {
        paired.First([&] {
            recorder->clear();
            chart.Paint();
        });
        state.PauseTiming();
        chart.form->RecordEveryWindow(nullptr);
        paired.Second([&] { chart.Paint(); });
        chart.form->RecordEveryWindow(recorder);
        state.ResumeTiming();
    }
    chart.form->RecordEveryWindow(nullptr);
    state.counters["ratio"] = paired.Ratio();
}
BENCHMARK(PaintRecorded)->Unit(benchmark::kMillisecond);

}  // namespace
