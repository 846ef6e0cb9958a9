// Compiling a full page (512 objects of every kind), alone and together with
// reading its page file. Throughput is in page-file bytes.

#include "core/files/pagefilereader.h"
#include "core/files/pagefilewriter.h"
#include "core/html/htmlcompiler.h"

#include <benchmark/benchmark.h>

#include <string>

namespace webloom {
namespace {

Lines objectOfKind(int kind, int n)
{
    const std::string id = std::to_string(n);
    switch (kind) {
    case 0: return {"!@#NFFF", "Text" + id, "The quick brown fox jumps over the lazy dog, line one.",
                    "A second line of text with <markup> & entities as typed.", "Third line."};
    case 1: return {"!#$2TFFM", "Picture" + id, "/home/user/site/pictures/logo.gif", "pictures/logo.gif", "Our logo"};
    case 2: return {"$%^NTFFT", "Anchor" + id, "/home/user/site/arrow.gif", "arrow.gif", "news.htm", "Read the news"};
    case 3: return {"^$#NFTFB", "Jump" + id, "", "", "Label" + id, "Jump to the label"};
    case 4: return {"*%&NFFF", "Bullet" + id, "First item", "first.htm", " Nested item", "", "  Deeper item",
                    "deeper.htm", "Back out", ""};
    case 5: return {"*%@1FFF", "Enumerated" + id, "Step one", "", "Step two", "two.htm", " Detail", ""};
    case 6: return {"#*%", "Paragrpah" + id};
    case 7: return {"#*(", "HRuling" + id};
    case 8: return {")(%NTFF", "SEdit" + id, "Your name:", "30", "60"};
    case 9: return {"()%NFFF", "MEdit" + id, "Comments:", "4", "40"};
    case 10: return {"$(!NFFF", "ListBox" + id, "Country:", "3", "Germany", "France", "Italy", "Spain"};
    case 11: return {"$)!NFFFH", "CheckBox" + id, "Topics:", "Releases", "T", "Tips", "F", "Events", "F"};
    case 12: return {"%!~NFFFV", "RadioBtn" + id, "Format:", "HTML", "T", "Plain text", "F"};
    case 13: return {"`~)", "SubmitBtn" + id, "Send", "https://example.com/cgi-bin/register"};
    case 14: return {"`~(", "ResetBtn" + id, "Clear"};
    case 15: return {"LAB2FFF", "Label" + id, "A label caption"};
    default: return {"LSTNFFF", "List" + id, "Home", "index.htm", " News", "news.htm", "Contact", ""};
    }
}

PageRecord fullPage()
{
    PageRecord page;
    page.title = "A page with every kind of object";
    page.backgroundPicture = "/home/user/site/bg.gif";
    page.backgroundServerLocation = "bg.gif";
    for (int i = 0; i < PageRecord::MaxObjects; ++i)
        page.append(objectOfKind(i % 17, i));
    return page;
}

void BM_CompilePage(benchmark::State& state)
{
    const PageRecord page = fullPage();
    const std::size_t bytes = pageFileText(page).size();
    const auto version = state.range(0) == 0 ? OutputVersion::Server : OutputVersion::Local;
    for (auto _ : state)
        benchmark::DoNotOptimize(compilePage(page, version));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_CompilePage)->Arg(0)->Arg(1)->ArgName("local");

void BM_ReadAndCompilePage(benchmark::State& state)
{
    const std::string text = pageFileText(fullPage());
    const std::string path = "bench.wbl";
    for (auto _ : state) {
        const PageFileReadResult read = parsePageFile(text, path);
        benchmark::DoNotOptimize(compilePage(read.page, OutputVersion::Server));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadAndCompilePage);

} // namespace
} // namespace webloom

BENCHMARK_MAIN();
