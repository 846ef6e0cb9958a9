/*
 * Checks that a file is read whole or not at all, with a reason given when it is refused. The
 * fixture gives each test a folder of its own, and put() fills it with files of known content. The
 * limit is tried against files that state their size, a huge sparse one and a /proc file that
 * states none; pipes, folders and missing paths must fail without being taken for too large. The
 * last test fixes the wording of sizes in messages.
 */
#include "core/files/wholefile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace webloom {
namespace {

namespace fs = std::filesystem;

class WholeFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        mFolder = fs::temp_directory_path() / ("webloom-whole-" + std::to_string(::getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(mFolder);
    }
    void TearDown() override { fs::remove_all(mFolder); }

    std::string put(const std::string& name, const std::string& text) const
    {
        const std::string file = (mFolder / name).string();
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before its path is returned. Binary mode keeps the size equal to that of the text.
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

    fs::path mFolder;
};

TEST_F(WholeFileTest, ReadsAFileUpToItsLimitAndRefusesOneByteMore)
{
    struct Case {
        std::size_t size;
        std::size_t limit;
        bool read;
    };
    // The limit itself is still allowed: 10 bytes pass a limit of 10 and 11 do not, and an empty
    // file passes even a limit of 0.
    const Case cases[] = {{0, 0, true}, {0, 10, true}, {10, 10, true}, {11, 10, false}, {70000, 65536, false},
                          {65536, 65536, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.size) + " bytes, limit " + std::to_string(c.limit));
        const std::string text(c.size, 'x');
        const FileContents contents = readWholeFile(put("file", text), c.limit);
        EXPECT_EQ(contents.tooLarge, !c.read);
        EXPECT_EQ(!contents.error, c.read);
        // A refused file gives no bytes at all, not its first part up to the limit.
        EXPECT_EQ(contents.bytes, c.read ? text : std::string());
        if (!c.read) {
            EXPECT_EQ(*contents.error, tooLargeReason(c.limit));
        }
    }
}

TEST_F(WholeFileTest, RefusesAHugeSparseFileAtOnceWithoutHoldingIt)
{
    const std::string file = (mFolder / "huge").string();
    // Growing the empty file to 200 GiB writes no data. The cast comes before the shift because
    // 200 << 30 does not fit an int.
    ASSERT_EQ(::truncate(put("huge", "").c_str(), off_t(200) << 30), 0);
    const auto start = std::chrono::steady_clock::now();
    const FileContents contents = readWholeFile(file, std::size_t(1) << 20);
    // Reading 200 GiB takes far longer than this, so the refusal has to come from the stated size.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
    EXPECT_TRUE(contents.tooLarge);
    EXPECT_EQ(*contents.error, "the file is larger than 1 MiB");
    EXPECT_TRUE(contents.bytes.empty());
}

TEST_F(WholeFileTest, AFileThatClaimsNoSizeIsHeldToTheLimitAsItIsRead)
{
    // The files of /proc say they are empty and are read to their end.
    const FileContents whole = readWholeFile("/proc/self/stat", 4096);
    ASSERT_FALSE(whole.error);
    EXPECT_NE(whole.bytes.find(std::to_string(::getpid()) + " ("), std::string::npos);
    // The stated size of 0 would pass a check made before reading, so only counting the bytes as
    // they arrive can stop this at 8.
    const FileContents cut = readWholeFile("/proc/self/stat", 8);
    EXPECT_TRUE(cut.tooLarge);
    EXPECT_TRUE(cut.bytes.empty());
}

TEST_F(WholeFileTest, WhatIsNoRegularFileIsNotReadAndNothingWaits)
{
    // The pipe has no writer, so an ordinary blocking open for reading would hang here.
    ASSERT_EQ(::mkfifo((mFolder / "pipe").c_str(), 0600), 0);
    struct Case {
        std::string path;
        const char* reason;
    };
    const Case cases[] = {{(mFolder / "pipe").string(), "Not a regular file"},
                          {mFolder.string(), "Is a directory"},
                          {(mFolder / "missing").string(), "No such file or directory"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const FileContents contents = readWholeFile(c.path, 100);
        ASSERT_TRUE(contents.error);
        EXPECT_EQ(*contents.error, c.reason);
        EXPECT_FALSE(contents.tooLarge);
    }
}

TEST(ByteCountText, NamesWholeMebiAndKibibytesAndElseBytes)
{
    // A larger unit is used only when it divides evenly: 65536 is 64 times 1024, while 1536 is one
    // and a half KiB and stays in bytes.
    EXPECT_EQ(byteCountText(std::size_t(16) << 20), "16 MiB");
    EXPECT_EQ(byteCountText(65536), "64 KiB");
    EXPECT_EQ(byteCountText(1536), "1536 bytes");
    EXPECT_EQ(byteCountText(1), "1 byte");
    EXPECT_EQ(fileTooLargeMessage("/a/b.ini", std::size_t(1) << 20), "The file /a/b.ini is larger than 1 MiB!");
}

} // namespace
} // namespace webloom
