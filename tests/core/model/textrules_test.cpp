/*
 * Checks the text rules for single lines: lower-casing, leading blanks, list levels and integers.
 * The tests share no state, and the tables stream their input into the failure message so that a
 * failing row can be told.
 */
#include "core/model/textrules.h"

#include <gtest/gtest.h>

using namespace webloom;

TEST(TextRules, LowerAsciiFoldsOnlyAToZ)
{
    EXPECT_EQ(lowerAscii("AbC-Z09"), "abc-z09");
    EXPECT_EQ(lowerAscii("\xC4\xE4"), "\xC4\xE4");       // Windows-1252 A/a umlaut unchanged
    EXPECT_EQ(lowerAscii("\xC3\x84"), "\xC3\x84");       // UTF-8 A umlaut unchanged
}

TEST(TextRules, LeadingBlanksRemoved)
{
    EXPECT_EQ(removeLeadingBlanks("   a b  "), "a b  ");
    EXPECT_EQ(removeLeadingBlanks("    "), "");
    EXPECT_EQ(removeLeadingBlanks(""), "");
    // Only the space counts as a blank here; a tab stays in front.
    EXPECT_EQ(removeLeadingBlanks("\tx"), "\tx");
}

TEST(TextRules, ListItemSplit)
{
    struct Case { const char* line; int level; const char* text; };
    // The level is the number of leading spaces: three spaces alone give level 3 with empty text.
    // Trailing spaces stay.
    for (const Case& c : {Case{"item", 0, "item"}, Case{"  two", 2, "two"}, Case{"   ", 3, ""},
                          Case{"", 0, ""}, Case{" a b ", 1, "a b "}}) {
        const ListItem item = splitListItem(c.line);
        EXPECT_EQ(item.level, c.level) << c.line;
        EXPECT_EQ(item.text, c.text) << c.line;
    }
}

TEST(TextRules, IntegerConversionFollowsThePlatformRules)
{
    struct Case { const char* text; std::optional<std::int32_t> value; };
    // Hex digits fill 32 bits, so $FFFFFFFF is -1, while decimal 2147483648 is out of range.
    const Case cases[] = {
        {"0", 0}, {"15", 15}, {"  42", 42}, {"+7", 7}, {"-1", -1}, {"007", 7},
        {"$1F", 31}, {"$ff", 255}, {"-$10", -16}, {"$FFFFFFFF", -1},
        {"2147483647", 2147483647}, {"-2147483648", INT32_MIN},
        {"2147483648", std::nullopt}, {"$100000000", std::nullopt},
        {"", std::nullopt}, {"   ", std::nullopt}, {"12a", std::nullopt}, {"12 ", std::nullopt},
        {"-", std::nullopt}, {"$", std::nullopt}, {"1.5", std::nullopt}, {"\t1", std::nullopt},
        {"0x10", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseInteger(c.text), c.value) << '"' << c.text << '"';
    EXPECT_EQ(invalidIntegerMessage("12a"), "'12a' is not a valid integer value");
}
