/*
 * Checks how the location of a page and the picture path stored in it combine into a path to open.
 * pageFolder gives the folder part with its slash, and resolvedLocalPath puts that in front of
 * relative paths.
 */
#include "core/files/picturepath.h"

#include <gtest/gtest.h>

namespace webloom {
namespace {

TEST(PicturePath, PageFolderIsEverythingUpToTheLastSlash)
{
    EXPECT_EQ(pageFolder("/home/ann/site/index.wbl"), "/home/ann/site/");
    EXPECT_EQ(pageFolder("site/index.wbl"), "site/");
    EXPECT_EQ(pageFolder("/index.wbl"), "/");
    EXPECT_EQ(pageFolder("index.wbl"), "");
    EXPECT_EQ(pageFolder(""), "");
}

TEST(PicturePath, OnlyRelativePosixPathsAreJoinedToTheFolder)
{
    struct Case {
        const char* stored;
        const char* folder;
        const char* expected;
    };
    // A folder without a closing slash gets one, as the second row shows. Parent steps are joined
    // as text and not worked out, so "../logo.gif" in "site/" gives "site/../logo.gif".
    const Case cases[] = {
        {"logo.gif", "/home/ann/site/", "/home/ann/site/logo.gif"},
        {"pics/logo.gif", "/home/ann/site", "/home/ann/site/pics/logo.gif"},
        {"../logo.gif", "site/", "site/../logo.gif"},
        {"logo.gif", "", "logo.gif"}, // untitled: the current folder
        {"/pics/logo.gif", "/home/ann/site/", "/pics/logo.gif"},
        {"C:\\WEB\\LOGO.GIF", "/home/ann/site/", "C:\\WEB\\LOGO.GIF"},
        {"", "/home/ann/site/", ""}, // no picture
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(resolvedLocalPath(c.stored, c.folder), c.expected);
    }
}

} // namespace
} // namespace webloom
