/*
 * Writes small files byte by byte and checks what ReadGifSize makes of them. A call has one of
 * three outcomes: the size was read, the content is not a GIF, or the name could not be opened.
 * The width and height are passed by reference, so the tests start them at known values and look
 * at them after failures as well as successes.
 */
#include "core/display/gifsize.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <sys/stat.h>
#include <sys/types.h>

namespace webloom {
namespace {

namespace fs = std::filesystem;

// The folder name carries the process id, so test programs running at the same time do not delete
// each other's files.
class GifSizeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        mFolder = fs::temp_directory_path() / ("webloom-gifsize-" + std::to_string(::getpid()));
        fs::create_directories(mFolder);
    }
    void TearDown() override { fs::remove_all(mFolder); }

    std::string file(const std::string& name, const std::string& bytes)
    {
        const fs::path path = mFolder / name;
        // The unnamed stream is destroyed at the end of this statement, which closes the file
        // before a test reads it. Opening an existing name empties it first, and the replacement
        // test relies on that.
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }
    std::string path(const std::string& name) const { return (mFolder / name).string(); }

    fs::path mFolder;
};

// The bytes are a std::string because sizes contain zero bytes, at which a plain C string would
// end.
struct GifCase {
    const char* name;
    std::string bytes;
    GifSizeResult result;
    std::int16_t width;
    std::int16_t height;
};

TEST_F(GifSizeTest, ReadsTheLogicalScreenSizeOrRefusesTheFile)
{
    using namespace std::string_literals;
    // Outputs start at 7 x 9: they must keep that unless the size was read.
    const GifCase cases[] = {
        {"gif89a 320x240", "GIF89a\x40\x01\xF0\x00rest of the file"s, GifSizeResult::Read, 320, 240},
        {"gif87a 0x0", "GIF87a\0\0\0\0"s, GifSizeResult::Read, 0, 0},
        {"exactly ten bytes", "GIF89a\x64\x00\x32\x00"s, GifSizeResult::Read, 100, 50},
        {"wider than 16 bits signed", "GIF89a\xFF\xFF\x01\x00"s, GifSizeResult::Read, -1, 1},
        {"lower-case signature", "gif89a\x40\x01\xF0\x00"s, GifSizeResult::NotAGif, 7, 9},
        {"other picture format", "\xFF\xD8\xFF\xE0\x00\x10JFIF"s, GifSizeResult::NotAGif, 7, 9},
        {"empty file", ""s, GifSizeResult::NotAGif, 7, 9},
        {"five bytes", "GIF89"s, GifSizeResult::NotAGif, 7, 9},
        {"signature only", "GIF89a"s, GifSizeResult::NotAGif, 7, 9},
        {"nine bytes", "GIF89a\x40\x01\xF0"s, GifSizeResult::NotAGif, 7, 9},
    };
    // Sizes are stored low byte first: 0x40 0x01 is 0x0140 = 320. The bytes 0xFF 0xFF come out as
    // -1, since the result is a signed 16-bit number.
    for (const GifCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::int16_t width = 7;
        std::int16_t height = 9;
        EXPECT_EQ(ReadGifSize(file("picture.gif", c.bytes), width, height), c.result);
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(height, c.height);
    }
}

TEST_F(GifSizeTest, NamesThatOpenNoRegularFileCannotBeOpened)
{
    ASSERT_EQ(::mkfifo(path("pipe.gif").c_str(), 0600), 0);
    fs::create_directories(mFolder / "folder.gif");
    // The last name is 12 characters long including its zero byte. Taken as a C string it would
    // shrink to "pic".
    const std::string names[] = {
        "",
        path("missing.gif"),
        path("pipe.gif"), // no writer: opening it must not wait for one
        path("folder.gif"),
        std::string("pic\0ture.gif", 12),
    };
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        std::int16_t width = 7;
        std::int16_t height = 9;
        EXPECT_EQ(ReadGifSize(name, width, height), GifSizeResult::CannotOpen);
        EXPECT_EQ(width, 7);
        EXPECT_EQ(height, 9);
    }
}

TEST_F(GifSizeTest, FollowsAFileReplacedBetweenReads)
{
    using namespace std::string_literals;
    // Both versions have the same name and the same length of ten bytes, so neither can tell a
    // reader that remembers sizes that the content has changed.
    const std::string name = file("changing.gif", "GIF89a\x0A\x00\x14\x00"s);
    std::int16_t width = 0;
    std::int16_t height = 0;
    ASSERT_EQ(ReadGifSize(name, width, height), GifSizeResult::Read);
    EXPECT_EQ(width, 10);
    file("changing.gif", "GIF89a\x1E\x00\x28\x00"s);
    ASSERT_EQ(ReadGifSize(name, width, height), GifSizeResult::Read);
    EXPECT_EQ(width, 30);
    EXPECT_EQ(height, 40);
}

} // namespace
} // namespace webloom
