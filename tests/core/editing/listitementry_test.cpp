/*
 * Checks that listItemEntry writes one space per nesting level before the caption, drops the
 * caption's leading blanks but keeps trailing ones, and that splitListItem reverses it.
 */
#include "core/editing/listitementry.h"

#include "core/model/textrules.h"

#include <gtest/gtest.h>

using namespace webloom;

TEST(ListItemEntry, NestingSpacesThenCaptionWithoutLeadingBlanks)
{
    EXPECT_EQ(listItemEntry(2, "   Home"), "  Home");
    EXPECT_EQ(listItemEntry(0, "Home "), "Home ");
    EXPECT_EQ(listItemEntry(10, ""), std::string(10, ' '));
    EXPECT_EQ(listItemEntry(3, "   "), "   ");
    const ListItem back = splitListItem(listItemEntry(2, "   Home"));
    EXPECT_EQ(back.level, 2);
    EXPECT_EQ(back.text, "Home");
}
