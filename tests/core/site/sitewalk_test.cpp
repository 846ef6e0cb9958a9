// Walking a site's folders: every page and file once, links followed for
// reading, loops and limits that cannot make the walk run without end.
#include "core/site/sitewalk.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace webloom;
namespace fs = std::filesystem;

namespace {

class SiteWalkTest : public testing::Test {
protected:
    void SetUp() override
    {
        // A folder of each test's own: the tests run at once in processes of their own.
        mFolder = fs::path(testing::TempDir()) /
                  ("site-walk-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(mFolder);
        fs::create_directories(mFolder / "site/sub/deeper");
        fs::create_directories(mFolder / "site/.git");
        fs::create_directories(mFolder / "elsewhere");
        for (const char* name : {"site/index.wbl", "site/logo.gif", "site/sub/news.WBL", "site/sub/deeper/a.wbl",
                                 "site/.git/x.wbl", "elsewhere/linked.wbl"})
            std::ofstream(mFolder / name) << "x";
        fs::create_directory_symlink("..", mFolder / "site/sub/loop");
        fs::create_directory_symlink("../elsewhere", mFolder / "site/shared");
        fs::create_symlink("gone.wbl", mFolder / "site/dangling.wbl");
        mRoot = mFolder.string() + "/site/";
    }
    void TearDown() override { fs::remove_all(mFolder); }

    fs::path mFolder;
    std::string mRoot;
};

} // namespace

TEST_F(SiteWalkTest, ListsEveryFileOnceFollowingLinksForReading)
{
    const SiteListing listing = listSite(mRoot);
    EXPECT_EQ(listing.root, mRoot);
    EXPECT_EQ(listing.pages, (std::vector<std::string>{mRoot + "index.wbl", mRoot + "shared/linked.wbl",
                                                       mRoot + "sub/news.WBL", mRoot + "sub/deeper/a.wbl"}));
    EXPECT_EQ(listing.others, std::vector<std::string>{mRoot + "logo.gif"});
    EXPECT_EQ(listing.folders,
              (std::vector<std::string>{mRoot + "shared/", mRoot + "sub/", mRoot + "sub/deeper/", mRoot + "sub/loop/"}));
    EXPECT_TRUE(listing.problems.empty());
    EXPECT_FALSE(listing.cutShort);
}

TEST_F(SiteWalkTest, StopsAtItsLimitsAndSaysSo)
{
    // The first folder holds five names: which four are read is the
    // system's order, and no folder is walked after them.
    SiteListing listing = listSite(mRoot, {4, 64});
    EXPECT_TRUE(listing.cutShort);
    EXPECT_LE(listing.pages.size() + listing.others.size(), 2u);
    EXPECT_TRUE(listing.folders.size() <= 2u);
    ASSERT_EQ(listing.problems.size(), 1u);
    EXPECT_EQ(listing.problems[0], "The site holds more than 4 files and folders; those past them are left out");

    listing = listSite(mRoot, {100, 1});
    EXPECT_TRUE(listing.cutShort);
    EXPECT_EQ(listing.pages, (std::vector<std::string>{mRoot + "index.wbl", mRoot + "shared/linked.wbl",
                                                       mRoot + "sub/news.WBL"}));
    EXPECT_EQ(listing.problems.size(), 2u); // sub/deeper and sub/loop

    listing = listSite(mFolder.string() + "/missing");
    ASSERT_EQ(listing.problems.size(), 1u);
    EXPECT_EQ(listing.problems[0], "The folder " + mFolder.string() + "/missing/ cannot be read: No such file or directory");
}
