#include "paintedobject.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace webloom {
namespace {

namespace fs = std::filesystem;

// What each look paints where the page sets nothing: the page, a link's
// caption and picture box, a linked list item, and the rule.
struct LookCase {
    PageLook look;
    Colour page;
    Colour link;
    std::vector<CanvasCall> rule; // the rule's fills: op, rectangle, brush
    int ruleHeight;
    int linkHeight; // a caption beside a 10-pixel picture, in the look's text
};

CanvasCall fill(std::vector<int> box, Colour brush)
{
    CanvasCall call;
    call.op = "fillRect";
    call.args = std::move(box);
    call.brush = brush;
    return call;
}

const LookCase LookCases[] = {
    // The legacy look: light grey, green links, a seven-pixel black bar.
    {PageLook::Legacy, Colour::clBtnFace, Colour::clGreen, {fill({0, 7, 2000, 14}, Colour::clBlack)}, 19, 15},
    // Today's browsers: white, #0000EE links, <hr> as a two-pixel inset
    // line eight pixels (half the 16-pixel text) from either neighbour.
    {PageLook::Html5,
     Colour::clWhite,
     Colour::BrowserLink,
     {fill({0, 8, 2000, 10}, Colour::BrowserRuleShadow), fill({1, 9, 2000, 10}, Colour::BrowserRuleLight)},
     18,
     18 + 10},
};

std::string gifFile(const fs::path& folder)
{
    fs::create_directories(folder);
    const fs::path path = folder / "p20x10.gif";
    const char bytes[] = {'G', 'I', 'F', '8', '9', 'a', 20, 0, 10, 0};
    std::ofstream(path, std::ios::binary).write(bytes, sizeof bytes);
    return path.string();
}

TEST(PageLookTest, EachLookPaintsItsPageLinksAndRule)
{
    const fs::path folder = fs::temp_directory_path() / ("webloom-look-" + std::to_string(::getpid()));
    const std::string picture = gifFile(folder);
    for (const LookCase& c : LookCases) {
        SCOPED_TRACE(c.look == PageLook::Html5 ? "html5" : "legacy");
        EXPECT_EQ(pageColour(c.look), c.page);

        for (const char* tag : {"$%^", "^$#"}) { // anchor, jump
            const PaintedObject link =
                paintObject({std::string(tag) + "NFFFT", "Link0", picture, "", "target", "Go"}, false, true, c.look);
            const auto boxes = link.canvas.callsOf("rectangle");
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].pen, c.link);
            EXPECT_EQ(boxes[0].penStyle, PenStyle::Dash);
            ASSERT_EQ(link.texts().size(), 1u);
            EXPECT_EQ(link.texts()[0].fontColour, c.link);
            EXPECT_TRUE(link.texts()[0].font.underline);
            EXPECT_EQ(link.size, (MeasuredSize{48, c.linkHeight}));
        }

        const PaintedObject list =
            paintObject({"*%@NFFF", "Enumerated0", "plain", "", "linked", "page.htm"}, false, true, c.look);
        const auto items = list.texts();
        ASSERT_EQ(items.size(), 4u);
        EXPECT_EQ(items[1].fontColour, Colour::clBlack);
        EXPECT_EQ(items[3].fontColour, c.link);
        EXPECT_TRUE(items[3].font.underline);

        for (const char* header : {"#*(", "#*(1TTT"}) {
            SCOPED_TRACE(header);
            const PaintedObject rule = paintObject({header, "HRuling0"}, false, true, c.look);
            const auto fills = rule.canvas.callsOf("fillRect");
            ASSERT_EQ(fills.size(), c.rule.size());
            for (std::size_t i = 0; i < fills.size(); ++i) {
                EXPECT_EQ(fills[i].args, c.rule[i].args);
                EXPECT_EQ(fills[i].brush, c.rule[i].brush);
            }
            EXPECT_EQ(rule.size, (MeasuredSize{TestWindowWidth - 20, c.ruleHeight}));
            EXPECT_EQ(rule.minimumWidth, 0);
            EXPECT_EQ(rule.spaceAbove, c.look == PageLook::Html5 ? 8 : 0);
            EXPECT_EQ(rule.spaceBelow, rule.spaceAbove);
        }
    }
    fs::remove_all(folder);
}

