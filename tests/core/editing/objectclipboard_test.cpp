/*
 * Checks copy, cut, paste, delete and undelete on pages, along with the selection, the modified
 * flag and the scroll request they leave behind. The clipboard is separate from any page and
 * survives a paste, so it can carry an object from one page to another. The deleted object is kept
 * by its own page, one at a time, and undelete puts it back without using the clipboard. Both ways
 * back onto a page obey the 512-object limit and avoid duplicate names.
 */
#include "core/editing/objectclipboard.h"

#include <gtest/gtest.h>

using namespace webloom;

namespace {

// A page of objects A, B, C, D (Text objects).
class Clipboard : public ::testing::Test {
protected:
    // Appending leaves the page unmodified and nothing selected, and the tests below rely on both.
    void SetUp() override
    {
        for (const char* name : {"A", "B", "C", "D"})
            page.append({"!@#NFFF", name});
    }
    void select(PageRecord& p, int index) { p.select(index); }
    std::vector<std::string> names(const PageRecord& p) const
    {
        std::vector<std::string> result;
        for (int i = 0; i < p.count(); ++i)
            result.push_back(p.object(i).line(1));
        return result;
    }
    PageRecord page;
    ObjectClipboard clipboard;
};

using Names = std::vector<std::string>;

} // namespace

TEST_F(Clipboard, NothingSelectedNothingFilledNothingToUndelete)
{
    EXPECT_EQ(copyObject(page, clipboard).status, EditOutcome::Status::NothingToDo);
    EXPECT_EQ(deleteObject(page).status, EditOutcome::Status::NothingToDo);
    EXPECT_EQ(cutObject(page, clipboard).status, EditOutcome::Status::NothingToDo);
    EXPECT_EQ(pasteObject(page, clipboard).status, EditOutcome::Status::NothingToDo);
    EXPECT_EQ(undeleteObject(page).status, EditOutcome::Status::NothingToDo);
    EXPECT_FALSE(clipboard.filled);
    EXPECT_FALSE(page.modified());
    EXPECT_EQ(page.count(), 4);
}

TEST_F(Clipboard, CopyOnOnePagePasteOnAnotherUnderAFreshName)
{
    select(page, 1);
    ASSERT_TRUE(copyObject(page, clipboard).done());
    EXPECT_TRUE(clipboard.filled);
    EXPECT_FALSE(page.modified());

    PageRecord other;
    other.append({"!@#NFFF", "Text0"});
    other.append({"#*%", "Paragrpah0"});
    // The paste goes in at the selected index 1 and the selection stays at that number, so it now
    // marks the pasted object and no longer the paragraph. Text0 is taken here, so the copy of B
    // becomes Text1.
    other.select(1);
    const EditOutcome pasted = pasteObject(other, clipboard);
    ASSERT_TRUE(pasted.done());
    EXPECT_EQ(pasted.index, 1);
    EXPECT_TRUE(pasted.scrollToTop);
    EXPECT_EQ(names(other), (Names{"Text0", "Text1", "Paragrpah0"}));
    EXPECT_EQ(other.SelectedIndex(), 1);
    EXPECT_FALSE(other.isSelected(2));
    EXPECT_TRUE(other.modified());
    EXPECT_EQ(names(page), (Names{"A", "B", "C", "D"}));
}

TEST_F(Clipboard, PasteWithoutSelectionGoesFirstAndScrollsToTheTop)
{
    clipboard = {{"!@#NFFF", "X", "text"}, true};
    const EditOutcome pasted = pasteObject(page, clipboard);
    EXPECT_EQ(pasted.index, 0);
    EXPECT_TRUE(pasted.scrollToTop);
    EXPECT_EQ(page.object(0).Lines, (Lines{"!@#NFFF", "Text0", "text"}));
}

TEST_F(Clipboard, PasteTwiceGivesTwoNamesEachBeforeTheSelection)
{
    select(page, 2);
    clipboard = {{"!@#NFFF", "A"}, true};
    // The first paste lands at index 2 as Text0 and pushes C down. The selection is still 2, so
    // the second paste, Text1, goes before Text0. The clipboard keeps the name A, as the new name
    // is given only to the pasted object.
    pasteObject(page, clipboard);
    pasteObject(page, clipboard);
    EXPECT_EQ(names(page), (Names{"A", "B", "Text1", "Text0", "C", "D"}));
    EXPECT_EQ(page.SelectedIndex(), 2);
    EXPECT_EQ(clipboard.lines, (Lines{"!@#NFFF", "A"}));
}

TEST_F(Clipboard, PasteOfAnUnknownKindKeepsItsLines)
{
    // With no known kind there is no default name to give, so even the name line stays as it was.
    clipboard = {{"???", "Mystery"}, true};
    ASSERT_TRUE(pasteObject(page, clipboard).done());
    EXPECT_EQ(page.object(0).Lines, (Lines{"???", "Mystery"}));
}

