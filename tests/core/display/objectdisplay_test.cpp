/*
 * Each test paints one object and checks two results together: the calls the canvas recorded and
 * the size that displayObject returned. The first line of an object carries a three-character tag
 * that picks the kind, then a heading character and style flags; the lines after it hold the
 * content. The expected numbers rest on the recording canvas measuring text at 7 pixels a
 * character, with a 15-pixel row for the 13-size font. Tests that need picture files write them to
 * a temporary folder through the PictureTest fixture; the others need no files.
 */
#include "paintedobject.h"
#include "picturebytes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace webloom {
namespace {

namespace fs = std::filesystem;

TEST(ObjectDisplayTest, EveryPaintStartsFromTheObjectState)
{
    // The fourth recorded call is the first one checked here, so the size assertion must come
    // before the index. Each recorded call carries the font, colours and pen in force when it was
    // made, which is what lets the test see the starting state.
    const PaintedObject painted = paintObject({"!@#NFFF", "Text0", "a"});
    ASSERT_GE(painted.canvas.calls.size(), 4u);
    const CanvasCall& start = painted.canvas.calls[3];
    EXPECT_EQ(start.font, (CanvasFont{FontFamily::System, 13, false, false, false, false}));
    EXPECT_EQ(start.fontColour, Colour::clBlack);
    EXPECT_EQ(start.brush, Colour::clBtnFace);
    EXPECT_EQ(start.pen, Colour::clBlack);
    EXPECT_EQ(start.penStyle, PenStyle::Solid);
}

TEST(ObjectDisplayTest, TextRowsStandOneRowHeightApart)
{
    struct Case {
        const char* header;
        int h;        // the row height of the font the header gives
        int firstTop; // Rnd(0.3 h)
    };
    // The three heights all give an exact half, which pins the rounding down: ties go to the even
    // neighbour, so 4.5 falls to 4 while 7.5 rises to 8. Ordinary half-up rounding would fail the
    // first and last cases.
    const Case cases[] = {
        {"!@#NFFF", 15, 4},  // Rnd(4.5) = 4
        {"!@#4FFF", 25, 8},  // Rnd(7.5) = 8
        {"!@#2FFF", 35, 10}, // Rnd(10.5) = 10
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        const PaintedObject painted = paintObject({c.header, "Text0", "a", "bb", "c"});
        const auto texts = painted.texts();
        ASSERT_EQ(texts.size(), 3u);
        // The top gap is added once, above the first row; later rows follow one row height apart.
        // With h = 15 the tops are 4, 19 and 34.
        for (int n = 0; n < 3; ++n)
            EXPECT_EQ(texts[static_cast<std::size_t>(n)].args, args({0, c.firstTop + n * c.h}));
        EXPECT_EQ(texts[1].text, "bb");
        // The measured height counts the gap once per row although drawing uses it once: 3 * (15 +
        // 4) = 57, while the last row ends at 49. The width is that of the longest row, "bb", 2 *
        // 7 = 14.
        EXPECT_EQ(painted.size, (MeasuredSize{14, static_cast<std::int16_t>(3 * (c.h + c.firstTop))}));
        EXPECT_EQ(painted.minimumWidth, 14);
    }
}

TEST(ObjectDisplayTest, EmptyTextRowsKeepTheirPlace)
{
    const PaintedObject painted = paintObject({"!@#NFFF", "Text0", "", "b"});
    const auto texts = painted.texts();
    // The empty row is still sent to the canvas as a text call, so the second row has index 1 and
    // stands at 4 + 15 = 19. The height counts both rows, 2 * 19 = 38.
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1].args, args({0, 19}));
    EXPECT_EQ(painted.size.height, 38);
}

