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

// One figure of a run: its real time per iteration in seconds, or a
// counter; times scale.
struct Figure {
    const char* benchmark;
    const char* counter = nullptr;
    double scale = 1;
};

enum class Kind { Target, Floor, Linear, Versus };

// The bound a ratio must keep: at most or at least a value.
struct Bound {
    double value = 0;  // 0: none
    bool atLeast = false;
};

struct Reference {
    Kind kind;
    double target = 0;       // Kind::Target: the reference itself
    Figure figure{nullptr};  // Kind::Floor, Kind::Linear and Kind::Versus
    Bound bound{};
    Figure paired{nullptr};  // the ratio of the two timed in alternation, when measured
};

struct Row {
    const char* label;
    const char* unit;
    Figure figure;
    Reference reference;
};

constexpr double kMs = 1e3;
constexpr double kUs = 1e6;

Figure Time(const char* benchmark, double scale) { return {benchmark, nullptr, scale}; }
Figure Counter(const char* benchmark, const char* counter) { return {benchmark, counter}; }
Reference Target(double value) { return {Kind::Target, value}; }
Reference Floor(Figure f, Bound bound = {}, Figure paired = {nullptr}) {
    return {Kind::Floor, 0, f, bound, paired};
}
// Another case measured in the same run, the bound of the ratio and the
// counter of the two timed in alternation.
Reference Versus(Figure f, Bound bound, Figure paired) { return {Kind::Versus, 0, f, bound, paired}; }
Bound AtMost(double value) { return {value, false}; }
Bound AtLeast(double value) { return {value, true}; }
// Ten times the figure of a case ten times smaller: a ratio near 1 is linear.
Reference Linear(const char* smaller, double scale) { return {Kind::Linear, 0, Time(smaller, 10 * scale)}; }

// The fills of 1 000 bars against a tenth of the target for 10 000.
const Row kRows[] = {
    {"fill, range bars, 1 000", "ms", Time("FillRangeBars/1000", kMs), Target(5)},
    {"fill, range bars, 10 000", "ms", Time("FillRangeBars/10000", kMs), Target(50)},
    {"fill, range bars, 100 000", "ms", Time("FillRangeBars/100000", kMs),
     Linear("FillRangeBars/10000", kMs)},
    {"fill, day bars of 5 entries, 1 000", "ms", Time("FillDayBars/1000", kMs), Target(5)},
    {"fill, day bars of 5 entries, 10 000", "ms", Time("FillDayBars/10000", kMs), Target(50)},
    {"fill, day bars of 5 entries, 100 000", "ms", Time("FillDayBars/100000", kMs),
     Linear("FillDayBars/10000", kMs)},
    {"AddPlage per bar, 300 items", "us", Time("AddPlagePerBar", kUs / 10000), Target(0.5)},
    {"memory per bar, short texts", "B", Counter("MemoryPerBar", "bytes_per_bar"), Target(400)},
    {"press hit test, 2 000 drawn bars", "us", Counter("PressHitTest", "hit_test_us"), Target(20)},
    {"  the same, caches cold", "us", Counter("PressHitTest", "hit_test_cold_us"), Target(20)},
    {"  the same, right after a paint", "us", Counter("PressHitTest", "hit_test_after_paint_us"), Target(20)},
    {"PNG 1920 x 1080", "ms", Time("WritePng1920x1080", kMs), Target(25)},
    // 1.5 times the size libpng's default writer gave (zlib level 6,
    // adaptive filters): 53 663 bytes.
    {"PNG 1920 x 1080, file size", "B", Counter("WritePng1920x1080", "file_bytes"), Target(1.5 * 53663)},
    {"full paint, large planning", "ms", Time("PaintLarge", kMs),
     Floor(Time("FloorFillAndCopy/1920/1080", kMs), AtMost(2.5), Counter("PaintAgainstFloor", "ratio"))},
    {"cairo peer, against the full paint", "ms", Time("PaintCairoPeer", kMs),
     Versus(Time("PaintLarge", kMs), AtLeast(4), Counter("PaintCairoPeer", "ratio"))},
    {"paint per bar outside the shown dates", "ns", Counter("PaintOutsideDates", "outside_ns"), Target(10)},
    {"one-row scroll, against the full paint", "ms", Time("ScrollOneRow", kMs / 2),
     Versus(Time("PaintLarge", kMs), AtMost(0.5), Counter("ScrollOneRow", "ratio"))},
    {"group toggle, against the full paint", "ms", Time("ToggleGroup", kMs / 2),
     Versus(Time("PaintLarge", kMs), AtMost(0.5), Counter("ToggleGroup", "ratio"))},
    {"paint with the recorder, against without", "ms", Time("PaintRecorded", kMs),
     Versus(Time("PaintLarge", kMs), AtMost(1.2), Counter("PaintRecorded", "ratio"))},
    {"full paint, 1 000 000 bars", "ms", Time("PaintMillionBars", kMs), Target(15)},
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
        const std::optional<double> v = Raw(f.benchmark, f.counter);
        if (!v) return std::nullopt;
        return *v * f.scale;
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
        case Kind::Versus:
            return "versus";
    }
    return "";
}

void PrintTable(const TableReporter& reporter) {
    std::printf("\n%-42s %14s %14s  %-7s %8s  %s\n", "case", "figure", "reference", "kind", "ratio", "bound");
    for (const Row& row : kRows) {
        const std::optional<double> figure = reporter.Value(row.figure);
        const Reference& ref = row.reference;
        const std::optional<double> reference =
            ref.kind == Kind::Target ? std::optional<double>(ref.target) : reporter.Value(ref.figure);
        char figureText[32] = "-", referenceText[32] = "-", ratioText[32] = "-";
        if (figure) std::snprintf(figureText, sizeof figureText, "%.3f %s", *figure, row.unit);
        if (reference) std::snprintf(referenceText, sizeof referenceText, "%.3f %s", *reference, row.unit);
        const std::optional<double> paired = ref.paired.benchmark ? reporter.Value(ref.paired) : std::nullopt;
        if (paired) {
            std::snprintf(ratioText, sizeof ratioText, "%.2f", *paired);
        } else if (figure && reference && *reference > 0) {
            std::snprintf(ratioText, sizeof ratioText, "%.2f", *figure / *reference);
        }
        char boundText[32] = "";
        if (ref.bound.value > 0)
            std::snprintf(boundText, sizeof boundText, "%s %.2f",
                          ref.bound.atLeast ? ">=" : "<=", ref.bound.value);
        std::printf("%-42s %14s %14s  %-7s %8s  %s\n", row.label, figureText, referenceText,
                    paired ? "paired" : KindName(ref.kind), ratioText, boundText);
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
