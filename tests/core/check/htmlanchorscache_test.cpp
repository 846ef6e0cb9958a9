#include "core/check/htmlanchorscache.h"
#include "core/check/sitefiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sys/time.h>
#include <unistd.h>

namespace webloom {
namespace {

namespace fs = std::filesystem;

class HtmlAnchorsCacheTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        mFolder = fs::temp_directory_path() / ("webloom-anchorscache-" + std::to_string(::getpid()));
        fs::create_directories(mFolder);
        mPath = (mFolder / "target.htm").string();
    }
    void TearDown() override { fs::remove_all(mFolder); }

    void write(const std::string& html, long second)
    {
        std::ofstream(mPath, std::ios::binary | std::ios::trunc) << html;
        const timeval times[2] = {{second, 0}, {second, 0}};
        ASSERT_EQ(::utimes(mPath.c_str(), times), 0);
    }

    fs::path mFolder;
    std::string mPath;
};

// Checks one after another, each with its own SiteFiles, as the editor
// makes them: an unchanged target is read once, a changed one (even of the
// same size) again, a removed one is not there.
TEST_F(HtmlAnchorsCacheTest, ReadsATargetAgainOnlyWhenItsFileChanged)
{
    HtmlAnchorsCache cache;
    auto idsSeen = [&] {
        SiteFiles site(&cache);
        const HtmlAnchors* anchors = site.anchorsOfHtmlFile(mPath);
        return anchors ? anchors->ids : std::vector<std::string>{"(none)"};
    };
    write("<p id=one>", 1000);
    EXPECT_EQ(idsSeen(), std::vector<std::string>{"one"});
    EXPECT_EQ(idsSeen(), std::vector<std::string>{"one"});
    EXPECT_EQ(cache.reads(), 1);

    write("<p id=two>", 1001); // the same size, a new time
    EXPECT_EQ(idsSeen(), std::vector<std::string>{"two"});
    EXPECT_EQ(cache.reads(), 2);

    // Replaced by another file with the same size and time: a new identity.
    const std::string other = (mFolder / "other.htm").string();
    std::ofstream(other, std::ios::binary) << "<p id=new>";
    const timeval times[2] = {{1001, 0}, {1001, 0}};
    ASSERT_EQ(::utimes(other.c_str(), times), 0);
    fs::rename(other, mPath);
    EXPECT_EQ(idsSeen(), std::vector<std::string>{"new"});
    EXPECT_EQ(cache.reads(), 3);

    fs::remove(mPath);
    EXPECT_EQ(idsSeen(), std::vector<std::string>{"(none)"});
}

} // namespace
} // namespace webloom