TEST(ObjectDisplayTest, HeaderGivesHeadingFontAndStyle)
{
    struct Case {
        const char* header;
        CanvasFont font;
    };
    // The character after the tag picks the family and size, and the three flags after it fill the
    // last three font fields in order: "3FTT" ends in false, true, true. N gives the System
    // family; an unknown character, or a header that stops after its tag, falls back to MSSerif at
    // 13.
    const Case cases[] = {
        {"!@#NFFF", {FontFamily::System, 13, false, false, false, false}},
        {"!@#1FFF", {FontFamily::MSSerif, 30, true, false, false, false}},
        {"!@#6FFF", {FontFamily::MSSerif, 10, true, false, false, false}},
        {"!@#XFFF", {FontFamily::MSSerif, 13, false, false, false, false}},
        {"!@#NTFF", {FontFamily::System, 13, false, true, false, false}},
        {"!@#3FTT", {FontFamily::MSSerif, 18, true, false, true, true}},
        {"!@#", {FontFamily::MSSerif, 13, false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        const PaintedObject painted = paintObject({c.header, "Text0", "a"});
        ASSERT_EQ(painted.texts().size(), 1u);
        EXPECT_EQ(painted.texts()[0].font, c.font);
        EXPECT_EQ(painted.texts()[0].fontColour, Colour::clBlack);
    }
}

struct PlaceholderCase {
    std::vector<std::string> lines;
    std::string text;
};

TEST(ObjectDisplayTest, KindsWithNothingToDrawShowTheirPlaceholder)
{
    // A picture or link shows its placeholder when it has neither a readable file nor a caption.
    // With a caption and no file it draws the caption instead, as CaptionFollowsTheAlignment
    // checks.
    const PlaceholderCase cases[] = {
        {{"!@#NFFF", "Text0"}, "Text Object (No text lines)"},
        {{"!#$NFFFT", "Picture0", "", "", ""}, "Picture Object (Unable to open file)"},
        {{"$%^NFFFT", "Anchor0", "/no/such/file.gif", "", "x.htm", ""}, "Link Object (Unable to open file)"},
        {{"^$#NFFFT", "Jump0", "", "", "Label0", ""}, "Link Object (Unable to open file)"},
        {{"*%&NFFF", "Bullet0"}, "Bullet List Object (No text lines)"},
        {{"*%@NFFF", "Enumerated0"}, "Enumerated List Object (No text lines)"},
        {{"$)!NFFFH", "CheckBox0", ""}, "Check Box Object (No Text Lines)"},
        {{"%!~NFFFH", "RadioBtn0", ""}, "Radio Button Object (No Text Lines)"},
        {{"LABNFFF", "Label0", ""}, "Label Object(No Caption)"},
        {{"LSTNFFF", "List0"}, "List Object (No text lines)"},
        // Short objects from files made elsewhere: missing lines read as empty.
        {{"!#$NFFFT"}, "Picture Object (Unable to open file)"},
        {{"LABNFFF"}, "Label Object(No Caption)"},
    };
    for (const PlaceholderCase& c : cases) {
        SCOPED_TRACE(c.text);
        const PaintedObject painted = paintObject(c.lines);
        const auto texts = painted.texts();
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].text, c.text);
        EXPECT_EQ(texts[0].args, args({0, 0}));
        EXPECT_EQ(texts[0].fontColour, Colour::clRed);
        EXPECT_EQ(texts[0].font.family, FontFamily::System);
        // A placeholder is one row at the origin without the gap text rows get, so its height is
        // the bare 15, and its width doubles as the minimum width.
        const auto width = static_cast<std::int16_t>(7 * c.text.size());
        EXPECT_EQ(painted.size, (MeasuredSize{width, 15}));
        EXPECT_EQ(painted.minimumWidth, width);
    }
}

TEST(ObjectDisplayTest, PlaceholderKeepsTheHeadingSizeAndStyle)
{
    const PaintedObject painted = paintObject({"!@#1FTF", "Text0"});
    ASSERT_EQ(painted.texts().size(), 1u);
    // The placeholder swaps the family to System but keeps the size 30 and the flags of heading 1,
    // so its row is 41 pixels high instead of 15.
    EXPECT_EQ(painted.texts()[0].font, (CanvasFont{FontFamily::System, 30, true, false, true, false}));
    EXPECT_EQ(painted.size.height, 41);
}

// It notes no minimum width either: its box keeps the one it had.
TEST(ObjectDisplayTest, UnknownTagDrawsNothingAndMeasuresZero)
{
    // The three objects are an unknown tag, a header too short to hold a tag, and no lines at all.
    // They are painted as selected to show that no handles appear either.
    for (const std::vector<std::string>& lines : {std::vector<std::string>{"???NFFF", "x", "text"},
                                                  std::vector<std::string>{"!@"}, std::vector<std::string>{}}) {
        const PaintedObject painted = paintObject(lines, true);
        EXPECT_EQ(painted.size, (MeasuredSize{0, 0}));
        EXPECT_TRUE(painted.canvas.drawings().empty());
        // An empty optional differs from 0, which the hidden paragraph and the ruling report as a
        // real minimum. PaintedObject starts this field at 0, so the empty value must come from
        // displayObject.
        EXPECT_EQ(painted.minimumWidth, std::nullopt);
    }
}

