// Shown lines drawn as their runs: each run at the width of those before it,
// in its own font and colour, and the object as wide as the runs together.

#include "paintedobject.h"

#include <gtest/gtest.h>

namespace webloom {
namespace {

// The parts of a recorded text call that these tests compare. The y coordinate is dropped, so a
// change of row shows only as x going back to 0.
struct DrawnRun {
    std::string text;
    int x;
    CanvasFont font;
    Colour colour;
};

// Copies the text calls in the order they were drawn, so an index into the result stands for
// drawing order. The x is the first of the two numbers that textOut records.
std::vector<DrawnRun> drawnRuns(const PaintedObject& painted)
{
    std::vector<DrawnRun> runs;
    for (const CanvasCall& call : painted.texts())
        runs.push_back({call.text, call.args[0], call.font, call.fontColour});
    return runs;
}

// Written out in full so that an expected font does not depend on the code under test.
constexpr CanvasFont Base{FontFamily::System, 13, false, false, false, false}; // a text of header N

// Sets all three style flags outright instead of adding to those of the font passed in: a bold
// header with an italic run has to be asked for as true, true, false. The family stays as it was
// unless one is given.
CanvasFont with(CanvasFont font, bool bold, bool italic, bool underline, std::optional<FontFamily> family = {})
{
    font.bold = bold;
    font.italic = italic;
    font.underline = underline;
    if (family)
        font.family = *family;
    return font;
}

TEST(ShownLineDisplayTest, TextRunsStandSideBySideInTheirOwnStyle)
{
    constexpr int W = RecordingCanvas::CharWidth;
    for (const PageLook look : {PageLook::Legacy, PageLook::Html5}) {
        const PaintedObject painted = paintObject(
            {"!@#NFFF", "Text0", "a <b>bold</b> <a href=\"x.htm\"><i>li</i>nk</a> <code>c</code>&amp;<u>u</u>", "last"},
            false, true, look);
        const std::vector<DrawnRun> runs = drawnRuns(painted);
        ASSERT_FALSE(runs.empty());
        // Hides the constant of the same name, since the face may differ between the two looks.
        // The first run has no markup, so its font can serve as the plain one for the rest.
        const CanvasFont Base = runs[0].font; // the look's face for a text
        const Colour link = linkColour(look);
        // Each x is 7 times the characters shown before it on that line: "a " puts "bold" at 14,
        // and its four letters put the next blank at 42. The entity &amp; counts as the one
        // character it shows. "last" is a line of its own and starts at 0 again.
        const std::vector<DrawnRun> expected = {
            {"a ", 0, Base, Colour::clBlack},
            {"bold", 2 * W, with(Base, true, false, false), Colour::clBlack},
            {" ", 6 * W, Base, Colour::clBlack},
            {"li", 7 * W, with(Base, false, true, true), link},
            {"nk", 9 * W, with(Base, false, false, true), link},
            {" ", 11 * W, Base, Colour::clBlack},
            {"c", 12 * W, with(Base, false, false, false, FontFamily::Monospace), Colour::clBlack},
            {"&", 13 * W, Base, Colour::clBlack},
            {"u", 14 * W, with(Base, false, false, true), Colour::clBlack},
            {"last", 0, Base, Colour::clBlack},
        };
        // Must stop the test on a mismatch, because the loop below uses one index for both lists.
        ASSERT_EQ(runs.size(), expected.size());
        for (std::size_t i = 0; i < runs.size(); ++i) {
            SCOPED_TRACE(runs[i].text);
            EXPECT_EQ(runs[i].text, expected[i].text);
            EXPECT_EQ(runs[i].x, expected[i].x);
            EXPECT_EQ(runs[i].font, expected[i].font);
            EXPECT_EQ(runs[i].colour, expected[i].colour);
        }
        // "a bold link c&u": 15 characters, wider than "last".
        EXPECT_EQ(painted.size.width, 15 * W);
        EXPECT_EQ(painted.minimumWidth, 15 * W);
    }
}

TEST(ShownLineDisplayTest, HeaderStyleStaysOnEveryRunAndMarkupOutsideTheSetShowsAsTyped)
{
    const PaintedObject painted = paintObject({"!@#NTFF", "Text0", "<i>x</i><span>&nbsp;", "a < b & c"});
    const std::vector<DrawnRun> runs = drawnRuns(painted);
    ASSERT_EQ(runs.size(), 3u);
    // The bold comes from the T in the header and the italic from the tag; once the tag closes,
    // the next run is bold alone.
    EXPECT_EQ(runs[0].font, with(Base, true, true, false));
    EXPECT_EQ(runs[1].text, "<span>&nbsp;");
    EXPECT_EQ(runs[1].font, with(Base, true, false, false));
    EXPECT_EQ(runs[2].text, "a < b & c");
}

TEST(ShownLineDisplayTest, ItemsAndCaptionsDrawTheirRunsAndALinksOwnLinksAreText)
{
    constexpr int W = RecordingCanvas::CharWidth;
    const PaintedObject list =
        paintObject({"LSTNFFF", "List0", "<b>a</b><a href=\"y.htm\">b</a>", "", "<b>c</b><a href=\"y.htm\">d</a>", "x.htm"});
    const std::vector<DrawnRun> items = drawnRuns(list);
    // Two items of two runs each. In the lines given, each item's text is followed by its link
    // target, which is empty for the first item.
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].colour, Colour::clBlack);
    EXPECT_TRUE(items[0].font.bold);
    EXPECT_EQ(items[1].colour, Colour::clGreen);
    EXPECT_TRUE(items[1].font.underline);
    // One character precedes this run, so it starts at 7 with no indent from the list.
    EXPECT_EQ(items[1].x, W);
    // The linked item is all one link: its own link is drawn as its text.
    EXPECT_EQ(items[2].colour, Colour::clGreen);
    EXPECT_TRUE(items[2].font.bold && items[2].font.underline);
    EXPECT_EQ(items[3].colour, Colour::clGreen);
    EXPECT_FALSE(items[3].font.bold);
    // Both items show two characters, so the width is 14; the markup adds nothing to it.
    EXPECT_EQ(list.size.width, 2 * W);

    const PaintedObject label = paintObject({"LABNFFF", "Label0", "<code>x</code> y"});
    const std::vector<DrawnRun> caption = drawnRuns(label);
    ASSERT_EQ(caption.size(), 2u);
    EXPECT_EQ(caption[0].font.family, FontFamily::Monospace);
    EXPECT_EQ(caption[1].x, W);
    EXPECT_EQ(label.size.width, 3 * W);
}

} // namespace
} // namespace webloom
