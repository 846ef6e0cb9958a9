// webloom-render of a full page (512 objects of every kind), the whole
// command as a user runs it, against its floor in the same run: the same
// command on a page without objects, which pays the start of the program,
// its fonts and a picture file as well.

#include "fullpage.h"

#include "core/files/pagefilewriter.h"
#include "runcommand.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace webloom {
namespace {

namespace fs = std::filesystem;

std::string writtenPage(const fs::path& folder, const std::string& name, const PageRecord& page)
{
    const std::string path = (folder / name).string();
    std::ofstream(path, std::ios::binary) << pageFileText(page);
    return path;
}

void BM_RenderFullPageVsEmpty(benchmark::State& state)
{
    const fs::path folder = benchFolder() / ("webloom-render-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const std::string full = writtenPage(folder, "full.wbl", fullPageOfEveryKind());
    const std::string empty = writtenPage(folder, "empty.wbl", PageRecord());
    const std::string picture = (folder / "out.png").string();

    Clock::duration fullTime{};
    Clock::duration emptyTime{};
    for (auto _ : state) {
        const auto rendered = runCommand({WEBLOOM_RENDER, full, picture});
        emptyTime += runCommand({WEBLOOM_RENDER, empty, picture});
        fullTime += rendered;
        state.SetIterationTime(std::chrono::duration<double>(rendered).count());
    }
    const auto iterations = static_cast<double>(state.iterations());
    const double fullMs = std::chrono::duration<double, std::milli>(fullTime).count() / iterations;
    const double emptyMs = std::chrono::duration<double, std::milli>(emptyTime).count() / iterations;
    state.counters["full_ms"] = fullMs;
    state.counters["empty_page_ms"] = emptyMs;
    state.counters["ratio"] = emptyMs > 0 ? fullMs / emptyMs : 0;
    fs::remove_all(folder);
}
BENCHMARK(BM_RenderFullPageVsEmpty)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace webloom

BENCHMARK_MAIN();
