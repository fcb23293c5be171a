// Writing the large planning's 1920 x 1080 paint as a PNG file, as
// duvo-run --png does; file_bytes is the size of the file written.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "Planning.h"
#include "platform/gdi/Png.h"

namespace {

void WritePng1920x1080(benchmark::State& state) {
    bench::Chart chart(1920, 1080);
    bench::FillLarge(*chart.ctrl);
    chart.Paint();
    std::string path = (std::filesystem::temp_directory_path() / "duvo-bench-XXXXXX").string();
    const int fd = mkstemp(path.data());
    if (fd < 0) {
        state.SkipWithError("no temporary file");
        return;
    }
    close(fd);
    for (auto _ : state) {
        if (!duvo::gdi::WritePng(chart.form->GetSurface(), path)) state.SkipWithError("WritePng failed");
    }
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(path));
    std::filesystem::remove(path);
}
BENCHMARK(WritePng1920x1080)->Unit(benchmark::kMillisecond);

}  // namespace
