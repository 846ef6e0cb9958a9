/*
 * Checks how a picture's format and pixel size are read from its first bytes, first on bytes in
 * memory, then through a reader callback, and last on real files. Format and size are separate
 * results: a damaged picture can still be recognised while its size stays empty. The byte strings
 * come from the testpictures helpers and are cut or patched to reach each edge. The file tests add
 * the whole length and the refusal of anything that is not a regular file.
 */
#include "core/display/picturefile.h"
#include "core/display/pictureheader.h"
#include "picturebytes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include <sys/stat.h>

namespace webloom {
namespace {

namespace fs = std::filesystem;
using namespace webloom::testpictures;
using namespace std::string_literals;

struct HeaderCase {
    const char* name;
    std::string bytes;
    PictureFormat format;
    std::optional<PictureSize> size;
};

// Builds a root element that closes itself, so a case needs to give the attributes alone.
std::string svg(const std::string& attributes) { return "<svg xmlns=\"http://www.w3.org/2000/svg\" " + attributes + "/>"; }

TEST(PictureHeaderTest, ReadsTheFormatAndSizeOfEachFormat)
{
    using F = PictureFormat;
    const std::optional<PictureSize> none;
    // Several cases cut at an exact byte. A PNG stores its width at bytes 16 to 19 and its height
    // at 20 to 23, so 20 bytes lose the height; its first chunk name stands at byte 12, where IDAT
    // replaces IHDR. Nine GIF bytes lack the last byte of the height. A zero size is kept for GIF
    // but gives no size for PNG, or for a JPEG whose height is zero. JPEG orientation 6 swaps 1024
    // x 768 to 768 x 1024, while 3 leaves it.
    const HeaderCase cases[] = {
        {"png", pngBytes(640, 480), F::Png, PictureSize{640, 480}},
        {"png cut before its size", pngBytes(640, 480).substr(0, 20), F::Png, none},
        {"png 0 wide", pngBytes(0, 480), F::Png, none},
        {"png wider than any browser shows", pngBytes(2'000'000, 10), F::Png, none},
        {"png without IHDR first", pngBytes(640, 480).replace(12, 4, "IDAT"), F::Png, none},
        {"gif", gifBytes(320, 240), F::Gif, PictureSize{320, 240}},
        {"gif 0 x 0 keeps its box", gifBytes(0, 0), F::Gif, PictureSize{0, 0}},
        {"gif 40000 wide", gifBytes(40000, 10), F::Gif, PictureSize{40000, 10}},
        {"gif nine bytes", gifBytes(320, 240).substr(0, 9), F::Gif, none},
        {"jpeg", jpegBytes(1024, 768), F::Jpeg, PictureSize{1024, 768}},
        {"jpeg turned on its side", jpegBytes(1024, 768, 6), F::Jpeg, PictureSize{768, 1024}},
        {"jpeg upside down", jpegBytes(1024, 768, 3), F::Jpeg, PictureSize{1024, 768}},
        {"jpeg with fill bytes", "\xFF\xD8\xFF\xFF"s + jpegBytes(30, 20).substr(2), F::Jpeg, PictureSize{30, 20}},
        {"jpeg progressive", "\xFF\xD8"s + jpegSegment(0xC2, "\x08"s + bigEndian(9, 2) + bigEndian(16, 2)), F::Jpeg,
         PictureSize{16, 9}},
        {"jpeg scan before its frame", "\xFF\xD8"s + jpegSegment(0xDA, "x") + jpegSegment(0xC0, "\x08\0\x09\0\x10"s),
         F::Jpeg, none},
        {"jpeg cut in its frame", jpegBytes(30, 20).substr(0, 2 + 18 + 67 + 6), F::Jpeg, none},
        {"jpeg with a length below 2", "\xFF\xD8\xFF\xE0\0\x01"s, F::Jpeg, none},
        {"jpeg height left to a later line", jpegBytes(30, 0), F::Jpeg, none},
        {"webp lossy", webpLossyBytes(400, 300), F::WebP, PictureSize{400, 300}},
        {"webp lossless", webpLosslessBytes(16383, 1), F::WebP, PictureSize{16383, 1}},
        {"webp extended", webpExtendedBytes(20000, 3), F::WebP, PictureSize{20000, 3}},
        {"webp of an unknown chunk", riff("VP9 ", std::string(20, '\0')), F::WebP, none},
        {"svg width and height", svg("width=\"200\" height='100px'"), F::Svg, PictureSize{200, 100}},
        {"svg in inches and points", svg("width=\"1in\" height=\"72pt\""), F::Svg, PictureSize{96, 96}},
        {"svg width and viewBox", svg("width=\"50\" viewBox=\"0 0 200,100\""), F::Svg, PictureSize{50, 25}},
        {"svg height and viewBox", svg("height=\"50\" viewBox=\"0 0 200 100\""), F::Svg, PictureSize{100, 50}},
        {"svg viewBox only", svg("viewBox=\"-5 -5 30.4 19.6\""), F::Svg, PictureSize{30, 20}},
        {"svg in percent", svg("width=\"100%\" height=\"100%\""), F::Svg, none},
        {"svg without a size", svg(""), F::Svg, none},
        {"svg after its prolog",
         "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<!-- made by hand -->\n<!DOCTYPE svg [ <!ENTITY a \"b\"> ]>\n"s +
             svg("width=\"8\" height=\"6\""),
         F::Svg, PictureSize{8, 6}},
        {"svg with a broken attribute", svg("width=8 height=\"6\""), F::Svg, none},
        {"svg after a long comment", "<!--" + std::string(70000, '-') + "-->" + svg("width=\"8\" height=\"6\""),
         F::Unknown, none},
        {"html is no svg", "<!DOCTYPE html><html><svg width=\"8\" height=\"6\"/></html>", F::Unknown, none},
        {"bmp", "BM"s + std::string(12, '\0') + littleEndian(40, 4) + std::string(20, '\0'), F::Bmp, none},
        {"tiff", "II*\0"s + std::string(8, '\0'), F::Tiff, none},
        {"psd", "8BPS\0\x01"s, F::Psd, none},
        {"avif", bigEndian(28, 4) + "ftypavif" + bigEndian(0, 4) + "mif1miaf", F::Avif, none},
        {"heic", bigEndian(24, 4) + "ftypheic" + bigEndian(0, 4) + "mif1", F::Heic, none},
        {"text", "Hello, world", F::Unknown, none},
        {"empty", "", F::Unknown, none},
    };
    // SVG lengths become pixels at 96 to the inch, so 72pt is 96. One missing side follows the
    // viewBox ratio: width 50 with a 200 by 100 box gives 50 * 100 / 200 = 25. With the viewBox
    // alone its sides are rounded, 30.4 to 30 and 19.6 to 20. Percentages give no size.
    for (const HeaderCase& c : cases) {
        SCOPED_TRACE(c.name);
        const PictureHeader header = pictureHeaderOfBytes(c.bytes);
        EXPECT_EQ(header.format, c.format);
        EXPECT_EQ(header.size, c.size);
    }
}

TEST(PictureHeaderTest, AsksForABoundedNumberOfBytesWhateverThePictureClaims)
{
    // An endless JPEG of Exif segments as long as they can be, and an
    // endless run of blanks before an SVG's root that never comes.
    const std::string segment = "\xFF\xE1\xFF\xFF"s;
    // Makes a reader over bytes that have no end: the start once, then the repeated part over and
    // over. The strings are captured by value because the reader outlives this call.
    const auto endless = [](std::string start, std::string repeated) {
        return [start, repeated](std::uint64_t offset, char* buffer, std::size_t size) {
            for (std::size_t i = 0; i < size; ++i) {
                const std::uint64_t at = offset + i;
                buffer[i] = at < start.size() ? start[at] : repeated[(at - start.size()) % repeated.size()];
            }
            // Reporting the full count each time means the data never seems to run out, so the
            // header reader has to stop by its own limit.
            return size;
        };
    };
    for (const PictureBytes& picture : {PictureBytes(endless("\xFF\xD8"s, segment)), PictureBytes(endless("", " "))}) {
        std::size_t asked = 0;
        const PictureHeader header = readPictureHeader([&](std::uint64_t offset, char* buffer, std::size_t size) {
            // Counts what is asked for, not distinct bytes, so reading the same range twice uses
            // up the limit twice.
            asked += size;
            return picture(offset, buffer, size);
        });
        EXPECT_EQ(header.size, std::nullopt);
        EXPECT_LE(asked, MaxPictureHeaderBytes);
    }
}

TEST(PictureHeaderTest, ExtensionsNameTheirFormatsWhateverTheirCase)
{
    EXPECT_EQ(formatOfExtension("/a/b/photo.JPG"), PictureFormat::Jpeg);
    EXPECT_EQ(formatOfExtension("scan.tiff"), PictureFormat::Tiff);
    EXPECT_EQ(formatOfExtension("logo.svg"), PictureFormat::Svg);
    // The dot belongs to the folder here; the last part of the path has no extension, so the
    // format is unknown.
    EXPECT_EQ(formatOfExtension("folder.png/picture"), PictureFormat::Unknown);
    EXPECT_EQ(formatOfExtension("picture"), PictureFormat::Unknown);
    EXPECT_EQ(formatOfExtension("notes.txt"), PictureFormat::Unknown);
    EXPECT_TRUE(browsersShow(PictureFormat::WebP));
    EXPECT_FALSE(browsersShow(PictureFormat::Psd));
}

// Creates a folder named after the process for each test and removes it with everything in it, the
// pipe included.
class PictureFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        mFolder = fs::temp_directory_path() / ("webloom-picturefile-" + std::to_string(::getpid()));
        fs::create_directories(mFolder);
    }
    void TearDown() override { fs::remove_all(mFolder); }

