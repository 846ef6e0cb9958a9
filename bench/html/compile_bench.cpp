// Compiling a full page (512 objects of every kind), alone and together with
// reading its page file. Throughput is in page-file bytes.

#include "fullpage.h"

#include "core/files/pagefilereader.h"
#include "core/files/pagefilewriter.h"
#include "core/html/htmlcompiler.h"

#include <benchmark/benchmark.h>

#include <string>

namespace webloom {
namespace {

void BM_CompilePage(benchmark::State& state)
{
    const PageRecord page = fullPageOfEveryKind();
    const std::size_t bytes = pageFileText(page).size();
    // The registered arguments pick the output: 0 compiles the server version, 1 the local one,
    // reported as local:0 and local:1.
    const auto version = state.range(0) == 0 ? OutputVersion::Server : OutputVersion::Local;
    for (auto _ : state)
        benchmark::DoNotOptimize(compilePage(page, version));
    // Counts the page file's bytes, not those of the HTML, so the rate compares with
    // BM_ReadAndCompilePage.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_CompilePage)->Arg(0)->Arg(1)->ArgName("local");

void BM_ReadAndCompilePage(benchmark::State& state)
{
    const std::string text = pageFileText(fullPageOfEveryKind());
    const std::string path = "bench.wbl";
    for (auto _ : state) {
        // Parsing is timed here too, but from text in memory: the path is only passed along and no
        // file of that name is made.
        const PageFileReadResult read = parsePageFile(text, path);
        benchmark::DoNotOptimize(compilePage(read.page, OutputVersion::Server));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadAndCompilePage);

} // namespace
} // namespace webloom

BENCHMARK_MAIN();