// The fonts and the stacking of rows: the legacy look's object font and
// point sizes, rows .3 of a row apart; the HTML5 look's 16-pixel text and
// headings at the browsers' sizes, bold, rows stacked as a block's lines
// below a paragraph's or heading's space (a list's: a line of text), and a
// new paragraph as high as an empty paragraph's space. Headings and lists
// note their spaces above and below as ones a neighbour's may overlap; a
// paragraph's space is its own. A picture, link or label at a heading size
// stands in that heading's block.
TEST(PageLookTest, EachLookHasItsFacesAndSpacing)
{
    struct Case {
        PageLook look;
        std::vector<std::string> lines;
        CanvasFont font;       // of the last text drawn
        std::vector<int> tops; // of the texts drawn, in order
        int height;
        int space = 0; // above and below, that a neighbour's may overlap
    };
    constexpr FontFamily Sans = FontFamily::System;
    constexpr FontFamily Serif = FontFamily::MSSerif;
    const std::vector<std::string> items{"*%@NFFF", "Enumerated0", "one", "", "two", ""};
    const Case cases[] = {
        {PageLook::Legacy, {"!@#NFFF", "Text0", "a", "b", "c"}, {Sans, 13, false, false, false, false}, {4, 19, 34}, 57},
        {PageLook::Html5, {"!@#NFFF", "Text0", "a", "b", "c"}, {Sans, 16, false, false, false, false}, {5, 23, 41}, 59},
        {PageLook::Legacy, {"!@#XFFF", "Text0", "a"}, {Serif, 13, false, false, false, false}, {4}, 19},
        {PageLook::Html5, {"!@#XFFF", "Text0", "a"}, {Sans, 16, false, false, false, false}, {5}, 23},
        {PageLook::Legacy, {"!@#1FFF", "Text0", "a"}, {Serif, 30, true, false, false, false}, {12}, 53},
        // 2em, .67em of it above and below.
        {PageLook::Html5, {"!@#1FFF", "Text0", "a"}, {Sans, 32, false, true, false, false}, {21}, 21 + 34 + 21, 21},
        {PageLook::Html5, {"!@#3FFF", "Text0", "a"}, {Sans, 19, false, true, false, false}, {19}, 19 + 21 + 19, 19},
        {PageLook::Html5, {"!@#6FTT", "Text0", "a"}, {Sans, 11, false, true, true, true}, {25}, 25 + 13 + 25, 25},
        {PageLook::Legacy, items, {Sans, 13, false, false, false, false}, {4, 4, 19, 19}, 38},
        {PageLook::Html5, items, {Sans, 16, false, false, false, false}, {16, 16, 34, 34}, 16 + 36 + 16, 16},
        // A label at heading 4 stands in the heading's block; without one
        // it is a row of text.
        {PageLook::Legacy, {"LAB4FTF", "Label0", "Here"}, {Serif, 14, true, false, true, false}, {5}, 35},
        {PageLook::Html5, {"LAB4FTF", "Label0", "Here"}, {Sans, 16, false, true, true, false}, {21}, 21 + 18 + 21, 21},
        {PageLook::Html5, {"LAB", "Label0", "Here"}, {Sans, 16, false, false, false, false}, {0}, 18},
        // A picture's caption at heading 2, its file missing: 1.5em, .83em of
        // it above and below the caption's 5-pixel margins.
        {PageLook::Html5, {"!#$2FFFT", "Picture0", "none.gif", "", "Cap"}, {Sans, 24, false, true, false, false}, {25}, 20 + 36 + 20, 20},
        // The mark of a new paragraph in the object font, in the place it takes.
        {PageLook::Legacy, {"#*%", "Paragraph0"}, {Sans, 13, false, false, false, false}, {8}, 30},
        {PageLook::Html5, {"#*%", "Paragraph0"}, {Sans, 13, false, false, false, false}, {0}, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines[0] + (c.look == PageLook::Html5 ? " html5" : " legacy"));
        const PaintedObject painted = paintObject(c.lines, false, true, c.look);
        const auto texts = painted.texts();
        ASSERT_EQ(texts.size(), c.tops.size());
        for (std::size_t i = 0; i < texts.size(); ++i)
            EXPECT_EQ(texts[i].args[1], c.tops[i]);
        EXPECT_EQ(texts.back().font, c.font);
        EXPECT_EQ(painted.size.height, c.height);
        EXPECT_EQ(painted.spaceAbove, c.space);
        EXPECT_EQ(painted.spaceBelow, c.space);
    }
}

} // namespace
} // namespace webloom
