/*
 * Paints form field objects through paintObject and compares what reached the recording canvas:
 * rectangles, frames, images, text positions, fonts and colours, together with the measured size.
 * Each object is given as its lines, the header first. The expected numbers follow from the
 * canvas's fixed letter sizes, so a changed margin or default shows up as a wrong coordinate. The
 * tests go from edit boxes and list boxes through check marks to buttons, and end with objects cut
 * down to their header line.
 */
#include "paintedobject.h"

#include <gtest/gtest.h>

namespace webloom {
namespace {

// The edit boxes' cell font: System at 10 points, 7 x 21 on the recording canvas.
constexpr CanvasFont CellFont{FontFamily::System, 10, true, false, false, false};

TEST(FormFieldDisplayTest, SingleLineEditBoxIsSizeCellsWide)
{
    struct Case {
        const char* size;
        int cells;
    };
    // 0, a non-number and a negative number all mean the default 15 cells.
    const Case cases[] = {{"0", 15}, {"", 15}, {"abc", 15}, {"-3", 15}, {"2", 2}, {"20", 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        const PaintedObject painted = paintObject({")(%NFFF", "SEdit0", "Name:", c.size, "15"});
        const auto texts = painted.texts();
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].args, args({0, 0}));
        const auto boxes = painted.canvas.callsOf("rectangle");
        ASSERT_EQ(boxes.size(), 1u);
        // The prompt "Name:" is 5 x 7 = 35 wide and the box starts 10 after it, at 45. With size 2
        // the box ends at 45 + 14 = 59.
        EXPECT_EQ(boxes[0].args, args({45, 4, 45 + 7 * c.cells, 27}));
        EXPECT_EQ(boxes[0].brush, Colour::clWhite);
        EXPECT_EQ(boxes[0].pen, Colour::clBlack);
        EXPECT_EQ(boxes[0].font, CellFont);
        // The box (27) is higher than the prompt row (15 + 4): H = Rnd(6.3) + 27.
        EXPECT_EQ(painted.size, (MeasuredSize{static_cast<std::int16_t>(45 + 7 * c.cells), 33}));
        // By the last call the brush is back from the white of the box to clBtnFace, so later
        // drawing does not inherit the white.
        EXPECT_EQ(painted.canvas.calls.back().brush, Colour::clBtnFace);
    }
}

TEST(FormFieldDisplayTest, SingleLineEditUnderATallPrompt)
{
    // A 30-point prompt row (41 + 12) is higher than the box.
    const PaintedObject painted = paintObject({")(%1FFF", "SEdit0", "", "0", "15"});
    // The empty prompt leaves only the gap of 10, and size 0 means 15 cells, 15 x 7 = 105.
    EXPECT_EQ(painted.size, (MeasuredSize{10 + 105, 53}));
}

TEST(FormFieldDisplayTest, MultiLineEditBoxIsRowsByColumns)
{
    struct Case {
        const char* rows;
        const char* columns;
        int rowCount;
        int columnCount;
    };
    const Case cases[] = {{"0", "0", 4, 15}, {"2", "10", 2, 10}, {"x", "-1", 4, 15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.rows) + "," + c.columns);
        const PaintedObject painted = paintObject({"()%NFFF", "MEdit0", "", c.rows, c.columns});
        const auto boxes = painted.canvas.callsOf("rectangle");
        ASSERT_EQ(boxes.size(), 1u);
        // For 2 rows of 10 columns the box runs from 10, 4 to 80, 48 and the object measures 80 x
        // 54, 6 more than the lower edge of the box.
        EXPECT_EQ(boxes[0].args, args({10, 4, 10 + 7 * c.columnCount, 21 * c.rowCount + 6}));
        EXPECT_EQ(painted.size,
                  (MeasuredSize{static_cast<std::int16_t>(10 + 7 * c.columnCount),
                                static_cast<std::int16_t>(21 * c.rowCount + 12)}));
    }
}

TEST(FormFieldDisplayTest, HugeNumbersStopAtTheSixteenBitLimit)
{
    // The limit is on the count of cells, not on the pixels made from it: the width here is 10 + 7
    // x 32767 = 229379.
    const PaintedObject single = paintObject({")(%NFFF", "SEdit0", "", "2000000000", "15"});
    // The counts stop at 32767 cells; the box is as large as they make it.
    EXPECT_EQ(single.size.width, 10 + 7 * 32767);
    const PaintedObject multi = paintObject({"()%NFFF", "MEdit0", "", "2000000000", "2000000000"});
    EXPECT_EQ(multi.size, (MeasuredSize{10 + 7 * 32767, 21 * 32767 + 12}));
    const PaintedObject listBox = paintObject({"$(!NFFF", "ListBox0", "", "2000000000", "a", "b"});
    // The rows asked for go far beyond the two options, and drawing has to stop with the options:
    // the caption and two texts.
    EXPECT_EQ(listBox.texts().size(), 3u);
}