    std::string file(const std::string& name, const std::string& bytes)
    {
        const fs::path path = mFolder / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

    fs::path mFolder;
};

TEST_F(PictureFileTest, ReadsTheHeaderAndLengthOfARegularFileOnly)
{
    // The 5000 bytes after the picture show that the reported length is that of the whole file,
    // while the size still comes from the header at its start.
    const std::string photo = jpegBytes(300, 200) + std::string(5000, '\x55');
    const PictureFile read = readPictureFile(file("photo.jpg", photo));
    EXPECT_TRUE(read.opened);
    EXPECT_EQ(read.bytes, photo.size());
    EXPECT_EQ(read.header, (PictureHeader{PictureFormat::Jpeg, PictureSize{300, 200}}));

    // Opening a pipe for reading normally waits for a writer, and none comes here, so code that
    // opened it like a plain file would hang. The assertion makes sure the pipe exists; otherwise
    // the case would merely repeat the missing file.
    ASSERT_EQ(::mkfifo((mFolder / "pipe.png").c_str(), 0600), 0);
    fs::create_directories(mFolder / "folder.png");
    // The device can be read without end. The last name holds a zero byte, so its length of 12 is
    // given explicitly; taken as a C string it would shrink to "pic" and name another file.
    for (const std::string& name : {std::string(), (mFolder / "missing.png").string(), (mFolder / "pipe.png").string(),
                                    (mFolder / "folder.png").string(), std::string("/dev/zero"),
                                    std::string("pic\0ture.png", 12)}) {
        SCOPED_TRACE(name);
        const PictureFile refused = readPictureFile(name);
        EXPECT_FALSE(refused.opened);
        EXPECT_EQ(refused.header, PictureHeader{});
    }
}

} // namespace
} // namespace webloom
