/*
 * Tests the text form of a page and the write that puts it on disk, mostly by reading the result
 * back. The PageFileText tests go through pageFileText and parsePageFile in memory, except the one
 * over the sample pages, which reads files of the source tree. The PageFileWrite tests send a page
 * through writePageFile into a folder of their own and compare what readPageFile or readWholeFile
 * returns. Exact strings pin the format, and round trips show that reader and writer agree on it.
 */
#include "core/files/pagefilereader.h"
#include "core/files/pagefilewriter.h"

#include "core/files/pagefilelimits.h"

#include "core/files/wholefile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace webloom {
namespace {

// Six lines come first: three fixed ones, the title, the background picture and its server
// location, blank here. Each object follows with its line count ahead of its lines, so the first
// one, with three lines, starts with 3.
TEST(PageFileText, SmallPageByteForByte)
{
    PageRecord page;
    page.setTitle("My page");
    page.setBackground("/home/user/back.gif", "");
    page.append({"!@#1TFF", "Text0", "Hello"});
    page.append({"#*(", "HRuling0"});
    EXPECT_EQ(pageFileText(page),
              "WEBLOOM-PAGE-DOCUMENT-HEADER-MARK01\r\n"
              "File Version:1.00\r\n"
              "Webloom 1.00\r\n"
              "My page\r\n"
              "/home/user/back.gif\r\n"
              "\r\n"
              "3\r\n!@#1TFF\r\nText0\r\nHello\r\n"
              "2\r\n#*(\r\nHRuling0\r\n");
}

// Title and background lines are written even when blank, because the reader finds them by
// position. Nothing marks the end of the objects, so a file that stops after line six is a page
// with none.
TEST(PageFileText, PageWithoutObjectsIsSixLinesAndReadsBackEmpty)
{
    const std::string text = pageFileText(PageRecord());
    EXPECT_EQ(text, "WEBLOOM-PAGE-DOCUMENT-HEADER-MARK01\r\nFile Version:1.00\r\nWebloom 1.00\r\n\r\n\r\n\r\n");
    const PageFileReadResult back = parsePageFile(text, "p.wbl");
    EXPECT_EQ(back.status, PageFileStatus::Ok);
    EXPECT_EQ(back.page.count(), 0);
}

// A line ends in CR LF, so a stray CR inside one would clash with that ending. The second object
// is there to show that reading goes on past the replaced characters.
TEST(PageFileText, CrAndCtrlZInsideALineBecomeSpacesSoTheRestSurvives)
{
    PageRecord page;
    page.setTitle("a\rb");
    page.append({"!@#NFFF", "Text0", "x\x1Ay"});
    page.append({"#*%", "Paragrpah0"});
    const PageFileReadResult back = parsePageFile(pageFileText(page), "p.wbl");
    ASSERT_EQ(back.status, PageFileStatus::Ok);
    EXPECT_EQ(back.page.title(), "a b");
    ASSERT_EQ(back.page.count(), 2);
    // The parentheses keep the macro from taking the commas inside the braces as argument
    // separators.
    EXPECT_EQ(back.page.object(0).Lines, (Lines{"!@#NFFF", "Text0", "x y"}));
    EXPECT_EQ(back.page.object(1).Lines, (Lines{"#*%", "Paragrpah0"}));
}

// The page's own properties stand in a block after the objects; a page
// without any is written as it always was.
TEST(PageFileText, PagePropertiesStandAfterTheObjectsAndReadBack)
{
    PageRecord page;
    page.setTitle("Fish");
    page.append({"#*(", "HRuling0"});
    const std::string without = pageFileText(page);
    page.setProperty(PageProperty::Description, "Fish & chips: <fresh>");
    page.setProperty("Colour", "blue");
    const std::string text = pageFileText(page);
    // The block is counted like an object: 3 stands for its heading and two properties. The
    // Description value has a colon of its own, so only the first colon of the line may end the
    // name when it is read back.
    EXPECT_EQ(text, without + "3\r\nPAGE-PROPERTIES\r\nDescription:Fish & chips: <fresh>\r\nColour:blue\r\n");
    // Six opening lines, three for the rule with its count, and four for the block with its count
    // make 13.
    EXPECT_EQ(pageFileSize(page).lines, 13u);

    const PageFileReadResult back = parsePageFile(text, "p.wbl");
    ASSERT_EQ(back.status, PageFileStatus::Ok);
    ASSERT_EQ(back.page.count(), 1) << "the block is no object";
    // Lines count from 1, and the entry is that of the object's count line, the first after the
    // six opening lines.
    EXPECT_EQ(back.objectLines, std::vector<int>{7});
    EXPECT_EQ(back.page.properties(), page.properties());
    EXPECT_EQ(pageFileText(back.page), text);

    // Setting an empty value removes the property, and with the last one gone the heading and its
    // count must go too.
    page.setProperty("Colour", "");
    page.setProperty(PageProperty::Description, "");
    EXPECT_EQ(pageFileText(page), without) << "a page whose properties are taken away is written as before";
}

// Every sample page reads and writes back byte for byte.
TEST(PageFileText, SamplePagesWriteBackAsTheyAre)
{
    const std::filesystem::path source = WEBLOOM_SOURCE_DIR;
    for (const std::filesystem::path& file :
         {source / "examples/index.wbl", source / "examples/form.wbl", source / "examples/news.wbl",
          source / "docs/every-kind.wbl"}) {
        const std::string bytes = readWholeFile(file.string()).bytes;
        ASSERT_FALSE(bytes.empty()) << file;
        const PageFileReadResult read = parsePageFile(bytes, file.string());
        ASSERT_EQ(read.status, PageFileStatus::Ok) << file;
        // Without this check a property block in a sample could pass unnoticed, since it would
        // also be written back the same.
        EXPECT_TRUE(read.page.properties().empty()) << file;
        EXPECT_EQ(pageFileText(read.page), bytes) << file;
    }
}

class PageFileWrite : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id and the test name keep tests that run at the same time out of each
        // other's folders.
        mFolder = std::filesystem::temp_directory_path() /
                  ("webloom-writer-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(mFolder);
    }
    void TearDown() override
    {
        // A test may have taken write permission from the folder, and without it remove_all could
        // not delete the entries inside.
        std::filesystem::permissions(mFolder, std::filesystem::perms::owner_all);
        std::filesystem::remove_all(mFolder);
    }
    std::string path(const std::string& name) const { return (mFolder / name).string(); }