TEST(FormFieldDisplayTest, ListBoxWithoutRowsOrCaptionIsTheMinimumBox)
{
    // A rows value of 0 draws no option at all, whereas in the edit boxes 0 means the default
    // count.
    const PaintedObject painted = paintObject({"$(!NFFF", "ListBox0", "", "0", "one", "two"});
    // 15 above the box, the 52-pixel box, 10 below it; top = TH("I") + 15 = 30.
    EXPECT_EQ(painted.size, (MeasuredSize{57, 15 + 77}));
    const auto texts = painted.texts();
    ASSERT_EQ(texts.size(), 1u); // only the (empty) caption
    EXPECT_EQ(texts[0].args, args({0, 5}));

    const auto frames = painted.canvas.callsOf("frameRect");
    // The first frame is the whole box, 52 high from 30 to 82. The other three lie in its
    // right-hand column, from 40 to 57, where the images go too.
    ASSERT_EQ(frames.size(), 4u);
    EXPECT_EQ(frames[0].args, args({0, 30, 57, 82}));
    EXPECT_EQ(frames[1].args, args({40, 30, 57, 82}));
    EXPECT_EQ(frames[2].args, args({40, 46, 57, 66}));
    EXPECT_EQ(frames[3].args, args({40, 62, 57, 66}));
    EXPECT_EQ(frames[0].brush, Colour::clBlack);
    const auto images = painted.canvas.callsOf("drawImage");
    ASSERT_EQ(images.size(), 3u);
    EXPECT_EQ(images[0].image, HiddenImage::Image5);
    EXPECT_EQ(images[0].args, args({41, 31}));
    EXPECT_EQ(images[1].image, HiddenImage::Image7);
    EXPECT_EQ(images[1].args, args({41, 47}));
    EXPECT_EQ(images[2].image, HiddenImage::Image6);
    EXPECT_EQ(images[2].args, args({41, 66}));
}

TEST(FormFieldDisplayTest, ListBoxShowsAsManyOptionsAsRows)
{
    const PaintedObject painted =
        paintObject({"$(!NFFF", "ListBox0", "Pick one", "2", "a", "bbbbbbbbbb", "c"});
    const auto texts = painted.texts();
    // The caption and two of the three options, as c is beyond the 2 rows. The options stand 20
    // apart, at 30 and 50.
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[1].args, args({5, 30}));
    EXPECT_EQ(texts[2].args, args({5, 50}));
    // Options 70 + 27 wide; 40 pixels of options are less than the 52-pixel box.
    EXPECT_EQ(painted.size, (MeasuredSize{97, 30 + 52 + 10}));
}

struct MarksCase {
    const char* tag;
    HiddenImage ticked;
    HiddenImage notTicked;
};

TEST(FormFieldDisplayTest, CheckMarksFollowTheFlagLines)
{
    const MarksCase cases[] = {{"$)!", HiddenImage::Image2, HiddenImage::Image1},
                               {"%!~", HiddenImage::Image4, HiddenImage::Image3}};
    for (const MarksCase& c : cases) {
        SCOPED_TRACE(c.tag);
        // Only a first character 'F' is not ticked; an empty or missing flag is.
        const PaintedObject painted =
            paintObject({std::string(c.tag) + "NFFFH", "Group0", "Pick", "A", "T", "B", "F", "C", "", "D"});
        const auto marks = painted.canvas.callsOf("drawImage");
        // Seven lines after the caption make four items: C has an empty line for its flag and D
        // has none, and both are drawn as ticked.
        ASSERT_EQ(marks.size(), 4u);
        EXPECT_EQ(marks[0].image, c.ticked);
        EXPECT_EQ(marks[1].image, c.notTicked);
        EXPECT_EQ(marks[2].image, c.ticked);
        EXPECT_EQ(marks[3].image, c.ticked);
    }
}

TEST(FormFieldDisplayTest, CheckBoxItemsSideBySide)
{
    // 'H', and a header without the character, which the compiler writes side by side.
    for (const char* header : {"$)!NFFFH", "$)!NFFF"}) {
        SCOPED_TRACE(header);
        const PaintedObject painted = paintObject({header, "CheckBox0", "Pick", "A", "T", "B", "F"});
        const auto marks = painted.canvas.callsOf("drawImage");
        const auto texts = painted.texts();
        ASSERT_EQ(marks.size(), 2u);
        ASSERT_EQ(texts.size(), 3u);
        EXPECT_EQ(texts[0].args, args({0, 5}));
        EXPECT_EQ(marks[0].args, args({43, 5})); // TW("Pick") + 15; m = Trunc(0 / 2)
        // A text starts 20 right of its mark, and the next mark 15 after that text: 43 + 20 = 63,
        // 63 + 7 + 15 = 85, 85 + 20 = 105. The same 15 closes the row, so the width is 105 + 7 +
        // 15 = 127.
        EXPECT_EQ(texts[1].args, args({63, 5}));
        EXPECT_EQ(marks[1].args, args({85, 5}));
        EXPECT_EQ(texts[2].args, args({105, 5}));
        EXPECT_EQ(painted.size, (MeasuredSize{127, 25}));
    }
}

