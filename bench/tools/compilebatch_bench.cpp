// webloom-compile on a batch of page files, the whole command as a user runs
// it (read, parse, compile, write, rename for every file), against cp of the
// same files into another folder, the two run in turn in the same run.
// The folder is $WEBLOOM_BENCH_FOLDER when set (/dev/shm for tmpfs), else
// the system's temporary folder.

#include "fullpage.h"

#include "core/files/pagefilewriter.h"
#include "runcommand.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace webloom {
namespace {

namespace fs = std::filesystem;

// count copies of a page of objects objects, in a folder of their own.
struct Batch {
    fs::path folder;
    fs::path copies;
    std::vector<std::string> files;
    std::size_t bytes = 0;

    Batch(int objects, int count)
    {
        folder = benchFolder() / ("webloom-batch-" + std::to_string(::getpid()));
        copies = folder / "copies";
        fs::create_directories(copies);
        const std::string text = pageFileText(pageOfEveryKind(objects));
        for (int i = 0; i < count; ++i) {
            files.push_back((folder / ("page" + std::to_string(i) + ".wbl")).string());
            std::ofstream(files.back(), std::ios::binary) << text;
        }
        bytes = text.size() * files.size();
    }
    ~Batch() { fs::remove_all(folder); }
};

// Arguments: objects per page, number of files, jobs (0: one per core, the
// default). The counters give the mean times, the ratio of the compile to
// cp, and the compile's throughput in page-file bytes.
void BM_CompileBatchVsCopy(benchmark::State& state)
{
    const Batch batch(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    std::vector<std::string> compile{WEBLOOM_COMPILE};
    if (state.range(2) > 0)
        compile.push_back("-j" + std::to_string(state.range(2)));
    compile.insert(compile.end(), batch.files.begin(), batch.files.end());
    std::vector<std::string> copy{"cp"};
    copy.insert(copy.end(), batch.files.begin(), batch.files.end());
    copy.push_back(batch.copies.string());

    Clock::duration compiled{};
    Clock::duration copied{};
    for (auto _ : state) {
        const auto compileTime = runCommand(compile);
        const auto copyTime = runCommand(copy);
        compiled += compileTime;
        copied += copyTime;
        state.SetIterationTime(std::chrono::duration<double>(compileTime).count());
    }
    const auto iterations = static_cast<double>(state.iterations());
    const double compileMs = std::chrono::duration<double, std::milli>(compiled).count() / iterations;
    const double copyMs = std::chrono::duration<double, std::milli>(copied).count() / iterations;
    state.counters["compile_ms"] = compileMs;
    state.counters["cp_ms"] = copyMs;
    state.counters["ratio"] = copyMs > 0 ? compileMs / copyMs : 0;
    state.counters["MB/s"] = compileMs > 0 ? static_cast<double>(batch.bytes) / 1e3 / compileMs : 0;
}
BENCHMARK(BM_CompileBatchVsCopy)
    ->ArgNames({"objects", "files", "jobs"})
    ->Args({512, 1000, 1})
    ->Args({512, 1000, 0})
    ->Args({16, 5000, 1})
    ->Args({16, 5000, 0})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace webloom

BENCHMARK_MAIN();
