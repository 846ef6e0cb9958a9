#include "core/model/objectkinds.h"

#include <gtest/gtest.h>

using namespace webloom;

TEST(ObjectKinds, TagsMapToTheirKindsAndBack)
{
    for (const KindInfo& info : Kinds) {
        EXPECT_EQ(KindOfTag(std::string(info.tag)), info.kind) << info.tag;
        EXPECT_EQ(KindOfTag(std::string(info.tag) + "NFFFT"), info.kind) << info.tag;
        EXPECT_EQ(&kindInfo(info.kind), &info);
    }
}

TEST(ObjectKinds, UnknownOrShortHeadersHaveKindZero)
{
    for (const char* header : {"", "!@", "lab", "ABC", " !@#", "LST"})
        EXPECT_EQ(KindOfTag(header), std::string(header) == "LST" ? Kind::List : Kind::None) << header;
}

TEST(ObjectKinds, TableKeepsTheSystemsOwnTexts)
{
    EXPECT_EQ(kindInfo(Kind::NewParagraph).kindName, "Paragrpah");
    EXPECT_EQ(kindInfo(Kind::List).paletteHint, "List Obejct");
    EXPECT_EQ(kindInfo(Kind::BulletList).paletteHint, "Bullet List Obejct");
    EXPECT_EQ(kindInfo(Kind::SubmitButton).dialogCaption, "Submit Form Button Object");
    EXPECT_EQ(kindInfo(Kind::Picture).headerLength, 8);
    EXPECT_EQ(kindInfo(Kind::ResetButton).headerLength, 3);
}

// The rows are read by the dialogs, the line builder, the display and the
// checker alike: a row that contradicts itself breaks all of them at once.
TEST(ObjectKinds, EveryRowAgreesWithItself)
{
    for (const KindInfo& info : Kinds) {
        SCOPED_TRACE(info.kindName);
        EXPECT_EQ(info.tag.size(), 3u);
        EXPECT_FALSE(info.kindName.empty());
        EXPECT_FALSE(info.paletteHint.empty());
        // The style characters follow the tag only in kinds whose dialog sets them.
        EXPECT_EQ(info.headerLength == 3, !info.hasName);
        EXPECT_FALSE(placedWithoutDialog(info.kind) && info.hasName);
        // A kind has item lines exactly when it has lines per item, one or two.
        EXPECT_EQ(info.linesPerItem != 0, hasItemLines(info.kind));
        EXPECT_LE(info.linesPerItem, 2u);
        // What a kind with items shows as text is the entry of each item.
        if (hasItemLines(info.kind)) {
            EXPECT_EQ(info.shownLinesFrom, info.firstItemLine);
            EXPECT_EQ(info.shownLinesStep, info.linesPerItem);
        }
        // A second number field needs a first; trimming an item line would
        // lose a list entry's nesting blanks.
        EXPECT_TRUE(!info.firstNumber.empty() || info.secondNumber.empty());
        for (std::size_t line = 0; line < 32; ++line)
            EXPECT_FALSE(hasItemLines(info.kind) && losesLeadingBlanks(info.kind, line) && line >= info.firstItemLine)
                << line;
        EXPECT_FALSE(losesLeadingBlanks(info.kind, ObjectLine::Header));
        // A jump reaches a place by its name; an item leads somewhere by the
        // line after its entry.
        EXPECT_TRUE(!info.namesPlace || info.hasName);
        EXPECT_TRUE(!info.itemsLink || info.linesPerItem == 2);
    }
    EXPECT_FALSE(kindHasName(Kind::None));
    EXPECT_FALSE(placedWithoutDialog(Kind::None));
    EXPECT_FALSE(hasItemLines(Kind::None));
    EXPECT_FALSE(losesLeadingBlanks(Kind::None, ObjectLine::Name));
    EXPECT_FALSE(kindNamesPlace(Kind::None));
    EXPECT_FALSE(kindItemsLink(Kind::None));
}
