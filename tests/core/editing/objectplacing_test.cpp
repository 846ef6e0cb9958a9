/*
 * Checks how a new object enters a page: where it lands, what is selected afterwards, which
 * default name it gets and when a full page refuses it. The tests build a PageRecord in memory,
 * pass lines to placeObject and then read the page back. An index puts the object before the one
 * that is there, while NoSelection appends it. The limit is tested both through checkPlacement,
 * which can be asked beforehand, and through placeObject itself.
 */
#include "core/editing/objectplacing.h"

#include "core/model/objectkinds.h"

#include <gtest/gtest.h>

using namespace webloom;

namespace {

// Numbers the names by position, so that a test can tell from a name which object has moved: after
// an insert at 3, "Text3" is found at 4.
PageRecord pageOf(int count)
{
    PageRecord page;
    for (int i = 0; i < count; ++i)
        page.append({"!@#NFFF", "Text" + std::to_string(i)});
    return page;
}

} // namespace

TEST(Placing, AtTheClickedIndexTheClickedObjectMovesDown)
{
    PageRecord page = pageOf(6);
    page.select(3);
    const EditOutcome placed = placeObject(page, {"!@#NFFF", "New"}, 3);
    ASSERT_TRUE(placed.done());
    EXPECT_EQ(placed.index, 3);
    EXPECT_EQ(page.count(), 7);
    EXPECT_EQ(page.object(3).line(1), "New");
    EXPECT_EQ(page.object(4).line(1), "Text3");
    // The placed object is the selection now, for the next key to act on.
    EXPECT_EQ(page.SelectedIndex(), 3);
    EXPECT_FALSE(page.isSelected(4));
    EXPECT_TRUE(page.modified());
}

TEST(Placing, OnThePageAppendsAtTheEnd)
{
    PageRecord page = pageOf(6);
    // The page held indexes 0 to 5, so the appended object gets 6, the old count.
    const EditOutcome placed = placeObject(page, {"!@#NFFF", "New"}, PageRecord::NoSelection);
    EXPECT_EQ(placed.index, 6);
    EXPECT_EQ(page.object(6).line(1), "New");
    EXPECT_EQ(page.SelectedIndex(), 6);
    EXPECT_TRUE(page.modified());
}

TEST(Placing, ParagraphsAndRulingsTakeTheNextDefaultName)
{
    PageRecord page;
    // Each object is placed before the next lines are made, because the number in a default name
    // depends on what the page already holds. Rulings are numbered apart from paragraphs: the
    // first is 0 although two paragraphs precede it.
    placeObject(page, linesWithoutDialog(Kind::NewParagraph, page), PageRecord::NoSelection);
    placeObject(page, linesWithoutDialog(Kind::NewParagraph, page), PageRecord::NoSelection);
    placeObject(page, linesWithoutDialog(Kind::HorizontalRuling, page), PageRecord::NoSelection);
    EXPECT_EQ(page.object(0).Lines, (Lines{"#*%", "Paragrpah0"}));
    EXPECT_EQ(page.object(1).Lines, (Lines{"#*%", "Paragrpah1"}));
    EXPECT_EQ(page.object(2).Lines, (Lines{"#*(", "HRuling0"}));
}

TEST(Placing, FullPageIsRefusedBeforeAnyDialog)
{
    // One short of the limit, so the first placement still succeeds and brings the page to exactly
    // 512.
    PageRecord page = pageOf(511);
    EXPECT_TRUE(checkPlacement(page).done());
    EXPECT_TRUE(placeObject(page, {"#*%", "P"}, 0).done());
    const EditOutcome refused = checkPlacement(page);
    EXPECT_EQ(refused.status, EditOutcome::Status::Refused);
    EXPECT_EQ(refused.message, "There can be only 512 objects in the Web Page!");
    // Clears the flag set by the placement that succeeded; otherwise the last check could not show
    // that a refused one leaves the page unmodified.
    page.markSaved();
    EXPECT_EQ(placeObject(page, {"#*%", "Q"}, 0).status, EditOutcome::Status::Refused);
    EXPECT_EQ(page.count(), 512);
    EXPECT_FALSE(page.modified());
}