// Gives each test a folder of its own and removes it with its contents afterwards. The process id
// in the name keeps test programs running at the same time from deleting each other's files.
class PictureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        mFolder = fs::temp_directory_path() / ("webloom-display-" + std::to_string(::getpid()));
        fs::create_directories(mFolder);
    }
    void TearDown() override { fs::remove_all(mFolder); }

    // A GIF header of the given logical screen size.
    std::string gif(int width, int height)
    {
        const fs::path path = mFolder / ("p" + std::to_string(width) + "x" + std::to_string(height) + ".gif");
        // Width and height are stored low byte first, 16 bits each: 40000 is 0x9C40 and becomes
        // 0x40, 0x9C. These ten bytes end with the height, so nothing after the size is needed to
        // read it.
        const char bytes[] = {'G', 'I', 'F', '8', '9', 'a', static_cast<char>(width & 0xFF), static_cast<char>(width >> 8),
                              static_cast<char>(height & 0xFF), static_cast<char>(height >> 8)};
        // The unnamed stream is closed at the end of this statement, so the file is complete on
        // disk before its path is returned.
        std::ofstream(path, std::ios::binary).write(bytes, sizeof bytes);
        return path.string();
    }

    fs::path mFolder;
};

TEST_F(PictureTest, GifGivesADashedBoxOfItsSize)
{
    const PaintedObject painted = paintObject({"!#$NFFFT", "Picture0", gif(100, 50), "", ""});
    const auto boxes = painted.canvas.callsOf("rectangle");
    ASSERT_EQ(boxes.size(), 1u);
    // The arguments are left, top, right and bottom. The box starts 5 pixels down, so a height of
    // 50 ends at 55, which is also the object's height.
    EXPECT_EQ(boxes[0].args, args({0, 5, 100, 55}));
    EXPECT_EQ(boxes[0].pen, Colour::clBlack);
    EXPECT_EQ(boxes[0].penStyle, PenStyle::Dash);
    EXPECT_EQ(painted.size, (MeasuredSize{100 + 2 * 7, 55}));
}

TEST_F(PictureTest, EveryFormatBrowsersShowGivesABoxOfItsSize)
{
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"p.png", testpictures::pngBytes(100, 50)},
        {"p.jpg", testpictures::jpegBytes(100, 50)},
        {"p.webp", testpictures::webpLossyBytes(100, 50)},
        {"p.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"50\"/>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(mFolder / c.name, std::ios::binary) << c.bytes;
        const PaintedObject painted = paintObject({"!#$NFFFT", "Picture0", (mFolder / c.name).string(), "", ""});
        const auto boxes = painted.canvas.callsOf("rectangle");
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].args, args({0, 5, 100, 55}));
        EXPECT_EQ(painted.size, (MeasuredSize{100 + 2 * 7, 55}));
    }
}

TEST_F(PictureTest, CaptionFollowsTheAlignment)
{
    struct Case {
        char alignment;
        int withPicture; // caption top beside a 100 x 50 box (H = 55)
        int withoutPicture; // caption top with no box (H = 25)
    };
    // The caption row is 15 high. Beside the picture T gives the 5-pixel margin, M gives (55 - 15)
    // / 2 = 20 and B gives 55 - 15 - 5 = 35. Without a picture H is 5 + 15 + 5 = 25, so all three
    // meet at 5. For any other letter the top equals the picture's height: 50, or 0 when there is
    // none.
    const Case cases[] = {{'T', 5, 5}, {'M', 20, 5}, {'B', 35, 5}, {'X', 50, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alignment);
        const std::string header = std::string("!#$NFFF") + c.alignment;
        const PaintedObject shown = paintObject({header, "Picture0", gif(100, 50), "", "Hi"});
        ASSERT_EQ(shown.texts().size(), 1u);
        EXPECT_EQ(shown.texts()[0].args, args({107, c.withPicture}));
        EXPECT_EQ(shown.size, (MeasuredSize{100 + 7 + 14 + 7, 55}));

        // This file is not created, so no box is drawn. The caption keeps its 7-pixel space on
        // each side and starts at 7 instead of 107, in black and not in the placeholder's red.
        const PaintedObject missing = paintObject({header, "Picture0", (mFolder / "none.gif").string(), "", "Hi"});
        EXPECT_TRUE(missing.canvas.callsOf("rectangle").empty());
        ASSERT_EQ(missing.texts().size(), 1u);
        EXPECT_EQ(missing.texts()[0].args, args({7, c.withoutPicture}));
        EXPECT_EQ(missing.texts()[0].fontColour, Colour::clBlack);
        EXPECT_EQ(missing.size, (MeasuredSize{7 + 14 + 7, 25}));
    }
}

