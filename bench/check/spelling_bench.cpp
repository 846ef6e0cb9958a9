// Spell-checking full pages as the page window marks them and as
// webloom-check --spelling reports them, on the installed en_US dictionary:
// random full pages of 512 objects written to disk, each read back, its
// words taken (pageSpellingWords) and looked up by a checker opened fresh
// for the batch, so that no word is known beforehand. "mark_ms" is one
// page's reading and marking, "report_ms" the same with the findings and
// their suggestions; "ratio" is marking over the floor, reading the page.

#include "fullpage.h"

#include "core/check/spellingcheck.h"
#include "core/files/pagefilereader.h"
#include "core/files/pagefilewriter.h"
#include "core/spelling/hunspellchecker.h"
#include "core/spelling/spellingwords.h"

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

constexpr int Pages = 10;

void BM_SpellCheckFullPage(benchmark::State& state)
{
    const fs::path folder = fs::temp_directory_path() / ("webloom-spelling-bench-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    std::vector<std::string> files;
    for (int i = 0; i < Pages; ++i) {
        files.push_back((folder / ("page" + std::to_string(i) + ".wbl")).string());
        if (!writePageFile(files.back(), randomFullPage(static_cast<unsigned>(i + 1)))) {
            state.SkipWithError("cannot write the page files");
            return;
        }
    }
    if (!openSpellCheckerFor("en", {std::string(SystemDictionaryFolder)})) {
        state.SkipWithError("no en_US dictionary installed");
        fs::remove_all(folder);
        return;
    }
    Clock::duration reading{};
    Clock::duration marking{};
    Clock::duration reporting{};
    std::size_t words = 0;
    std::size_t marks = 0;
    std::size_t findings = 0;
    for (auto _ : state) {
        OpenedSpellChecker markChecker = openSpellCheckerFor("en", {std::string(SystemDictionaryFolder)});
        OpenedSpellChecker reportChecker = openSpellCheckerFor("en", {std::string(SystemDictionaryFolder)});
        const auto start = Clock::now();
        for (const std::string& file : files)
            benchmark::DoNotOptimize(readPageFile(file).page.count());
        const auto read = Clock::now();
        for (const std::string& file : files) {
            const PageFileReadResult page = readPageFile(file);
            for (const PageWord& word : pageSpellingWords(page.page)) {
                ++words;
                marks += markChecker.checker->isCorrect(word.word) ? 0 : 1;
            }
        }
        const auto marked = Clock::now();
        for (const std::string& file : files) {
            const PageFileReadResult page = readPageFile(file);
            findings += spellingFindings(page.page, page.objectLines, *reportChecker.checker).size();
        }
        const auto reported = Clock::now();
        reading += read - start;
        marking += marked - read;
        reporting += reported - marked;
        state.SetIterationTime(std::chrono::duration<double>(reported - start).count());
    }
    fs::remove_all(folder);
    const double pages = static_cast<double>(state.iterations()) * Pages;
    const double readMs = std::chrono::duration<double, std::milli>(reading).count() / pages;
    const double markMs = std::chrono::duration<double, std::milli>(marking).count() / pages;
    state.counters["read_ms"] = readMs;
    state.counters["mark_ms"] = markMs;
    state.counters["report_ms"] = std::chrono::duration<double, std::milli>(reporting).count() / pages;
    state.counters["ratio"] = readMs > 0 ? markMs / readMs : 0;
    state.counters["words_per_page"] = static_cast<double>(words) / pages;
    state.counters["marks_per_page"] = static_cast<double>(marks) / pages;
    state.counters["findings_per_page"] = static_cast<double>(findings) / pages;
}
BENCHMARK(BM_SpellCheckFullPage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
} // namespace webloom

BENCHMARK_MAIN();
