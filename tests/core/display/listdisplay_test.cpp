/*
 * Paints plain, bulleted and enumerated lists onto a recording canvas and checks the marks, texts,
 * colours and measured size. After the header and the name, the lines go in pairs: an item's text,
 * whose leading blanks give its level, and then its link, empty for none. An enumerated item
 * records two texts, its number and then its wording, while the other lists record one, so the
 * indexes into the texts depend on the kind of list.
 */
#include "paintedobject.h"

#include <gtest/gtest.h>

namespace webloom {
namespace {

// Item lines with one blank per level; no links.
std::vector<std::string> listLines(const char* header, std::initializer_list<int> levels)
{
    std::vector<std::string> lines{header, "List0"};
    char letter = 'a';
    for (int level : levels) {
        lines.push_back(std::string(static_cast<std::size_t>(level), ' ') + letter++);
        // The empty link line must be there: without it the next item's text would be taken for
        // this item's link.
        lines.push_back("");
    }
    return lines;
}

// Each level has its own counter, and an item restarts those of deeper levels. In 0, 1, 1, 0, 1
// the inner items count 1 and 2, the outer one moves on to 2, and the last inner one begins at 1
// again.
TEST(ListDisplayTest, EnumeratedListsCountPerLevel)
{
    struct Case {
        std::initializer_list<int> levels;
        std::vector<std::string> numbers;
    };
    const Case cases[] = {
        {{0, 1, 2, 0, 1}, {"1.", "1.", "1.", "2.", "1."}},
        {{0, 1, 1, 0, 1}, {"1.", "1.", "2.", "2.", "1."}},
        {{0, 0, 0}, {"1.", "2.", "3."}},
        {{2, 1, 0}, {"1.", "1.", "1."}},
        {{11, 12, 10}, {"1.", "2.", "3."}}, // deeper than 10: level 10's counter
    };
    for (const Case& c : cases) {
        const PaintedObject painted = paintObject(listLines("*%@NFFF", c.levels));
        const auto texts = painted.texts();
        ASSERT_EQ(texts.size(), 2 * c.numbers.size());
        for (std::size_t i = 0; i < c.numbers.size(); ++i)
            EXPECT_EQ(texts[2 * i].text, c.numbers[i]) << "item " << i;
    }
}

TEST(ListDisplayTest, EnumeratedItemPlacesNumberThenText)
{
    const PaintedObject painted = paintObject(listLines("*%@NFFF", {0, 2}));
    const auto texts = painted.texts();
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0].args, args({0, 4}));
    EXPECT_EQ(texts[1].args, args({21, 4})); // TW("1. ")
    EXPECT_EQ(texts[2].args, args({14, 19}));
    EXPECT_EQ(texts[3].args, args({35, 19}));
    // The blanks move the item instead of being drawn: level 2 puts the number at 2 x 7 = 14 and
    // the text at 14 + 21 = 35, and one character ends the row at 42. The height is 2 x (15 + 4).
    EXPECT_EQ(painted.size, (MeasuredSize{14 + 7 + 21, 38}));
}

TEST(ListDisplayTest, LinkedItemIsGreenAndUnderlinedButNotItsNumber)
{
    std::vector<std::string> lines{"*%@NFFF", "Enumerated0", "plain", "", "linked", "page.htm", "after", ""};
    const PaintedObject painted = paintObject(lines);
    const auto texts = painted.texts();
    ASSERT_EQ(texts.size(), 6u);
    EXPECT_EQ(texts[1].fontColour, Colour::clBlack);
    EXPECT_FALSE(texts[1].font.underline);
    // The number of a linked item turns green with it but is not underlined, so colour and
    // underline have to be set at different moments.
    EXPECT_EQ(texts[2].fontColour, Colour::clGreen);
    EXPECT_FALSE(texts[2].font.underline);
    EXPECT_EQ(texts[3].fontColour, Colour::clGreen);
    EXPECT_TRUE(texts[3].font.underline);
    EXPECT_EQ(texts[5].fontColour, Colour::clBlack);
    EXPECT_FALSE(texts[5].font.underline);

    // After a link the underline must go back to what the header says and not simply off: the last
    // item follows the linked one and is still underlined.
    lines[0] = "*%@NFFT"; // the header underlines every item text
    const auto underlined = paintObject(lines).texts();
    EXPECT_FALSE(underlined[0].font.underline);
    EXPECT_TRUE(underlined[1].font.underline);
    EXPECT_TRUE(underlined[5].font.underline);
}

