/*
 * Tests reading and writing of an ini file of sections and key=value lines, and the choice of
 * where that file lies. The fixture gives each test a folder and a path; a test puts text there
 * with writeText, works on it through a ProfileFile, and compares the whole file by text() or
 * single values by the getters. Whole-file comparison matters because a write must leave other
 * sections, comments and key order alone.
 */
#include "core/files/atomicfile.h"
#include "core/files/wholefile.h"
#include "core/files/profilefile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace webloom {
namespace {

class ProfileTest : public ::testing::Test {
protected:
    // Only the folder is made here. The ini file stays absent until a test writes it, which the
    // tests of a missing file depend on.
    void SetUp() override
    {
        mFolder = std::filesystem::temp_directory_path() /
                  ("webloom-profile-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(mFolder);
        mPath = (mFolder / "Webloom.ini").string();
    }
    void TearDown() override { std::filesystem::remove_all(mFolder); }

    // ASSERT_TRUE needs a function that returns void, and on failure it leaves this helper, not
    // the calling test.
    void writeText(const std::string& text) { ASSERT_TRUE(writeFileAtomically(mPath, text)); }
    std::string text() const { return readWholeFile(mPath).bytes; }

    std::filesystem::path mFolder;
    std::string mPath;
};

TEST_F(ProfileTest, MissingFileGivesDefaults)
{
    ProfileFile profile(mPath);
    EXPECT_EQ(profile.GetProfileString("Webloom", "Form Height", "480"), "480");
}

// The same key stands in [other] with 1, so getting 300 shows that the section decides. Blanks go
// only at the ends: the one inside "/a/b c.wbl" stays.
TEST_F(ProfileTest, NamesCompareWithoutCaseAndBlanksAroundAreDropped)
{
    writeText("[other]\nForm Height=1\n\n[WEBLOOM]\n  form height = 300 \nOpenFile1=/a/b c.wbl\n");
    ProfileFile profile(mPath);
    EXPECT_EQ(profile.GetProfileString("Webloom", "Form Height", "480"), "300");
    EXPECT_EQ(profile.GetProfileString("webloom", "OPENFILE1", ""), "/a/b c.wbl");
    EXPECT_EQ(profile.GetProfileString("Webloom", "OpenFile2", "none"), "none");
    EXPECT_EQ(profile.GetProfileString("Missing", "Form Height", "x"), "x");
}

TEST_F(ProfileTest, SectionListsEachKeyOnceInFileOrder)
{
    writeText("[Other]\nx=1\n[webloom]\n; note\n OpenFile2 = /b.wbl \nopenfile1=/a.wbl\nOPENFILE2=/later.wbl\n"
              "Empty=\n[Last]\ny=2\n");
    ProfileFile profile(mPath);
    using Entries = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(profile.GetProfileSection("Webloom"),
              (Entries{{"OpenFile2", "/b.wbl"}, {"openfile1", "/a.wbl"}, {"Empty", ""}}));
    EXPECT_EQ(profile.GetProfileSection("Missing"), Entries{});
    EXPECT_EQ(ProfileFile((mFolder / "absent.ini").string()).GetProfileSection("Webloom"), Entries{});
}

TEST_F(ProfileTest, WritingKeepsOtherSectionsAndLines)
{
    writeText("; a comment\r\n[Other]\r\nkey=1\r\n\r\n[webloom]\r\nForm Width=100\r\n\r\n[Last]\r\nz=2\r\n");
    ProfileFile profile(mPath);
    ASSERT_TRUE(profile.WriteProfileString("Webloom", "form width", "640"));
    ASSERT_TRUE(profile.WriteProfileString("Webloom", "Number of Files", "0"));
    // A replaced line takes the caller's spelling of the key, and a new key goes after the
    // section's last filled line, ahead of the blank one. The whole file comes out with LF
    // endings, though it was read with CR LF.
    EXPECT_EQ(text(), "; a comment\n[Other]\nkey=1\n\n[webloom]\nform width=640\nNumber of Files=0\n\n"
                      "[Last]\nz=2\n");
    EXPECT_EQ(profile.GetProfileString("Other", "key", ""), "1");
}

TEST_F(ProfileTest, WritingMakesTheFileAndSection)
{
    ProfileFile profile(mPath);
    ASSERT_TRUE(profile.WriteProfileString("Webloom", "Form State", "Maximized"));
    EXPECT_EQ(text(), "[Webloom]\nForm State=Maximized\n");
    ASSERT_TRUE(profile.WriteProfileString("Webloom", "OpenFile1", "/x/a=b.wbl"));
    // Only the first equals sign divides key from value, so a path may contain more of them.
    EXPECT_EQ(profile.GetProfileString("Webloom", "OpenFile1", ""), "/x/a=b.wbl");
}

TEST_F(ProfileTest, RefusedWritesLeaveTheFileAsItWas)
{
    writeText("[Webloom]\nForm State=Normal\n");
    ProfileFile profile(mPath);
    // Written as it is, the value would spill onto a second line and b would no longer belong to
    // OpenFile1.
    EXPECT_FALSE(profile.WriteProfileString("Webloom", "OpenFile1", "a\nb"));
    ProfileFile inMissingFolder((mFolder / "no" / "such" / "Webloom.ini").string());
    EXPECT_FALSE(inMissingFolder.WriteProfileString("Webloom", "Form State", "Normal"));
    EXPECT_EQ(text(), "[Webloom]\nForm State=Normal\n");
}

using Entries = std::vector<std::pair<std::string, std::string>>;

// A session written as it grows ends as the one write at its end would
// leave it, keys around it untouched.
TEST_F(ProfileTest, KeysWrittenTogetherStayInTheirOrder)
{
    // The order of the pairs is the order wanted in the file, hence a vector and not a map.
    const Entries one = {{"OpenFile1", "/a"}, {"Number of Files", "1"}, {"Form State", "Normal"}};
    const Entries three = {{"OpenFile1", "/a"}, {"OpenFile2", "/b"}, {"OpenFile3", "/c"},
                           {"Number of Files", "3"}, {"Form State", "Maximized"}, {"Form Height", "480"}};
    const std::string before = "[Webloom]\nPage Language=en\n\n[Recent Files]\nFile1=/a\n";
    writeText(before);
    ProfileFile profile(mPath);
    ASSERT_TRUE(profile.WriteProfileStrings("Webloom", three));
    const std::string once = text();
    EXPECT_EQ(once, "[Webloom]\nPage Language=en\nOpenFile1=/a\nOpenFile2=/b\nOpenFile3=/c\nNumber of Files=3\n"
                    "Form State=Maximized\nForm Height=480\n\n[Recent Files]\nFile1=/a\n");
    writeText(before);
    ASSERT_TRUE(profile.WriteProfileStrings("Webloom", one));
    ASSERT_TRUE(profile.WriteProfileStrings("Webloom", three));
    // After the short list, Number of Files follows OpenFile1 directly. The longer list must then
    // put OpenFile2 and OpenFile3 between them, since adding new keys at the section's end would
    // give another order than the single write.
    EXPECT_EQ(text(), once);
    // Fewer again: the keys past the count stay, as they always did.
    ASSERT_TRUE(profile.WriteProfileStrings("Webloom", one));
    // OpenFile3 outlives the shorter list, so Number of Files, now 1, has to tell a reader where
    // the list stops.
    EXPECT_EQ(profile.GetProfileString("Webloom", "OpenFile3", ""), "/c");
    EXPECT_EQ(profile.GetProfileString("Webloom", "Number of Files", ""), "1");

    ProfileFile fresh((mFolder / "fresh.ini").string());
    ASSERT_TRUE(fresh.WriteProfileStrings("Webloom", three));
    EXPECT_EQ(readWholeFile(fresh.path()).bytes, "[Webloom]\nOpenFile1=/a\nOpenFile2=/b\nOpenFile3=/c\nNumber of Files=3\n"
                                                 "Form State=Maximized\nForm Height=480\n");
}

// The first pair is valid and the second is not. Form State must still read Normal, so all values
// have to be checked before the file is changed. A lone CR counts as a line break too.
TEST_F(ProfileTest, ALineBreakInOneValueWritesNoneOfTheKeys)
{
    writeText("[Webloom]\nForm State=Normal\n");
    ProfileFile profile(mPath);
    EXPECT_FALSE(profile.WriteProfileStrings("Webloom", Entries{{"Form State", "Maximized"}, {"OpenFile1", "a\rb"}}));
    EXPECT_EQ(text(), "[Webloom]\nForm State=Normal\n");
}

// The first argument names the file itself, while the other two are folders to which the file name
// is added, with .config between for the home folder. Null and empty both mean not set, so either
// falls through to the next choice.
TEST(ProfilePath, ChoosesOverrideThenXdgThenHome)
{
    EXPECT_EQ(profilePath("/tmp/p.ini", "/x", "/h"), "/tmp/p.ini");
    EXPECT_EQ(profilePath("", "/x", "/h"), "/x/Webloom.ini");
    EXPECT_EQ(profilePath(nullptr, nullptr, "/h"), "/h/.config/Webloom.ini");
    EXPECT_EQ(profilePath(nullptr, "", "/h"), "/h/.config/Webloom.ini");
}

} // namespace
} // namespace webloom
