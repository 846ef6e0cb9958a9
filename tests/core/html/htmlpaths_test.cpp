/*
 * Checks three conversions of path text: page path to HTML path, page path to bare HTML file name,
 * and picture path to the address used in Local output. Each one is a table of input and expected
 * pairs run through a single comparison. Both DOS and POSIX paths occur, so backslash, slash and
 * drive colon all matter.
 */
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

// A dot counts as the start of an extension only in the last part of the path: "my.site/index"
// gains .htm, while "page.old.wbl" loses just .wbl. A lone final dot is replaced, not doubled.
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
    PathCase{"", ""},
    // Bytes that would end the path early, start a query or fragment, or may
    // not stand in an address are percent-encoded, in every form of path.
    PathCase{"/home/user/hash#dir/a.gif", "file:///home/user/hash%23dir/a.gif"},
    PathCase{"hash#dir/a.gif", "hash%23dir/a.gif"},
    PathCase{"C:\\WEB#1\\A.GIF", "file:///C|/WEB%231/A.GIF"},
    PathCase{"/pics/100%/what?.gif", "file:///pics/100%25/what%3F.gif"},
    PathCase{"my pictures/sky blue.gif", "my%20pictures/sky%20blue.gif"},
    PathCase{"/a\"b.gif", "file:///a%22b.gif"},
    PathCase{"tab\t" "there\x7F.gif", "tab%09there%7F.gif"},
    PathCase{"/home/\xC3\x84rger/\xFF.gif", "file:///home/%C3%84rger/%FF.gif"}));

class HtmlFileNameTest : public testing::TestWithParam<PathCase> {};

TEST_P(HtmlFileNameTest, IsTheCompiledFileWithoutItsFolder)
{
    EXPECT_EQ(htmlFileName(GetParam().input), GetParam().expected);
}

// A drive colon ends the folder part just as a slash does, so "A:PAGE2.WBL" gives PAGE2.htm. Bytes
// above 7F pass through unencoded, unlike in the URLs above.
INSTANTIATE_TEST_SUITE_P(Paths, HtmlFileNameTest, testing::Values(
    PathCase{"C:\\WEB\\INDEX.WBL", "INDEX.htm"},
    PathCase{"/home/user/Site/News.wbl", "News.htm"},
    PathCase{"/home/user/site/my.site.wbl", "my.site.htm"},
    PathCase{"/home/user/my.site/index", "index.htm"},
    PathCase{"A:PAGE2.WBL", "PAGE2.htm"},
    PathCase{"page1", "page1.htm"},
    PathCase{"/home/user/\xC3\x84RGER.wbl", "\xC3\x84RGER.htm"}));

} // namespace
} // namespace webloom
