// Finding a word across a site, as a user waits for it: webloom-site
// replace --dry-run --match-case of a word over 2,000 random full pages
// against grep -r -F -c of the same word over the same files, the two in turn
// in every iteration; "ratio" is the first over the second. Argument 0: a
// word no page holds (the whole path of reading and searching); 1: a word
// of the pages' texts, each of its hits listed.
// The folder is $WEBLOOM_BENCH_FOLDER when set (/dev/shm for tmpfs), else the
// system's temporary folder.

#include "sitebatch.h"

#include <benchmark/benchmark.h>

namespace webloom {
namespace {

void BM_FindAgainstGrep(benchmark::State& state)
{
    const RandomSite site(2000);
    const std::string word = state.range(0) == 0 ? "zebra" : "summer";
    const std::vector<std::string> find{WEBLOOM_SITE, "replace", "--dry-run", "--match-case", word, "x",
                                        site.folder.string()};
    // -c: grep reads every file whatever its output (into /dev/null it would
    // stop at the first hit).
    const std::vector<std::string> grep{"grep", "-r", "-F", "-c", word, site.folder.string()};
    // grep exits 1 when nothing matches.
    runMeasured(grep, {0, 1}); // the files are in the cache for both
    Clock::duration found{};
    Clock::duration grepped{};
    for (auto _ : state) {
        const CommandRun findRun = runMeasured(find);
        grepped += runMeasured(grep, {0, 1}).took;
        found += findRun.took;
        state.SetIterationTime(std::chrono::duration<double>(findRun.took).count());
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["find_ms"] = milliseconds(found) / iterations;
    state.counters["grep_ms"] = milliseconds(grepped) / iterations;
    state.counters["ratio"] = grepped.count() > 0 ? milliseconds(found) / milliseconds(grepped) : 0;
    state.counters["MB"] = static_cast<double>(site.bytes) / 1e6;
}
BENCHMARK(BM_FindAgainstGrep)->ArgName("common")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
} // namespace webloom

BENCHMARK_MAIN();