TEST(FormFieldDisplayTest, CheckBoxItemsOnePerRow)
{
    // 'V', and any other arrangement character.
    for (const char* header : {"$)!NFFFV", "$)!NFFFX"}) {
        SCOPED_TRACE(header);
        const PaintedObject painted = paintObject({header, "CheckBox0", "Pick", "A", "T", "Bee", "F"});
        const auto marks = painted.canvas.callsOf("drawImage");
        const auto texts = painted.texts();
        ASSERT_EQ(marks.size(), 2u);
        ASSERT_EQ(texts.size(), 3u);
        // The first item lies below the caption's row, at 25, and the next 20 further down. The
        // width is that of the longest row: 20 for the mark and 3 x 7 for "Bee" give 41, more than
        // the caption's 28.
        EXPECT_EQ(texts[1].args, args({20, 25}));
        EXPECT_EQ(marks[0].args, args({0, 25}));
        EXPECT_EQ(texts[2].args, args({20, 45}));
        EXPECT_EQ(marks[1].args, args({0, 45}));
        EXPECT_EQ(painted.size, (MeasuredSize{41, 65}));
    }
}

TEST(FormFieldDisplayTest, CheckBoxWithCaptionButNoItemsShowsTheCaption)
{
    const PaintedObject painted = paintObject({"$)!NFFFH", "CheckBox0", "Pick"});
    ASSERT_EQ(painted.texts().size(), 1u);
    EXPECT_EQ(painted.texts()[0].text, "Pick");
    // The 15 after the caption stays even when no item follows: 28 + 15 = 43.
    EXPECT_EQ(painted.size, (MeasuredSize{43, 25}));
}

TEST(FormFieldDisplayTest, ButtonIsARaisedBoxAroundItsCaption)
{
    for (const char* tag : {"`~)", "`~("}) {
        SCOPED_TRACE(tag);
        // The header's heading and style do not apply to buttons.
        const PaintedObject empty = paintObject({std::string(tag) + "1TTT", "Btn0", ""});
        // bh = Trunc(1.8 x 15) = 27, bw = TW("OOOOOO") = 42.
        EXPECT_EQ(empty.size, (MeasuredSize{42, 37}));
        const auto rounds = empty.canvas.callsOf("roundRect");
        // The four outlines step inwards one pixel at a time, from 0, 5, 42, 32 to 3, 8, 39, 29.
        // With 5 left free above and below, the height is 27 + 10 = 37.
        ASSERT_EQ(rounds.size(), 4u);
        EXPECT_EQ(rounds[0].args, args({0, 5, 42, 32, 2, 2}));
        EXPECT_EQ(rounds[0].pen, Colour::clBlack);
        EXPECT_EQ(rounds[1].args, args({1, 6, 41, 31, 2, 2}));
        EXPECT_EQ(rounds[3].args, args({3, 8, 39, 29, 2, 2}));
        EXPECT_EQ(rounds[3].pen, Colour::clGray);

        const auto ends = empty.canvas.callsOf("lineTo");
        ASSERT_EQ(ends.size(), 7u);
        EXPECT_EQ(ends[0].args, args({1, 30}));
        EXPECT_EQ(ends[0].pen, Colour::clWhite);
        EXPECT_EQ(ends[5].args, args({39, 8}));
        EXPECT_EQ(ends[6].args, args({41, 31}));
        EXPECT_EQ(ends[6].pen, Colour::clGray);
        EXPECT_EQ(empty.canvas.callsOf("moveTo")[6].args, args({38, 28}));

        const PaintedObject captioned = paintObject({tag, "Btn0", "Go", "action"});
        const auto texts = captioned.texts();
        ASSERT_EQ(texts.size(), 1u);
        // "Go" is 14 wide, so the button grows to 42 + 14 = 56 and the caption starts at (56 - 14)
        // / 2 = 21. The line "action" is not drawn.
        EXPECT_EQ(texts[0].args, args({21, 11}));
        EXPECT_EQ(texts[0].font, (CanvasFont{FontFamily::System, 13, false, false, false, false}));
        EXPECT_EQ(texts[0].fontColour, Colour::clBlack);
        EXPECT_EQ(captioned.size, (MeasuredSize{56, 37}));
    }
}

TEST(FormFieldDisplayTest, ShortFormObjectsDrawWithEmptyLines)
{
    const std::vector<std::vector<std::string>> objects{
        {")(%NFFF"}, {"()%NFFF"}, {"$(!NFFF"}, {"`~)"}, {"`~("},
    };
    for (const auto& lines : objects) {
        SCOPED_TRACE(lines[0]);
        // With the header line alone, the name, prompt and numbers are all missing; they have to
        // count as empty lines, and the object must still get a size above 0.
        const PaintedObject painted = paintObject(lines, true);
        EXPECT_GT(painted.size.width, 0);
        EXPECT_GT(painted.size.height, 0);
        EXPECT_EQ(painted.minimumWidth, painted.size.width);
    }
}

} // namespace
} // namespace webloom
