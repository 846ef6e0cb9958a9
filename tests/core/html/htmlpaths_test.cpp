#include "core/html/htmlpaths.h"

#include <gtest/gtest.h>

namespace webloom {
namespace {

struct PathCase {
    const char* input;
    const char* expected;
};

class HtmlFilePathTest : public testing::TestWithParam<PathCase> {};

TEST_P(HtmlFilePathTest, ReplacesOrAppendsTheExtension)
{
    EXPECT_EQ(htmlFilePath(GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Paths, HtmlFilePathTest, testing::Values(
    PathCase{"C:\\WEB\\INDEX.WBL", "C:\\WEB\\INDEX.htm"},
    PathCase{"/home/user/site/index.wbl", "/home/user/site/index.htm"},
    PathCase{"/home/user/my.site/index", "/home/user/my.site/index.htm"},
    PathCase{"C:\\MY.WEB\\INDEX", "C:\\MY.WEB\\INDEX.htm"},
    PathCase{"A:INDEX", "A:INDEX.htm"},
    PathCase{"page.old.wbl", "page.old.htm"},
    PathCase{"index", "index.htm"},
    PathCase{"index.", "index.htm"},
    PathCase{"", ".htm"}));

class LocalFileUrlTest : public testing::TestWithParam<PathCase> {};

TEST_P(LocalFileUrlTest, TurnsPathsIntoUrls)
{
    EXPECT_EQ(localFileUrl(GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Paths, LocalFileUrlTest, testing::Values(
    PathCase{"C:\\WEB\\LOGO.GIF", "file:///C|/WEB/LOGO.GIF"},
    PathCase{"C:LOGO.GIF", "file:///C|LOGO.GIF"},
    PathCase{"pics\\a.gif", "file:///pics/a.gif"},
    PathCase{"/home/user/logo.gif", "file:///home/user/logo.gif"},
    // An absolute POSIX path is kept whole: ":" and "\" are ordinary characters in it.
    PathCase{"/home/user/a:b\\c.gif", "file:///home/user/a:b\\c.gif"},
    PathCase{"LOGO.GIF", "LOGO.GIF"},
    PathCase{"pics/a.gif", "pics/a.gif"},
    PathCase{"", ""}));

class HtmlFileNameTest : public testing::TestWithParam<PathCase> {};

TEST_P(HtmlFileNameTest, TakesTheLowerCasedBaseName)
{
    EXPECT_EQ(htmlFileName(GetParam().input), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Paths, HtmlFileNameTest, testing::Values(
    PathCase{"C:\\WEB\\INDEX.WBL", "index.htm"},
    PathCase{"/home/user/Site/News.Old.wbl", "news.htm"},
    PathCase{"A:PAGE2.WBL", "page2.htm"},
    PathCase{"page1", "page1.htm"},
    PathCase{"/home/user/\xC3\x84RGER.wbl", "\xC3\x84rger.htm"}));

} // namespace
} // namespace webloom
