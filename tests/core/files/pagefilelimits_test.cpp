#include "core/files/pagefilelimits.h"

#include "core/files/pagefilereader.h"
#include "core/files/pagefilewriter.h"
#include "core/model/textrules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace webloom {
namespace {

// A page whose file has exactly lines lines and bytes bytes (bytes large
// enough for the lines), in two objects, the second padded with long lines.
PageRecord pageOfSize(std::size_t lines, std::size_t bytes)
{
    PageRecord page;
    page.setTitle("Limits");
    Lines first{"!@#NFFF", "Text0"};
    Lines second{"!@#NFFF", "Text1"};
    const std::size_t objectLines = lines - 6 - 2; // the header and two count lines
    first.resize(objectLines / 2);
    second.resize(objectLines - first.size());
    page.append(first);
    page.append(second);
    std::size_t missing = bytes - pageFileSize(page).bytes;
    for (Lines* lines : {&first, &second}) {
        for (std::size_t i = 2; i < lines->size() && missing > 0; ++i) {
            const std::size_t add = std::min(missing, MaxLineLength);
            (*lines)[i].assign(add, 'x');
            missing -= add;
        }
    }
    page.replaceLines(0, std::move(first));
    page.replaceLines(1, std::move(second));
    return page;
}

TEST(PageFileLimits, TheSizeIsWhatTheWriterWrites)
{
    PageRecord page = pageOfSize(1000, 60000);
    EXPECT_EQ(pageFileSize(page).lines, 1000u);
    EXPECT_EQ(pageFileSize(page).bytes, 60000u);
    page.setBackground("back.gif", "http://example.org/");
    page.append({"#*(", "HRuling0"});
    const std::string text = pageFileText(page);
    const PageFileSize size = pageFileSize(page);
    EXPECT_EQ(size.bytes, text.size());
    EXPECT_EQ(size.lines, static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')));
}

// The writer writes what the reader reads, up to the last line and byte; one
// more and both refuse it, the reader with its message, the writer with the
// same limit, so that no page the editor saves is refused when opened.
TEST(PageFileLimits, TheWriterAndTheReaderShareEachLimit)
{
    const std::string file =
        (std::filesystem::temp_directory_path() / ("webloom-limits-" + std::to_string(::getpid()) + ".wbl")).string();
    struct Case {
        const char* name;
        std::size_t lines;
        std::size_t bytes;
        PageFileLimit limit;
    };
    const Case cases[] = {
        {"every line", MaxPageFileLines, MaxPageFileLines * 2 + 200, PageFileLimit::None},
        {"one line more", MaxPageFileLines + 1, MaxPageFileLines * 2 + 200, PageFileLimit::Lines},
        {"every byte", 70000, MaxPageFileBytes, PageFileLimit::None},
        {"one byte more", 70000, MaxPageFileBytes + 1, PageFileLimit::Bytes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PageRecord page = pageOfSize(c.lines, c.bytes);
        ASSERT_EQ(pageFileSize(page).lines, c.lines);
        ASSERT_EQ(pageFileSize(page).bytes, c.bytes);
        EXPECT_EQ(passedLimit(page.count(), pageFileSize(page)), c.limit);
        const PageFileReadResult read = parsePageFile(pageFileText(page), file);
        const WriteResult written = writePageFile(file, page);
        if (c.limit == PageFileLimit::None) {
            EXPECT_EQ(read.status, PageFileStatus::Ok);
            ASSERT_TRUE(written);
            EXPECT_EQ(readPageFile(file).status, PageFileStatus::Ok);
        } else {
            EXPECT_EQ(read.status, PageFileStatus::TooLarge);
            EXPECT_EQ(read.message, pageFileLimitMessage(c.limit, file));
            EXPECT_FALSE(written);
            EXPECT_EQ(written.error(), pageFileLimitReason(c.limit));
        }
    }
    std::filesystem::remove(file);
    EXPECT_EQ(pageFileLimitReason(PageFileLimit::Lines), "it would hold more than 262144 lines");
    EXPECT_EQ(pageFileLimitReason(PageFileLimit::Bytes), "it would be larger than 16 MiB");
    EXPECT_EQ(pageFileLimitMessage(PageFileLimit::Bytes, "/a.wbl"), "The file /a.wbl is larger than 16 MiB!");
}

} // namespace
} // namespace webloom
