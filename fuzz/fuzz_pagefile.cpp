// Feeds arbitrary bytes to the page-file reader, compiles what it read in both
// outputs, and checks that writing the page and reading it back gives the same
// page byte for byte.
#include "core/files/pagefilereader.h"
#include "core/files/pagefilewriter.h"
#include "core/html/htmlcompiler.h"
#include "core/model/textrules.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace webloom;

// Ends by abort rather than by a return value, because a crash is what makes the fuzzer stop and
// keep the input; the broken rule goes to stderr first.
void require(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "fuzz_pagefile: %s\n", what);
        std::abort();
    }
}

// The length is in bytes, and a line of exactly MaxLineLength passes. Of the line breaks only '\r'
// is looked for; a '\n' inside a line is let through.
bool isSoundLine(const std::string& line)
{
    return line.size() <= MaxLineLength && line.find('\r') == std::string::npos &&
           line.find('\x1A') == std::string::npos;
}

// The counts are compared before the loop, so that an index below a.count() is valid in b too. The
// modified and untitled flags take no part.
bool samePage(const PageRecord& a, const PageRecord& b)
{
    if (a.title() != b.title() || a.backgroundPicture() != b.backgroundPicture() ||
        a.backgroundServerLocation() != b.backgroundServerLocation() || a.properties() != b.properties() ||
        a.count() != b.count())
        return false;
    for (int i = 0; i < a.count(); ++i)
        if (a.object(i).Lines != b.object(i).Lines)
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const PageFileReadResult result = parsePageFile(bytes, "fuzz.wbl");
    const PageRecord& page = result.page;

    require((result.status == PageFileStatus::Ok) == result.message.empty(), "a message exactly on failure");
    if (isRefused(result.status))
        require(page.count() == 0 && page.title().empty(), "a refused file gives an empty page");
    // Whatever the status, the page must be usable from here on: none of the checks below asks
    // whether the reading failed.
    require(page.count() <= PageRecord::MaxObjects, "at most 512 objects");
    require(!page.modified() && !page.untitled(), "a page read is neither modified nor untitled");
    require(isSoundLine(page.title()) && isSoundLine(page.backgroundPicture()) &&
                isSoundLine(page.backgroundServerLocation()),
            "page lines are cut and free of line ends");
    for (const auto& [name, value] : page.properties().entries())
        require(!name.empty() && name.find(':') == std::string::npos && !value.empty() && isSoundLine(value),
                "page properties are named, set, cut and free of line ends");
    for (int i = 0; i < page.count(); ++i) {
        const Lines& lines = page.object(i).Lines;
        require(!lines.empty(), "no object without lines");
        for (const std::string& line : lines)
            require(isSoundLine(line), "object lines are cut and free of line ends");
    }

    (void)compilePage(page, OutputVersion::Server);
    (void)compilePage(page, OutputVersion::Local);

    // The round trip starts from the page and not from the input, whose bytes may differ from what
    // the writer makes of them. From the first writing on nothing may change: the page must be
    // equal and the second text identical, even when the first reading failed.
    const std::string text = pageFileText(page);
    const PageFileReadResult back = parsePageFile(text, "fuzz.wbl");
    require(back.status == PageFileStatus::Ok, "a written page reads back without error");
    require(samePage(page, back.page), "a written page reads back the same");
    require(pageFileText(back.page) == text, "writing again gives the same bytes");
    return 0;
}
