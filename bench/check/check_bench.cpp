// Checking a batch of page files against compiling the same batch, as a
// user waits for webloom-check and webloom-compile: 1,000 page files of 512
// objects each, read from disk; compiling writes every HTML file. The two
// alternate in each iteration, and "ratio" is checking over compiling.

#include "fullpage.h"

#include "core/check/pagecheck.h"
#include "core/files/pagefilereader.h"
#include "core/files/pagefilewriter.h"
#include "core/html/htmlcompiler.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

namespace webloom {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int BatchSize = 1000;

// Every file gets the same page, so it is built once and only the names differ, page0.wbl to
// page999.wbl. One failed write gives up the whole batch: the empty list is the sign of failure
// that the caller tests for.
std::vector<std::string> writeBatch(const fs::path& folder)
{
    fs::create_directories(folder);
    const PageRecord page = fullPageOfEveryKind();
    std::vector<std::string> files;
    for (int i = 0; i < BatchSize; ++i) {
        files.push_back((folder / ("page" + std::to_string(i) + ".wbl")).string());
        if (!writePageFile(files.back(), page))
            return {};
    }
    return files;
}

void BM_CheckBatchAgainstCompiling(benchmark::State& state)
{
    // The process number in the name keeps two runs at the same time out of each other's folder.
    const fs::path folder = fs::temp_directory_path() / ("webloom-check-bench-" + std::to_string(::getpid()));
    const std::vector<std::string> files = writeBatch(folder);
    if (files.empty()) {
        state.SkipWithError("cannot write the page files");
        return;
    }
    Clock::duration compiling{};
    Clock::duration checking{};
    std::size_t findings = 0;
    for (auto _ : state) {
        // Each half reads every file anew, so the cost of reading counts in both and the ratio
        // compares the whole work.
        const auto start = Clock::now();
        for (const std::string& file : files) {
            const PageFileReadResult read = readPageFile(file);
            benchmark::DoNotOptimize(writeHtmlFile(read.page, file, OutputVersion::Server));
        }
        const auto compiled = Clock::now();
        // A new site for each iteration, made within the timed half. A page joins it just before
        // its own check, so the check of page0 has one page in the site and that of page999 all
        // 1,000.
        SiteFiles site;
        for (const std::string& file : files) {
            const PageFileReadResult read = readPageFile(file);
            site.addPage(file, read.page);
            findings += checkPage({read.page, file, read.objectLines}, OutputVersion::Server, site).size();
        }
        const auto checked = Clock::now();
        compiling += compiled - start;
        checking += checked - compiled;
        // The reported time spans both halves; the counters below tell them apart.
        state.SetIterationTime(std::chrono::duration<double>(checked - start).count());
    }
    fs::remove_all(folder);
    const auto iterations = static_cast<double>(state.iterations());
    const double compileMs = std::chrono::duration<double, std::milli>(compiling).count();
    const double checkMs = std::chrono::duration<double, std::milli>(checking).count();
    state.counters["compile_ms"] = compileMs / iterations;
    state.counters["check_ms"] = checkMs / iterations;
    // Both sums cover the same iterations, so their number cancels out: 3,000 ms of compiling and
    // 600 ms of checking give 0.2.
    state.counters["ratio"] = compileMs > 0 ? checkMs / compileMs : 0;
    state.counters["findings_per_batch"] = static_cast<double>(findings) / iterations;
}
BENCHMARK(BM_CheckBatchAgainstCompiling)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
} // namespace webloom

BENCHMARK_MAIN();
