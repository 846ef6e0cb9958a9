// Feeds arbitrary bytes as one text line to the run reader, and checks that
// the line the writer makes of the runs reads back as the same runs, holds
// no markup outside the set, and is written again byte for byte; then writes
// the line as a text, an item and a caption in the HTML5 output.
#include "core/html/htmlcompiler.h"
#include "core/model/lineencoding.h"
#include "core/model/textrules.h"
#include "core/model/textruns.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace webloom;

void require(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "fuzz_textruns: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    const ReadTextRuns read = readTextRuns(line);
    for (std::size_t i = 0; i < read.runs.size(); ++i) {
        require(!read.runs[i].text.empty(), "no empty run");
        require(!read.runs[i].link || !isScriptAddress(*read.runs[i].link), "no link to a script");
        if (i > 0)
            require(read.runs[i].style != read.runs[i - 1].style || read.runs[i].link != read.runs[i - 1].link,
                    "adjacent runs differ");
    }
    if (!mayHoldMarkup(line) && line.find('\0') == std::string_view::npos)
        require(!read.foreignMarkup && read.runs.size() <= 1 && plainText(read.runs) == lineAsUtf8(line) &&
                    (read.runs.empty() || (read.runs[0].style == 0 && !read.runs[0].link)),
                "a line without markup reads as its own text");

    const std::string written = writeTextRuns(read.runs);
    require(written.find_first_of("\r\n\x1A") == std::string::npos, "a written line holds no line end");
    const ReadTextRuns back = readTextRuns(written);
    require(!back.foreignMarkup && !back.scriptLink, "a written line holds only the set");
    require(back.runs == read.runs, "a written line reads back as the same runs");
    require(writeTextRuns(back.runs) == written, "writing again gives the same line");

    const std::string shown(line.substr(0, 255));
    PageRecord page;
    page.append({"!@#NTFF", "Text0", shown, written.substr(0, 255)});
    page.append({"*%&NFFF", "Bullet0", shown, "x.htm", shown, ""});
    page.append({"$%^NFFFT", "Anchor0", "", "", "x.htm", shown});
    page.append({"LABNFFF", "Label0", shown});
    HtmlOutput output(OutputVersion::Local);
    output.html5 = true;
    const std::string html = lowerAscii(compilePage(page, output));
    require(html.find("<script") == std::string::npos && html.find("href=\"javascript:") == std::string::npos &&
                html.find("href=\"vbscript:") == std::string::npos,
            "the HTML5 output holds no script");
    return 0;
}