TEST(ListDisplayTest, LinkUnderlineEndsWithTheLinkUnderAShortHeader)
{
    // A header cut before its underline flag underlines nothing.
    const PaintedObject painted = paintObject({"LST", "List0", "linked", "a.htm", "plain", ""});
    const auto texts = painted.texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_TRUE(texts[0].font.underline);
    EXPECT_FALSE(texts[1].font.underline);
    EXPECT_EQ(texts[1].fontColour, Colour::clBlack);
}

TEST(ListDisplayTest, BulletDotAndTextFollowTheLevel)
{
    const PaintedObject painted = paintObject(listLines("*%&NFFF", {1, 0}));
    const auto dots = painted.canvas.callsOf("ellipse");
    const auto fills = painted.canvas.callsOf("floodFillBorder");
    const auto texts = painted.texts();
    ASSERT_EQ(dots.size(), 2u);
    ASSERT_EQ(fills.size(), 2u);
    ASSERT_EQ(texts.size(), 2u);
    // h = 15: dot centre 2 x TW("o") = 14 at y = Rnd(11.25) = 11, r = Rnd(3) = 3.
    EXPECT_EQ(dots[0].args, args({11, 10, 17, 14}));
    EXPECT_EQ(dots[0].pen, Colour::clBlack);
    EXPECT_EQ(dots[0].penStyle, PenStyle::Solid);
    // The fill starts at the dot's centre, which has to lie inside the outline just drawn, or the
    // colour would spread outside it.
    EXPECT_EQ(fills[0].args, args({14, 11}));
    EXPECT_EQ(texts[0].args, args({21, 4})); // 3 x TW("o")
    EXPECT_EQ(texts[0].text, "a");
    EXPECT_EQ(dots[1].args, args({4, 25, 10, 29}));
    EXPECT_EQ(texts[1].args, args({14, 19}));
    EXPECT_EQ(painted.size, (MeasuredSize{28, 38}));
}

TEST(ListDisplayTest, PlainListIndentsWithoutMarks)
{
    const PaintedObject painted = paintObject(listLines("LST4FFF", {0, 3}));
    EXPECT_TRUE(painted.canvas.callsOf("ellipse").empty());
    const auto texts = painted.texts();
    ASSERT_EQ(texts.size(), 2u);
    // h = 25 (14 points): rows at Rnd(7.5) = 8 and 8 + 25.
    EXPECT_EQ(texts[0].args, args({0, 8}));
    EXPECT_EQ(texts[1].args, args({21, 33}));
    // Rows stand 25 apart, yet the height counts the top gap once per row: 2 x (25 + 8) = 66. The
    // width is three levels and one character, 4 x 7 = 28.
    EXPECT_EQ(painted.size, (MeasuredSize{28, 66}));
}

// The lines end right after the item's text, so the link line is read as empty. The size is that
// of one ordinary row: 4 x 7 wide and 15 + 4 high.
TEST(ListDisplayTest, ItemWithoutLinkLineIsPlain)
{
    const PaintedObject painted = paintObject({"LSTNFFF", "List0", "only"});
    const auto texts = painted.texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].fontColour, Colour::clBlack);
    EXPECT_EQ(painted.size, (MeasuredSize{28, 19}));
}

} // namespace
} // namespace webloom