TEST_F(PictureTest, AnchorAndJumpAreGreenDashedBoxesWithUnderlinedCaptions)
{
    for (const char* tag : {"$%^", "^$#"}) {
        SCOPED_TRACE(tag);
        const PaintedObject painted =
            paintObject({std::string(tag) + "NFFFT", "Link0", gif(20, 10), "", "target", "Go"});
        const auto boxes = painted.canvas.callsOf("rectangle");
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].args, args({0, 5, 20, 15}));
        EXPECT_EQ(boxes[0].pen, Colour::clGreen);
        EXPECT_EQ(boxes[0].penStyle, PenStyle::Dash);
        const auto texts = painted.texts();
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].text, "Go");
        EXPECT_EQ(texts[0].args, args({27, 5}));
        EXPECT_EQ(texts[0].fontColour, Colour::clGreen);
        EXPECT_TRUE(texts[0].font.underline);
        EXPECT_EQ(painted.size, (MeasuredSize{20 + 7 + 14 + 7, 15})); // a caption as high as the box adds nothing
    }
}

TEST_F(PictureTest, RelativePathsAreLookedUpInThePageFolder)
{
    // The current folder is not the page's: only the page folder finds it.
    const std::string name = fs::path(gif(100, 50)).filename().string();
    // If the tests ran inside the page folder, the bare name would be found there too and the
    // second half would prove nothing.
    ASSERT_NE(fs::current_path(), mFolder);
    // displayObject is called directly because paintObject passes an empty page folder.
    THTMLObject object;
    object.Lines = {"!#$NFFFT", "Picture0", name, "", ""};
    RecordingCanvas inPageFolder;
    EXPECT_EQ(displayObject(object, SelectionMark::Off, inPageFolder,
                            DisplaySettings{true, TestWindowWidth, mFolder.string() + "/"})
                  .size,
              (MeasuredSize{114, 55}));
    RecordingCanvas inCurrentFolder;
    displayObject(object, SelectionMark::Off, inCurrentFolder, DisplaySettings{true, TestWindowWidth, {}});
    EXPECT_TRUE(inCurrentFolder.callsOf("rectangle").empty());
}

TEST_F(PictureTest, SizeFieldsAreUnsigned)
{
    // 40000 is stored as a negative 16-bit number; the box is still as wide,
    // with a space on each side of the empty caption.
    const PaintedObject painted = paintObject({"!#$NFFFT", "Picture0", gif(40000, 10), "", ""});
    const auto boxes = painted.canvas.callsOf("rectangle");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].args, args({0, 5, 40000, 15}));
    // The width of 40014 is beyond the 32767 a signed 16-bit number can hold, so the measured size
    // has to be wider than the stored field.
    EXPECT_EQ(painted.size, (MeasuredSize{40000 + 2 * 7, 15}));
}

TEST_F(PictureTest, SelectionHandlesMarkTheDrawnBox)
{
    // An 86 x 35 picture without caption draws a 100 x 40 box.
    const std::vector<std::string> lines{"!#$NFFFT", "Picture0", gif(86, 35), "", ""};
    const PaintedObject selected = paintObject(lines, true);
    ASSERT_EQ(selected.size, (MeasuredSize{100, 40}));
    const auto handles = selected.canvas.callsOf("drawImage");
    ASSERT_EQ(handles.size(), 6u);
    // The handles follow the whole object, not the picture: 86 + 2 * 7 = 100 wide and 35 + 5 = 40
    // high. Right and bottom handles start 5 pixels inside the edge, at 95 and 35, and the middle
    // ones at (100 - 5) / 2, cut to 47. The order is left, right, middle, each top before bottom.
    const std::vector<std::vector<int>> expected{{0, 0}, {0, 35}, {95, 0}, {95, 35}, {47, 0}, {47, 35}};
    for (std::size_t i = 0; i < handles.size(); ++i) {
        EXPECT_EQ(handles[i].args, expected[i]);
        EXPECT_EQ(handles[i].image, HiddenImage::Image8);
    }
    EXPECT_TRUE(paintObject(lines, false).canvas.callsOf("drawImage").empty());
}

