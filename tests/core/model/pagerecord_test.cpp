/*
 * Checks the state a PageRecord keeps: the order of its objects, their names, the limit on their
 * number, the modified flag and the selection. Most pages come from pageNamed, which makes an
 * object for each name given. order() joins those names into one string, so a wrong order shows at
 * a glance.
 */
#include "core/model/objectkinds.h"
#include "core/model/pagerecord.h"
#include "namedpage.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace webloom;

namespace {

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
    EXPECT_FALSE(page.modified());
}

TEST(PageRecord, MoveObjectTakesOutAndPutsBackIn)
{
    // The target index counts after the object has been taken out: moving 0 to 2 in ABCD leaves
    // BCD, and A put in at 2 gives BCAD.
    struct Case { int from, to; const char* result; };
    for (const Case& c : {Case{0, 2, "BCAD"}, Case{3, 1, "ADBC"}, Case{3, 0, "DABC"},
                          Case{1, 3, "ACDB"}, Case{2, 2, "ABCD"}}) {
        PageRecord page = pageNamed({"A", "B", "C", "D"});
        page.MoveObject(c.from, c.to);
        EXPECT_EQ(order(page), c.result) << c.from << "->" << c.to;
        EXPECT_EQ(page.modified(), c.from != c.to);
    }
}

TEST(PageRecord, NamesFoldOnlyAsciiLetters)
{
    // C4 and E4 are the two cases of one letter in Windows-1252, but bytes above ASCII are
    // compared as they are: E4 finds nothing, while the ASCII rest of the name still folds.
    PageRecord page = pageNamed({"text0", "TEXT1", "\xC4pfel"});
    EXPECT_TRUE(page.NameExists("Text0"));
    EXPECT_TRUE(page.NameExists("text1"));
    EXPECT_FALSE(page.NameExists("\xE4pfel"));
    EXPECT_TRUE(page.NameExists("\xC4PFEL"));
    EXPECT_EQ(page.DefaultName(Kind::Text), "Text2");
    // The default name is built on the kind's own name, in the table's spelling.
    EXPECT_EQ(page.DefaultName(Kind::NewParagraph), "Paragrpah0");

    // The lowest free number is taken, not the count of objects, which would give the taken Text2.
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
    // An object keeps its address when it moves within the page, so the pointer finds it at 0
    // afterwards; once it is removed, the lookup gives -1.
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

// The record keeps the selection itself: it stays with its object while
// others come, go and move, leaves with it, and goes with the page when the
// record is moved.
TEST(PageRecord, SelectionFollowsItsObject)
{
    PageRecord page = pageNamed({"A", "B", "C", "D"});
    // Collects the names of all objects marked selected, so a second mark left behind would show
    // as an extra letter, and checks that SelectedIndex agrees.
    const auto selectedName = [&] {
        std::string name;
        for (int i = 0; i < page.count(); ++i)
            if (page.isSelected(i))
                name += page.object(i).line(1);
        const int index = page.SelectedIndex();
        EXPECT_EQ(name, index == PageRecord::NoSelection ? "" : page.object(index).line(1));
        return name;
    };
    page.select(1);
    struct Step { const char* what; std::function<void()> step; const char* selected; };
    // The steps share one page and build on each other: XABCD after placing, ABCD after removing
    // X, ACDB and CDBA after the moves, CDA without B, CPDA after pasting, UCPDA after undeleting.
    // That is why index 2 is P at the end.
    const Step steps[] = {
        {"placed", [&] { page.insert({"!@#NFFF", "X"}, 0, PageRecord::InsertMode::Place); }, "X"},
        {"selected after it", [&] { page.select(2); }, "B"},
        {"another removed", [&] { page.remove(0); }, "B"},
        {"moved itself", [&] { page.MoveObject(1, 3); }, "B"},
        {"another moved past it", [&] { page.MoveObject(0, 3); }, "B"},
        {"removed itself", [&] { page.remove(page.SelectedIndex()); }, ""},
        {"pasted", [&] { page.insert({"!@#NFFF", "P"}, 1, PageRecord::InsertMode::Paste); }, "P"},
        {"undeleted", [&] { page.keepForUndelete({"!@#NFFF", "U"}, 0); page.undelete(); }, "U"},
        {"selected again", [&] { page.select(2); }, "P"},
        {"none", [&] { page.select(PageRecord::NoSelection); }, ""},
    };
    for (const Step& s : steps) {
        s.step();
        EXPECT_EQ(selectedName(), s.selected) << s.what;
    }

    page.select(2);
    const std::string before = page.object(2).line(1);
    PageRecord moved = std::move(page);
    EXPECT_EQ(moved.SelectedIndex(), 2);
    EXPECT_EQ(moved.object(2).line(1), before);
    // Loading drops the old selection even though the new page has an object as well.
    moved.load(pageNamed({"R"}));
    EXPECT_EQ(moved.SelectedIndex(), PageRecord::NoSelection);
    EXPECT_FALSE(moved.isSelected(0));
}
