/*
 * Checks the recently used pages list together with the ini file that stores it: order, repeats,
 * the cap of eight and the other sections of the file. Each test has its own folder and a
 * ProfileFile in it. A test fills the list through RecentFiles or writes the ini text beforehand,
 * then compares paths() with the raw File keys.
 */
#include "core/files/atomicfile.h"
#include "core/files/wholefile.h"
#include "core/files/recentfiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace webloom {
namespace {

class RecentFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        mFolder = std::filesystem::temp_directory_path() /
                  ("webloom-recent-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(mFolder);
        profile = std::make_unique<ProfileFile>((mFolder / "Webloom.ini").string());
    }
    void TearDown() override { std::filesystem::remove_all(mFolder); }

    std::filesystem::path mFolder;
    std::unique_ptr<ProfileFile> profile;
};

TEST_F(RecentFilesTest, MostRecentFirstWithoutRepeatsAndAtMostEight)
{
    RecentFiles recent(*profile);
    // Ten adds overflow the list, so 1 and 2 drop off and 10 down to 3 remain. Adding 5 again
    // moves it to the front, and 3 stays last.
    for (int i = 1; i <= 10; ++i)
        recent.add("/pages/" + std::to_string(i) + ".wbl");
    recent.add("/pages/5.wbl");
    EXPECT_EQ(recent.paths(), (std::vector<std::string>{"/pages/5.wbl", "/pages/10.wbl", "/pages/9.wbl",
                                                        "/pages/8.wbl", "/pages/7.wbl", "/pages/6.wbl",
                                                        "/pages/4.wbl", "/pages/3.wbl"}));
    recent.remove("/pages/10.wbl");
    EXPECT_EQ(recent.paths().size(), 7u);
    EXPECT_EQ(recent.paths()[1], "/pages/9.wbl");
    // The default differs from the empty string, which tells a key left blank from a missing one.
    EXPECT_EQ(profile->GetProfileString("Recent Files", "File8", "<absent>"), "");
}

TEST_F(RecentFilesTest, KeepsTheOpenFilesSectionAsItIs)
{
    const std::string before = "[Webloom]\nNumber of Files=1\nOpenFile1=/a.wbl\n";
    ASSERT_TRUE(writeFileAtomically(profile->path(), before));
    RecentFiles(*profile).add("/b.wbl");
    const std::string after = readWholeFile(profile->path()).bytes;
    EXPECT_EQ(after.substr(0, before.size()), before);
    // A new RecentFiles on the same profile sees the page, so the list outlives the object that
    // added it.
    EXPECT_EQ(RecentFiles(*profile).paths(), std::vector<std::string>{"/b.wbl"});
}

TEST_F(RecentFilesTest, AHandEditedListIsCleanedAndStoredFromTheTop)
{
    // The list has gaps, a repeat and a key past the eighth. Reading skips all three; the next add
    // then writes /b.wbl and /a.wbl as File1 and File2 and empties File3 and File5.
    ASSERT_TRUE(writeFileAtomically(profile->path(),
                                      "[Recent Files]\nFile2=/a.wbl\nFile3=/a.wbl\nFile5=/b.wbl\nFile9=/c.wbl\n"));
    RecentFiles recent(*profile);
    EXPECT_EQ(recent.paths(), (std::vector<std::string>{"/a.wbl", "/b.wbl"}));
    recent.add("/b.wbl");
    EXPECT_EQ(recent.paths(), (std::vector<std::string>{"/b.wbl", "/a.wbl"}));
    EXPECT_EQ(profile->GetProfileString("Recent Files", "File1", ""), "/b.wbl");
    EXPECT_EQ(profile->GetProfileString("Recent Files", "File3", ""), "");
    EXPECT_EQ(profile->GetProfileString("Recent Files", "File5", ""), "");
}

} // namespace
} // namespace webloom