TEST(ObjectDisplayTest, NewParagraphIsBlueTextOrHiddenWithItsPlaceKept)
{
    const PaintedObject shown = paintObject({"#*%", "Paragrpah0"}, true);
    const auto texts = shown.texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "New Paragraph");
    EXPECT_EQ(texts[0].args, args({0, 8})); // Rnd(7.5)
    EXPECT_EQ(texts[0].fontColour, Colour::clBlue);
    EXPECT_EQ(texts[0].font, (CanvasFont{FontFamily::System, 13, false, false, false, false}));
    // The 13 characters give 13 * 7 = 91, and the height is two 15-pixel rows. The hidden
    // paragraph below keeps this height but takes the whole window width.
    EXPECT_EQ(shown.size, (MeasuredSize{91, 30}));
    EXPECT_EQ(shown.canvas.callsOf("drawImage").size(), 6u);

    const PaintedObject hidden = paintObject({"#*%", "Paragrpah0"}, true, false);
    EXPECT_TRUE(hidden.canvas.drawings().empty()); // not even selection handles
    EXPECT_EQ(hidden.size, (MeasuredSize{TestWindowWidth, 30}));
    EXPECT_EQ(hidden.minimumWidth, 0);
}

TEST(ObjectDisplayTest, RulingIsABlackBarAcrossTheWindow)
{
    // The second header adds a heading and style flags, which must change nothing about the bar.
    for (const char* header : {"#*(", "#*(1TTT"}) {
        SCOPED_TRACE(header);
        const PaintedObject painted = paintObject({header, "HRuling0"});
        const auto bars = painted.canvas.callsOf("fillRect");
        ASSERT_EQ(bars.size(), 1u);
        // The bar is drawn 2000 wide, well past the 640-pixel window, while the measured width is
        // the window less 20. Layout must therefore use the size and not the drawn rectangle.
        EXPECT_EQ(bars[0].args, args({0, 7, 2000, 14}));
        EXPECT_EQ(bars[0].brush, Colour::clBlack);
        EXPECT_EQ(painted.size, (MeasuredSize{TestWindowWidth - 20, 19}));
        EXPECT_EQ(painted.minimumWidth, 0);
    }
    THTMLObject narrow;
    narrow.Lines = {"#*(", "HRuling0"};
    RecordingCanvas canvas;
    // A window of 12 would give 12 - 20 = -8; the width stops at 0 instead of going negative.
    EXPECT_EQ(displayObject(narrow, SelectionMark::Off, canvas, DisplaySettings{true, 12, {}}),
              (DisplayedObject{{0, 19}, 0}));
}

TEST(ObjectDisplayTest, LabelShowsItsCaptionInItsOwnFont)
{
    const PaintedObject painted = paintObject({"LAB4FTF", "Label0", "Here"});
    const auto texts = painted.texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].args, args({0, 5}));
    EXPECT_EQ(texts[0].font, (CanvasFont{FontFamily::MSSerif, 14, true, false, true, false}));
    // Heading 4 has a 25-pixel row, and 5 pixels above and below make 35. The width is the bare
    // text, 4 * 7 = 28, without the side spaces a picture's caption gets.
    EXPECT_EQ(painted.size, (MeasuredSize{28, 35}));
}

TEST(ObjectDisplayTest, HugeObjectsKeepTheirWholeSize)
{
    std::vector<std::string> lines{"!@#NFFF", "Text0"};
    // Growing the list keeps the two lines already there and fills the rest with copies. The
    // height of 3998 * 19 = 75962 overflows even an unsigned 16-bit number, so a narrow total
    // anywhere in the sum would show.
    lines.resize(4000, std::string(255, 'w')); // 3998 rows of 19 pixels
    const PaintedObject painted = paintObject(lines);
    EXPECT_EQ(painted.size, (MeasuredSize{255 * 7, 3998 * 19}));
}

} // namespace
} // namespace webloom
