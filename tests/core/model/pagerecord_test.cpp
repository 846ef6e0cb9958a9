#include "core/model/objectkinds.h"
#include "core/model/pagerecord.h"

#include <gtest/gtest.h>

using namespace webloom;

namespace {

PageRecord pageNamed(std::initializer_list<const char*> names)
{
    PageRecord page;
    for (const char* name : names)
        page.append({"!@#NFFF", name});
    return page;
}

std::string order(const PageRecord& page)
{
    std::string names;
    for (int i = 0; i < page.count(); ++i)
        names += page.object(i).line(1);
    return names;
}

} // namespace

TEST(PageRecord, EmptyPage)
{
    PageRecord page;
    EXPECT_EQ(page.lastIndex(), -1);
    EXPECT_EQ(page.SelectedIndex(), PageRecord::NoSelection);
    EXPECT_EQ(page.hitTest(0), -1);
    page.Relayout(0, 0);
    EXPECT_FALSE(page.modified());
}

TEST(PageRecord, MoveObjectTakesOutAndPutsBackIn)
{
    struct Case { int from, to; const char* result; };
    for (const Case& c : {Case{0, 2, "BCAD"}, Case{3, 1, "ADBC"}, Case{3, 0, "DABC"},
                          Case{1, 3, "ACDB"}, Case{2, 2, "ABCD"}}) {
        PageRecord page = pageNamed({"A", "B", "C", "D"});
        page.MoveObject(c.from, c.to);
        EXPECT_EQ(order(page), c.result) << c.from << "->" << c.to;
        EXPECT_EQ(page.modified(), c.from != c.to);
    }
}

TEST(PageRecord, RelayoutStacksFromTheScrollPositions)
{
    PageRecord page = pageNamed({"A", "B", "C"});
    page.setObjectSize(0, 0, 20);
    page.setObjectSize(1, 0, 30);
    page.setObjectSize(2, 0, 10);
    page.Relayout(3, 40);
    EXPECT_EQ(page.object(0).Top, -40);
    EXPECT_EQ(page.object(1).Top, -20);
    EXPECT_EQ(page.object(2).Top, 10);
    EXPECT_EQ(page.object(2).Left, 2);
    EXPECT_EQ(page.heightBefore(2), 50);
}

TEST(PageRecord, HitTestIncludesBothEdgesOfABand)
{
    PageRecord page = pageNamed({"A", "B"});
    page.setObjectSize(0, 0, 20);
    page.setObjectSize(1, 0, 30);
    page.Relayout(0, 0);
    struct Case { int y, index; };
    for (const Case& c : {Case{0, 0}, Case{20, 0}, Case{21, 1}, Case{50, 1}, Case{51, -1}, Case{-1, -1}})
        EXPECT_EQ(page.hitTest(c.y), c.index) << c.y;
}

TEST(PageRecord, StretchingLeavesObjectsThatDoNotFit)
{
    PageRecord page = pageNamed({"A", "B"});
    page.object(0).minimumWidth = 100;
    page.setObjectSize(0, 100, 0);
    page.object(1).minimumWidth = 300;
    page.setObjectSize(1, 300, 0);
    page.stretchToWidth(235);
    EXPECT_EQ(page.object(0).Width, 200);
    EXPECT_EQ(page.object(1).Width, 300);
    page.stretchToWidth(135);
    EXPECT_EQ(page.object(0).Width, 100);
    page.stretchToWidth(535);
    EXPECT_EQ(page.object(1).Width, 500);
}

TEST(PageRecord, NamesFoldOnlyAsciiLetters)
{
    PageRecord page = pageNamed({"text0", "TEXT1", "\xC4pfel"});
    EXPECT_TRUE(page.NameExists("Text0"));
    EXPECT_TRUE(page.NameExists("text1"));
    EXPECT_FALSE(page.NameExists("\xE4pfel"));
    EXPECT_TRUE(page.NameExists("\xC4PFEL"));
    EXPECT_EQ(page.DefaultName(Kind::Text), "Text2");
    EXPECT_EQ(page.DefaultName(Kind::NewParagraph), "Paragrpah0");

    PageRecord gap = pageNamed({"Text0", "Text2"});
    EXPECT_EQ(gap.DefaultName(Kind::Text), "Text1");
}

TEST(PageRecord, HoldsAtMost512Objects)
{
    PageRecord page;
    for (int i = 0; i < PageRecord::MaxObjects; ++i)
        ASSERT_NE(page.append({"#*%", "P"}), nullptr);
    EXPECT_TRUE(page.isFull());
    EXPECT_EQ(page.lastIndex(), 511);
    EXPECT_EQ(page.append({"#*%", "P"}), nullptr);
    EXPECT_EQ(page.count(), 512);
}

TEST(PageRecord, SelectionAndIdentity)
{
    PageRecord page = pageNamed({"A", "B", "C"});
    page.select(2);
    EXPECT_EQ(page.SelectedIndex(), 2);
    const THTMLObject* c = &page.object(2);
    page.MoveObject(2, 0);
    EXPECT_EQ(page.IndexOfObject(c), 0);
    EXPECT_EQ(page.SelectedIndex(), 0);
    page.select(PageRecord::NoSelection);
    EXPECT_EQ(page.SelectedIndex(), PageRecord::NoSelection);
    const Lines removed = page.remove(0);
    EXPECT_EQ(removed, (Lines{"!@#NFFF", "C"}));
    EXPECT_EQ(page.IndexOfObject(c), -1);
    EXPECT_EQ(order(page), "AB");
}

TEST(PageRecord, TallPagesKeepTheirPositions)
{
    PageRecord page;
    for (int i = 0; i < PageRecord::MaxObjects; ++i)
        page.append({"!@#NFFF", "T"});
    for (int i = 0; i < PageRecord::MaxObjects; ++i)
        page.setObjectSize(i, 0, 100);
    page.Relayout(0, 0);
    EXPECT_EQ(page.object(511).Top, 51100);
    EXPECT_EQ(page.hitTest(51150), 511);
}
