// webloom-check of a page linking into each hand-written HTML file of
// hostilehtml.h, as a user runs it: the time to its end and its peak
// memory, which should stay within 1 s and 64 MB for each shape.
// The folder is $WEBLOOM_BENCH_FOLDER when set, else the system's temporary
// folder.

#include "hostilehtml.h"
#include "runcommand.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

namespace webloom {
namespace {

// A check exits 1: each page links to an id its target lacks.
constexpr std::initializer_list<int> CheckStatuses = {1};

void BM_CheckHostileHtml(benchmark::State& state)
{
    const std::filesystem::path folder = benchFolder() / ("webloom-hostile-" + std::to_string(::getpid()));
    const std::vector<HostileHtml> shapes = writeHostileHtml(folder);
    const HostileHtml& shape = shapes.at(static_cast<std::size_t>(state.range(0)));
    state.SetLabel(shape.name);
    double peakMiB = 0;
    double longestMs = 0;
    for (auto _ : state) {
        const CommandRun run = runMeasured({WEBLOOM_CHECK, "-j1", shape.pagePath}, CheckStatuses);
        peakMiB = std::max(peakMiB, run.peakMiB);
        longestMs = std::max(longestMs, std::chrono::duration<double, std::milli>(run.took).count());
        state.SetIterationTime(std::chrono::duration<double>(run.took).count());
    }
    state.counters["peak_MiB"] = peakMiB;
    state.counters["longest_ms"] = longestMs;
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_CheckHostileHtml)->ArgName("shape")->DenseRange(0, 3)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
} // namespace webloom

BENCHMARK_MAIN();
