// The whole commands as a user waits for them, each against its floor in
// the same run, the two in turn in every iteration:
// - webloom-check of 2,000 random full pages against webloom-compile of the
//   same files, both at the default -j (one per core) and with -j N;
// - the peak memory of webloom-check --format=json against the text form's,
//   at the default -j and at -j1;
// - webloom-compile -j1 of 1,000 random full pages against compilefloor, a C
//   program making the same system calls with the same sizes.
// The folder is $WEBLOOM_BENCH_FOLDER when set (/dev/shm for tmpfs), else the
// system's temporary folder.

#include "sitebatch.h"

#include <benchmark/benchmark.h>

namespace webloom {
namespace {

// A check exits 1 when a page has an error; random pages have some.
constexpr std::initializer_list<int> CheckStatuses = {0, 1};

std::vector<std::string> jobsOption(std::int64_t jobs)
{
    return jobs > 0 ? std::vector<std::string>{"-j" + std::to_string(jobs)} : std::vector<std::string>{};
}

// Argument: jobs for both commands (0: the default, one per core).
void BM_CheckAgainstCompile(benchmark::State& state)
{
    const RandomSite site(2000);
    const auto check = site.command(WEBLOOM_CHECK, jobsOption(state.range(0)));
    const auto compile = site.command(WEBLOOM_COMPILE, jobsOption(state.range(0)));
    runMeasured(compile); // the HTML files exist, as after any earlier compile
    Clock::duration checked{};
    Clock::duration compiled{};
    for (auto _ : state) {
        const CommandRun checkRun = runMeasured(check, CheckStatuses);
        compiled += runMeasured(compile).took;
        checked += checkRun.took;
        state.SetIterationTime(std::chrono::duration<double>(checkRun.took).count());
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["check_ms"] = milliseconds(checked) / iterations;
    state.counters["compile_ms"] = milliseconds(compiled) / iterations;
    state.counters["ratio"] = compiled.count() > 0 ? milliseconds(checked) / milliseconds(compiled) : 0;
}
BENCHMARK(BM_CheckAgainstCompile)->ArgName("jobs")->Arg(0)->Arg(1)->Arg(4)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// Peaks of the JSON and the text form at the default -j, and of the text
// form at -j1; "ratio" is JSON over text at the default -j, "ratio_j1" JSON
// over the text form at -j1.
void BM_CheckJsonPeak(benchmark::State& state)
{
    const RandomSite site(2000);
    const auto json = site.command(WEBLOOM_CHECK, {"--format=json"});
    const auto text = site.command(WEBLOOM_CHECK, {});
    const auto textOneJob = site.command(WEBLOOM_CHECK, {"-j1"});
    double jsonPeak = 0;
    double textPeak = 0;
    double textOneJobPeak = 0;
    for (auto _ : state) {
        const CommandRun jsonRun = runMeasured(json, CheckStatuses);
        textPeak = std::max(textPeak, runMeasured(text, CheckStatuses).peakMiB);
        textOneJobPeak = std::max(textOneJobPeak, runMeasured(textOneJob, CheckStatuses).peakMiB);
        jsonPeak = std::max(jsonPeak, jsonRun.peakMiB);
        state.SetIterationTime(std::chrono::duration<double>(jsonRun.took).count());
    }
    state.counters["json_peak_MiB"] = jsonPeak;
    state.counters["text_peak_MiB"] = textPeak;
    state.counters["text_j1_peak_MiB"] = textOneJobPeak;
    state.counters["ratio"] = textPeak > 0 ? jsonPeak / textPeak : 0;
    state.counters["ratio_j1"] = textOneJobPeak > 0 ? jsonPeak / textOneJobPeak : 0;
}
BENCHMARK(BM_CheckJsonPeak)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CompileOneCoreAgainstFloor(benchmark::State& state)
{
    const RandomSite site(1000);
    const auto compile = site.command(WEBLOOM_COMPILE, {"-j1"});
    const auto floor = site.command(WEBLOOM_COMPILE_FLOOR, {});
    runMeasured(compile); // the floor writes as many bytes as each HTML file holds
    Clock::duration compiled{};
    Clock::duration floored{};
    for (auto _ : state) {
        const Clock::duration compileTime = runMeasured(compile).took;
        floored += runMeasured(floor).took;
        compiled += compileTime;
        state.SetIterationTime(std::chrono::duration<double>(compileTime).count());
    }
    const auto iterations = static_cast<double>(state.iterations());
    const double compileMs = milliseconds(compiled) / iterations;
    const double floorMs = milliseconds(floored) / iterations;
    state.counters["compile_ms"] = compileMs;
    state.counters["floor_ms"] = floorMs;
    state.counters["ratio"] = floorMs > 0 ? compileMs / floorMs : 0;
    state.counters["MB/s"] = compileMs > 0 ? static_cast<double>(site.bytes) / 1e3 / compileMs : 0;
    state.counters["floor_MB/s"] = floorMs > 0 ? static_cast<double>(site.bytes) / 1e3 / floorMs : 0;
    // The last compile leaves the HTML files as they should be.
    runMeasured(compile);
}
BENCHMARK(BM_CompileOneCoreAgainstFloor)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
} // namespace webloom

BENCHMARK_MAIN();
