// Whole pages: each folder under golden/ holds a page file and the HTML
// expected from it in Server and Local output.

#include "core/files/wholefile.h"
#include "core/files/pagefilereader.h"
#include "core/html/htmlcompiler.h"

#include <gtest/gtest.h>

#include <string>

namespace webloom {
namespace {

// The returned path ends in a slash, so callers append a bare file name such as "page.wbl".
std::string goldenFolder(const std::string& name)
{
    return std::string(WEBLOOM_SOURCE_DIR) + "/tests/core/html/golden/" + name + "/";
}

std::string fileText(const std::string& path)
{
    // A read error fails the test without ending it, and the bytes are still returned, so the
    // caller's comparison runs as well.
    const FileContents contents = readWholeFile(path);
    EXPECT_FALSE(contents.error) << path << ": " << contents.error.value_or("");
    return contents.bytes;
}

class GoldenPageTest : public testing::TestWithParam<const char*> {};

TEST_P(GoldenPageTest, CompilesToTheExpectedHtml)
{
    const std::string folder = goldenFolder(GetParam());
    const PageFileReadResult read = readPageFile(folder + "page.wbl");
    // This one has to stop the test: comparing the HTML of a page that was not read would only
    // bury the read error under two long differences.
    ASSERT_EQ(read.status, PageFileStatus::Ok) << read.message;
    EXPECT_EQ(compilePage(read.page, OutputVersion::Server), fileText(folder + "server.html"));
    EXPECT_EQ(compilePage(read.page, OutputVersion::Local), fileText(folder + "local.html"));
}

INSTANTIATE_TEST_SUITE_P(Pages, GoldenPageTest,
                         testing::Values("every-kind", "list-nesting", "form", "empty-action", "short-objects",
                                         "long-lines"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             // GoogleTest takes letters, digits and underscores in a parameter's
                             // test name, so "every-kind" runs as "every_kind". Two folders
                             // differing only in '-' and '_' would clash.
                             for (char& c : name)
                                 if (c == '-')
                                     c = '_';
                             return name;
                         });

} // namespace
} // namespace webloom
