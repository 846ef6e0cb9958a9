#include "core/check/sitefiles.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace webloom {
namespace {

TEST(LexicallyNormalPath, GivesWhatTheFileSystemLibraryGives)
{
    // The checker compares links by these paths and reads the page files
    // they name: each must be exactly the library's answer.
    const char* const paths[] = {
        "/", "//", "///", "//a", "//a/", "//.", "//..", "//./", "///a//b", "/a", "/a/", "/a/.", "/a/./", "/a/..", "/a/../", "/..", "/../..", "/../a",
        "/a/b/../c", "/a/b/../../c", "/a/b/../../../c", "/a/./b/./c", "/a/b/c/..", "/a/b/c/../..", "/a/b/..c",
        "/a/b/...", "/a/..b/c", "/a/.b", "/a/b/.././", "/home/user/site/news.htm", "/home/user/site/./pics/../x.htm",
        "/a b/c#d/%20.htm", "/a/b//", "/.", "/./", "/a/../..", "/x/../y/./z/../w/",
    };
    for (const char* path : paths)
        EXPECT_EQ(lexicallyNormalPath(path), std::filesystem::path(path).lexically_normal().string()) << path;
}

} // namespace
} // namespace webloom
