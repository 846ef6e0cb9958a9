// Reading and writing the page file of a full page (512 objects, every kind
// in turn). Throughput is in page-file bytes.

#include "fullpage.h"

#include "core/files/pagefilereader.h"
#include "core/files/pagefilewriter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace webloom {
namespace {

void BM_ParsePageFile(benchmark::State& state)
{
    // The text is built once, outside the timed loop, so the figure is for parsing alone.
    const std::string text = pageFileText(fullPageOfEveryKind());
    for (auto _ : state) {
        PageFileReadResult result = parsePageFile(text, "bench.wbl");
        // Without this the compiler could drop a parse whose result nobody uses.
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParsePageFile);

void BM_PageFileText(benchmark::State& state)
{
    const PageRecord page = fullPageOfEveryKind();
    // Written once ahead of the loop only for its size, which turns iterations into bytes.
    const std::size_t bytes = pageFileText(page).size();
    for (auto _ : state) {
        std::string text = pageFileText(page);
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_PageFileText);

// Opening from disk: the file read included (warm cache).
void BM_ReadPageFileFromDisk(benchmark::State& state)
{
    const PageRecord page = fullPageOfEveryKind();
    // The process id keeps two runs at the same time from writing and removing each other's file.
    const std::string path =
        (std::filesystem::temp_directory_path() / ("webloom-bench-" + std::to_string(::getpid()) + ".wbl")).string();
    // On failure the benchmark ends before the loop, with the error reported in place of a time.
    if (!writePageFile(path, page)) {
        state.SkipWithError("cannot write the page file");
        return;
    }
    const std::size_t bytes = pageFileText(page).size();
    for (auto _ : state) {
        PageFileReadResult result = readPageFile(path);
        benchmark::DoNotOptimize(result);
    }
    // Every iteration reads this one file, so it must stay until the loop is over.
    std::remove(path.c_str());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_ReadPageFileFromDisk);

} // namespace
} // namespace webloom

BENCHMARK_MAIN();
