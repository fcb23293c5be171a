// The benchmarks' main: runs them as Google Benchmark does, then prints one
// table with each case, its figure, its reference (a target, a floor measured
// in the same run, or the linear extension of a smaller case) and the ratio
// of the two. A ratio of at most 1 meets a target; against a floor it is the
// factor above the floor. Rows whose benchmarks did not run (a filter) show
// "-". With --benchmark_repetitions the medians are used.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

// One figure of a run: its real time per iteration in seconds, or a counter;
// less another benchmark's time when minus is given; times scale.
struct Figure {
    const char* benchmark;
    const char* counter = nullptr;
    const char* minus = nullptr;
    double scale = 1;
};

enum class Kind { Target, Floor, Linear };

struct Row {
    const char* label;
    const char* unit;
    Figure figure;
    Kind kind;
    double target = 0;          // Kind::Target: the reference itself
    Figure reference{nullptr};  // Kind::Floor and Kind::Linear
};

constexpr double kMs = 1e3;
constexpr double kUs = 1e6;

// Sizes of the fills: each larger case against ten times the one below it.
const Row kRows[] = {
    {"fill, range bars, 1 000", "ms", {"FillRangeBars/1000", nullptr, nullptr, kMs}, Kind::Target, 5},
    {"fill, range bars, 10 000", "ms", {"FillRangeBars/10000", nullptr, nullptr, kMs}, Kind::Target, 50},
    {"fill, range bars, 100 000",
     "ms",
     {"FillRangeBars/100000", nullptr, nullptr, kMs},
     Kind::Linear,
     0,
     {"FillRangeBars/10000", nullptr, nullptr, 10 * kMs}},
    {"fill, day bars of 5 entries, 1 000",
     "ms",
     {"FillDayBars/1000", nullptr, nullptr, kMs},
     Kind::Target,
     5},
    {"fill, day bars of 5 entries, 10 000",
     "ms",
     {"FillDayBars/10000", nullptr, nullptr, kMs},
     Kind::Target,
     50},
    {"fill, day bars of 5 entries, 100 000",
     "ms",
     {"FillDayBars/100000", nullptr, nullptr, kMs},
     Kind::Linear,
     0,
     {"FillDayBars/10000", nullptr, nullptr, 10 * kMs}},
    {"AddPlage per bar, 300 items",
     "us",
     {"AddPlagePerBar", nullptr, nullptr, kUs / 10000},
     Kind::Target,
     0.5},
    {"memory per bar, short texts", "B", {"MemoryPerBar", "bytes_per_bar"}, Kind::Target, 400},
    {"press hit test, 2 000 drawn bars",
     "us",
     {"PressOverDrawnBars", nullptr, "PressOverOneBar", kUs},
     Kind::Target,
     20},
    {"PNG 1920 x 1080", "ms", {"WritePng1920x1080", nullptr, nullptr, kMs}, Kind::Target, 25},
    // 1.5 times the size the default encoder gave (libpng's simplified
    // writer, zlib level 6, adaptive filters): 53 663 bytes.
    {"PNG 1920 x 1080, file size", "B", {"WritePng1920x1080", "file_bytes"}, Kind::Target, 1.5 * 53663},
    {"full paint, large planning",
     "ms",
     {"PaintLarge", nullptr, nullptr, kMs},
     Kind::Floor,
     0,
     {"FloorFillAndCopy/1920/1080", nullptr, nullptr, kMs}},
};

struct Result {
    double seconds = 0;
    std::map<std::string, double> counters;
    bool median = false;
};

// The console's report, and each run's figures kept for the table.
class TableReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            const bool median = run.run_type == Run::RT_Aggregate;
            if (median && run.aggregate_name != "median") continue;
            // The function and its arguments: "FillDayBars/10000".
            std::string name = run.run_name.function_name;
            if (!run.run_name.args.empty()) name += "/" + run.run_name.args;
            Result& r = m_results[name];
            if (r.median && !median) continue;
            r.median = median;
            r.seconds = run.iterations ? run.real_accumulated_time / static_cast<double>(run.iterations) : 0;
            for (const auto& [name, counter] : run.counters) r.counters[name] = counter.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    std::optional<double> Value(const Figure& f) const {
        const std::optional<double> base = Raw(f.benchmark, f.counter);
        if (!base) return std::nullopt;
        double v = *base;
        if (f.minus) {
            const std::optional<double> less = Raw(f.minus, nullptr);
            if (!less) return std::nullopt;
            v -= *less;
        }
        return v * f.scale;
    }

private:
    std::optional<double> Raw(const char* benchmark, const char* counter) const {
        const auto found = m_results.find(benchmark);
        if (found == m_results.end()) return std::nullopt;
        if (!counter) return found->second.seconds;
        const auto c = found->second.counters.find(counter);
        if (c == found->second.counters.end()) return std::nullopt;
        return c->second;
    }

    std::map<std::string, Result> m_results;
};

const char* KindName(Kind kind) {
    switch (kind) {
        case Kind::Target:
            return "target";
        case Kind::Floor:
            return "floor";
        case Kind::Linear:
            return "linear";
    }
    return "";
}

void PrintTable(const TableReporter& reporter) {
    std::printf("\n%-40s %14s %14s  %-7s %8s\n", "case", "figure", "reference", "kind", "ratio");
    for (const Row& row : kRows) {
        const std::optional<double> figure = reporter.Value(row.figure);
        const std::optional<double> reference =
            row.kind == Kind::Target ? std::optional<double>(row.target) : reporter.Value(row.reference);
        char figureText[32] = "-", referenceText[32] = "-", ratioText[32] = "-";
        if (figure) std::snprintf(figureText, sizeof figureText, "%.3f %s", *figure, row.unit);
        if (reference) std::snprintf(referenceText, sizeof referenceText, "%.3f %s", *reference, row.unit);
        if (figure && reference && *reference > 0)
            std::snprintf(ratioText, sizeof ratioText, "%.2f", *figure / *reference);
        std::printf("%-40s %14s %14s  %-7s %8s\n", row.label, figureText, referenceText, KindName(row.kind),
                    ratioText);
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    TableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintTable(reporter);
    benchmark::Shutdown();
    return 0;
}
