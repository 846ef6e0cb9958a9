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
    {PageLook::Legacy, Colour::clBtnFace, Colour::clGreen, {fill({0, 7, 2000, 14}, Colour::clBlack)}, 19},
    // Today's browsers: white, #0000EE links, <hr> as a two-pixel inset
    // line eight pixels (half the 16-pixel text) from either neighbour.
    {PageLook::Html5,
     Colour::clWhite,
     Colour::BrowserLink,
     {fill({0, 8, 2000, 10}, Colour::BrowserRuleShadow), fill({1, 9, 2000, 10}, Colour::BrowserRuleLight)},
     18},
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
            EXPECT_EQ(link.size, (MeasuredSize{48, 15})); // placed as in either look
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
        }
    }
    fs::remove_all(folder);
}

} // namespace
} // namespace webloom
