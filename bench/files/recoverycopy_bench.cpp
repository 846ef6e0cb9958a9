// Writing the recovery copy of a full page (512 objects, every kind in
// turn), as the editor does shortly after each change: the page file and its
// record, both atomically. Its floor is one atomic write of the same page
// bytes, already made, into the same folder; the two run in turn so that a
// busy disk slows them alike.

#include "fullpage.h"

#include "core/files/atomicfile.h"
#include "core/files/pagefilewriter.h"
#include "core/recovery/recoveryfolder.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace webloom {
namespace {

void BM_RecoveryCopyRatio(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("webloom-bench-recovery-" + std::to_string(::getpid()));
    const RecoveryFolder recovery(folder.string());
    if (!recovery.make()) {
        state.SkipWithError("cannot make the recovery folder");
        return;
    }
    const PageRecord page = fullPageOfEveryKind();
    const std::string bytes = pageFileText(page);
    const ProcessIdentity self = currentProcess();
    const std::string name = recoveryCopyName(self, 1);
    const std::string floorPath = (folder / "floor.wbl").string();

    Clock::duration copy{};
    Clock::duration floor{};
    for (auto _ : state) {
        const auto start = Clock::now();
        const RecoveryRecord record{"/home/user/site/index.wbl", false, std::time(nullptr), self};
        if (!recovery.writeCopy(name, page, record)) {
            state.SkipWithError("cannot write the recovery copy");
            break;
        }
        const auto middle = Clock::now();
        if (!writeFileAtomically(floorPath, bytes)) {
            state.SkipWithError("cannot write the floor file");
            break;
        }
        const auto end = Clock::now();
        copy += middle - start;
        floor += end - middle;
        state.SetIterationTime(std::chrono::duration<double>(middle - start).count());
    }
    std::filesystem::remove_all(folder);
    const double copyUs = std::chrono::duration<double, std::micro>(copy).count();
    const double floorUs = std::chrono::duration<double, std::micro>(floor).count();
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["copy_us"] = copyUs / iterations;
    state.counters["floor_us"] = floorUs / iterations;
    state.counters["ratio"] = floorUs > 0 ? copyUs / floorUs : 0;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_RecoveryCopyRatio)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace webloom
