/*
 * Runs the chosen benchmarks with the usual console output while a reporter gathers their
 * counters, then prints these by name. It returns 2 for an unknown argument and 1 if a run
 * reported an error.
 */
#include <map>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

namespace {

class FigureReporter final : public benchmark::ConsoleReporter {
public:
    FigureReporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            failed |= run.error_occurred;
            // A name reported twice keeps its last value.
            for (const auto& [name, counter] : run.counters) figures[name] = counter.value;
        }
    }

    std::map<std::string, double> figures;
    bool failed = false;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    FigureReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    fmt::print("\n");
    // Three significant digits: 0.12345 is printed as 0.123.
    for (const auto& [name, value] : reporter.figures) fmt::print("{} {:.3g}\n", name, value);
    return reporter.failed ? 1 : 0;
}
