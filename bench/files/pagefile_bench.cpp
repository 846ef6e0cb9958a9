// Reading and writing the page file of a full page (512 objects, every kind
// in turn). Throughput is in page-file bytes.

#include "core/files/pagefilereader.h"
#include "core/files/pagefilewriter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace webloom {
namespace {

Lines objectOfKind(int kind, const std::string& id)
{
    switch (kind) {
    case 0: return {"!@#NFFF", "Text" + id, "Plain text of a paragraph, as typed in the text box of its dialog.",
                    "A second line with <b>markup</b> & an \xE9 accent."};
    case 1: return {"!#$1TFFM", "Picture" + id, "/home/user/site/pictures/logo.gif", "pictures/logo.gif", "Logo"};
    case 2: return {"$%^NFTFT", "Anchor" + id, "", "", "https://example.com/news.htm", "The latest news"};
    case 3: return {"^$#NFFTB", "Jump" + id, "/home/user/site/arrow.gif", "arrow.gif", "Label" + id, "Down"};
    case 4: return {"*%&NFFF", "Bullet" + id, "First", "first.htm", " Nested", "", "  Deeper", "deep.htm"};
    case 5: return {"*%@2FFF", "Enumerated" + id, "Step one", "", "Step two", "two.htm"};
    case 6: return {"#*%", "Paragrpah" + id};
    case 7: return {"#*(", "HRuling" + id};
    case 8: return {")(%NFFF", "SEdit" + id, "Your name:", "30", "60"};
    case 9: return {"()%NFFF", "MEdit" + id, "Comments:", "4", "40"};
    case 10: return {"$(!NFFF", "ListBox" + id, "Colour:", "3", "Red", "Green", "Blue"};
    case 11: return {"$)!NFFFV", "CheckBox" + id, "Send me:", "News", "T", "Offers", "F"};
    case 12: return {"%!~NFFFH", "RadioBtn" + id, "Format:", "HTML", "T", "Text", "F"};
    case 13: return {"`~)", "SubmitBtn" + id, "Send", "https://example.com/cgi-bin/form"};
    case 14: return {"`~(", "ResetBtn" + id, "Clear"};
    case 15: return {"LAB3FFF", "Label" + id, "A label's caption"};
    default: return {"LSTNFFF", "List" + id, "Home", "index.htm", " News", "news.htm"};
    }
}

PageRecord fullPage()
{
    PageRecord page;
    page.title = "A page that holds every kind of object";
    page.backgroundPicture = "/home/user/site/pictures/back.gif";
    page.backgroundServerLocation = "pictures/back.gif";
    for (int i = 0; i < PageRecord::MaxObjects; ++i)
        page.append(objectOfKind(i % 17, std::to_string(i)));
    return page;
}

void BM_ParsePageFile(benchmark::State& state)
{
    const std::string text = pageFileText(fullPage());
    for (auto _ : state) {
        PageFileReadResult result = parsePageFile(text, "bench.wbl");
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParsePageFile);

void BM_PageFileText(benchmark::State& state)
{
    const PageRecord page = fullPage();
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
    const PageRecord page = fullPage();
    const std::string path =
        (std::filesystem::temp_directory_path() / ("webloom-bench-" + std::to_string(::getpid()) + ".wbl")).string();
    if (writePageFile(path, page)) {
        state.SkipWithError("cannot write the page file");
        return;
    }
    const std::size_t bytes = pageFileText(page).size();
    for (auto _ : state) {
        PageFileReadResult result = readPageFile(path);
        benchmark::DoNotOptimize(result);
    }
    std::remove(path.c_str());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_ReadPageFileFromDisk);

} // namespace
} // namespace webloom

BENCHMARK_MAIN();