TEST_F(Clipboard, DeleteThenUndeleteRestoresAtTheOldIndex)
{
    select(page, 1);
    const EditOutcome deleted = deleteObject(page);
    EXPECT_EQ(deleted.index, 1);
    EXPECT_FALSE(deleted.scrollToTop);
    EXPECT_EQ(names(page), (Names{"A", "C", "D"}));
    EXPECT_EQ(page.SelectedIndex(), PageRecord::NoSelection);
    EXPECT_TRUE(page.modified());
    EXPECT_FALSE(clipboard.filled);

    // Clears the modified flag that the delete set, so the later check proves that undelete sets
    // it again.
    page.markSaved();
    const EditOutcome restored = undeleteObject(page);
    ASSERT_TRUE(restored.done());
    EXPECT_EQ(restored.index, 1);
    EXPECT_TRUE(restored.scrollToTop);
    EXPECT_EQ(names(page), (Names{"A", "B", "C", "D"}));
    EXPECT_EQ(page.SelectedIndex(), 1);
    EXPECT_TRUE(page.modified());
    EXPECT_FALSE(page.undeleteAvailable());
}

TEST_F(Clipboard, TwoDeletesOneUndeleteRestoresOnlyTheSecond)
{
    select(page, 0);
    deleteObject(page);
    // With A gone the page is B, C, D, so index 2 is D. Deleting it replaces A as the object to
    // undelete, and A can't be brought back.
    select(page, 2); // D
    deleteObject(page);
    EXPECT_TRUE(undeleteObject(page).done());
    EXPECT_EQ(names(page), (Names{"B", "C", "D"}));
    EXPECT_EQ(undeleteObject(page).status, EditOutcome::Status::NothingToDo);
    EXPECT_EQ(page.count(), 3);
}

TEST_F(Clipboard, UndeletePositionBeyondTheEndBecomesTheEnd)
{
    select(page, 3);
    deleteObject(page);
    select(page, 2);
    // A direct remove does not replace the object kept for undelete. D was deleted at index 3, but
    // only A and B remain, so it returns at index 2.
    page.remove(2); // the page got shorter by other means
    const EditOutcome restored = undeleteObject(page);
    EXPECT_EQ(restored.index, 2);
    EXPECT_EQ(names(page), (Names{"A", "B", "D"}));
}

TEST_F(Clipboard, CutThenUndeleteWithTheClipboardStillFull)
{
    select(page, 2);
    ASSERT_TRUE(cutObject(page, clipboard).done());
    EXPECT_EQ(names(page), (Names{"A", "B", "D"}));
    EXPECT_EQ(clipboard.lines, (Lines{"!@#NFFF", "C"}));
    // Undelete restores C under its own name and selects it at index 2. The paste that follows
    // still finds C on the clipboard and inserts it there as Text0.
    ASSERT_TRUE(undeleteObject(page).done());
    EXPECT_EQ(names(page), (Names{"A", "B", "C", "D"}));
    EXPECT_TRUE(clipboard.filled);
    ASSERT_TRUE(pasteObject(page, clipboard).done());
    EXPECT_EQ(names(page), (Names{"A", "B", "Text0", "C", "D"}));
}

TEST_F(Clipboard, UndeleteBelongsToItsPage)
{
    select(page, 0);
    deleteObject(page);
    PageRecord other;
    EXPECT_EQ(undeleteObject(other).status, EditOutcome::Status::NothingToDo);
    EXPECT_TRUE(page.undeleteAvailable());
}

TEST_F(Clipboard, FullPageRefusesPasteAndUndeleteAndKeepsTheDeletedObject)
{
    select(page, 0);
    deleteObject(page);
    clipboard = {{"#*%", "P"}, true};
    // Stops one short of the limit, so the next paste must succeed and the one after it must be
    // refused.
    while (page.count() < 511)
        page.append({"#*%", "x"});
    ASSERT_TRUE(pasteObject(page, clipboard).done());
    EXPECT_EQ(page.count(), 512);
    page.markSaved();

    const EditOutcome paste = pasteObject(page, clipboard);
    EXPECT_EQ(paste.status, EditOutcome::Status::Refused);
    EXPECT_EQ(paste.message, "There can be only 512 objects in the Web Page!");
    const EditOutcome undelete = undeleteObject(page);
    EXPECT_EQ(undelete.status, EditOutcome::Status::Refused);
    EXPECT_EQ(undelete.message, paste.message);
    // A refused undelete must not use up the deleted object; once a place is free, A still returns
    // at index 0.
    EXPECT_TRUE(page.undeleteAvailable());
    EXPECT_FALSE(page.modified());
    EXPECT_EQ(page.count(), 512);

    page.remove(511);
    EXPECT_TRUE(undeleteObject(page).done());
    EXPECT_EQ(page.object(0).line(1), "A");
}

TEST_F(Clipboard, UndeleteNeverDuplicatesANameThatAPasteTookMeanwhile)
{
    PageRecord texts;
    for (const char* name : {"Text0", "Text1"})
        texts.append({"!@#NFFF", name});
    select(texts, 1);
    ASSERT_TRUE(cutObject(texts, clipboard).done());
    // The cut leaves Text0 alone and nothing selected, so the paste goes first and takes the free
    // name Text1. The deleted object was also Text1, so undelete has to rename it to Text2 as it
    // returns to index 1.
    ASSERT_TRUE(pasteObject(texts, clipboard).done());
    EXPECT_EQ(names(texts), (Names{"Text1", "Text0"}));
    ASSERT_TRUE(undeleteObject(texts).done());
    EXPECT_EQ(names(texts), (Names{"Text1", "Text2", "Text0"}));
}