    std::filesystem::path mFolder;
};

TEST_F(PageFileWrite, RoundTripKeepsEveryByte)
{
    PageRecord page;
    page.setTitle("Caf\xE9 <b>&amp;</b> \xFF\x80");
    page.setBackground("/home/user/pictures/back ground.gif", "images/back.gif");
    // Blank lines, outer spaces and a lone LF are all data: only CR LF ends a line, so an LF may
    // even come first.
    page.append({"!@#NFFF", "Text0", std::string(255, 'x'), "", "line with\nan LF", "\nLF first", "   spaces   "});
    page.append({"$%^NFFFM", "Anchor0", "", "", "index.htm", "<a href=\"x\">"});
    page.append({"*%&NFFF", "Bullet0", "  nested", "", "top", "page2.htm"});
    page.append({"#*%", "Paragrpah0"});
    page.append({"`~)", "SubmitBtn0", "Send", "/cgi-bin/mail"});

    const std::string file = path("round.wbl");
    ASSERT_TRUE(writePageFile(file, page));
    const PageFileReadResult back = readPageFile(file);
    ASSERT_EQ(back.status, PageFileStatus::Ok) << back.message;
    EXPECT_EQ(back.page.title(), page.title());
    EXPECT_EQ(back.page.backgroundPicture(), page.backgroundPicture());
    EXPECT_EQ(back.page.backgroundServerLocation(), page.backgroundServerLocation());
    ASSERT_EQ(back.page.count(), page.count());
    for (int i = 0; i < page.count(); ++i)
        EXPECT_EQ(back.page.object(i).Lines, page.object(i).Lines) << "object " << i;
    // Filling a page from a file must not count as an edit, and the page has a name from then on.
    EXPECT_FALSE(back.page.modified());
    EXPECT_FALSE(back.page.untitled());
    EXPECT_EQ(pageFileText(back.page), readWholeFile(file).bytes);
}

TEST_F(PageFileWrite, ReplacesAnOldFile)
{
    const std::string file = path("page.wbl");
    // The unnamed stream is destroyed at the end of the statement, so the text is on disk before
    // writePageFile runs.
    std::ofstream(file, std::ios::binary) << "old contents that are longer than the new page file text, by far......";
    PageRecord page;
    page.setTitle("New");
    ASSERT_TRUE(writePageFile(file, page));
    EXPECT_EQ(readWholeFile(file).bytes, pageFileText(page));
}

TEST_F(PageFileWrite, MissingFolderFailsWithTheSystemsReason)
{
    const WriteResult written = writePageFile(path("no-such-folder/page.wbl"), PageRecord());
    ASSERT_FALSE(written);
    EXPECT_FALSE(written.error().empty());
    // The writer reports the failure and does not make the folder itself.
    EXPECT_FALSE(std::filesystem::exists(path("no-such-folder")));
}

TEST_F(PageFileWrite, UnwritableFolderStillSavesTheWritablePageInPlace)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind the super-user";
    const std::string file = path("page.wbl");
    const std::string old = "WEBLOOM-PAGE-DOCUMENT-HEADER-MARK01\r\nold\r\n";
    std::ofstream(file, std::ios::binary) << old;
    // Without write permission no new file can be made beside the page, but the page itself can
    // still be opened and overwritten.
    std::filesystem::permissions(mFolder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);

    PageRecord page;
    page.setTitle("New");
    const WriteResult written = writePageFile(file, page);
    EXPECT_TRUE(written) << written.error();
    EXPECT_EQ(readWholeFile(file).bytes, pageFileText(page));
    // One entry means that no helper file was left beside the page.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(mFolder), std::filesystem::directory_iterator()), 1);
}

} // namespace
} // namespace webloom
