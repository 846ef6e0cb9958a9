/*
 * Runs operations on a PageRecord and compares the PageChange that its listeners hear with the
 * note expected. RecordingListener keeps the notes in order, pageOfThree gives a known starting
 * page, and PageNoteChecker holds a note against the page itself, so a note can fail on either
 * count. Later tests cover a page read in one go, refused operations, several listeners and a
 * change made from inside a listener. The last two hand false or incomplete notes to the checker,
 * to show that its silence elsewhere means something.
 */
#include "core/model/pagerecord.h"
#include "pagenotechecker.h"

#include <gtest/gtest.h>

#include <functional>

using namespace webloom;

namespace {

class RecordingListener : public PageListener {
public:
    // Keeps a copy, so the notes can be compared after the operation has returned.
    void pageChanged(const PageChange& change) override { changes.push_back(change); }
    std::vector<PageChange> changes;
};

// Objects A, B, C with B selected, as read from a file: not modified.
PageRecord pageOfThree()
{
    PageRecord page;
    for (const char* name : {"A", "B", "C"})
        page.append({"!@#NFFF", name});
    page.select(1);
    // Comes last, so that nothing done while building the page leaves it modified: the Set
    // transitions in the table count from this state.
    page.markSaved();
    return page;
}

// The expected note tells of a transition, modifiedAfter of the state. They differ when the page
// was modified before the last step: a second edit reports no transition, yet the page is still
// modified.
struct OperationCase {
    const char* name;
    std::function<void(PageRecord&)> operation;
    PageChange expected;
    bool modifiedAfter;
};

} // namespace

TEST(PageListener, EachOperationReportsWhatItChanged)
{
    using T = PageChange::Transition;
    using I = PageChange::Insertion;
    // The marks are the rows whose selection mark has to be redrawn, the newly selected first, in
    // indices as they are after the operation. Pasting at 0 selects 0 and pushes B, selected until
    // then, from 1 to 2, so they are {0, 2}. When the selected object is removed no row is left to
    // mark, but the selection has still changed.
    const OperationCase cases[] = {
        {"insert placed", [](PageRecord& p) { p.insert({"#*%", "P"}, 1, PageRecord::InsertMode::Place); },
         {.inserted = {1}, .insertion = I::Placed, .selectionMarks = {1, 2}, .selectionChanged = true,
          .modified = T::Set},
         true},
        {"insert pasted", [](PageRecord& p) { p.insert({"#*%", "P"}, 0, PageRecord::InsertMode::Paste); },
         {.inserted = {0}, .insertion = I::Pasted, .selectionMarks = {0, 2}, .selectionChanged = true,
          .modified = T::Set},
         true},
        {"replace lines", [](PageRecord& p) { p.replaceLines(2, {"!@#NFFF", "C", "new text"}); },
         {.linesReplaced = {2}, .modified = T::Set}, true},
        {"move", [](PageRecord& p) { p.MoveObject(0, 2); }, {.moved = ObjectMove{0, 2}, .modified = T::Set}, true},
        {"move onto its own place", [](PageRecord& p) { p.MoveObject(1, 1); }, {.moved = ObjectMove{1, 1}}, false},
        {"remove the selected", [](PageRecord& p) { p.remove(1); },
         {.removed = {1}, .selectionChanged = true, .modified = T::Set}, true},
        {"undelete",
         [](PageRecord& p) {
             p.keepForUndelete({"#*%", "P"}, 0);
             p.undelete();
         },
         {.inserted = {0}, .insertion = I::Pasted, .selectionMarks = {0, 2}, .selectionChanged = true,
          .modified = T::Set},
         true},
        {"set title to the same text", [](PageRecord& p) { p.setTitle(""); },
         {.titleChanged = true, .modified = T::Set}, true},
        {"a second edit is no transition",
         [](PageRecord& p) {
             // The title takes the Set transition, so the background's note, the one compared, has
             // none.
             p.setTitle("T");
             p.setBackground("bg.gif", "bg.gif");
         },
         {.backgroundChanged = true}, true},
        {"set background", [](PageRecord& p) { p.setBackground("bg.gif", "bg.gif"); },
         {.backgroundChanged = true, .modified = T::Set}, true},
        {"select another", [](PageRecord& p) { p.select(2); },
         {.selectionMarks = {2, 1}, .selectionChanged = true}, false},
        {"select the selected", [](PageRecord& p) { p.select(1); }, {.selectionChanged = true}, false},
        {"select none", [](PageRecord& p) { p.select(PageRecord::NoSelection); },
         {.selectionMarks = {1}, .selectionChanged = true}, false},
        {"saved after a change",
         [](PageRecord& p) {
             p.setTitle("T");
             p.markSaved();
         },
         {.modified = T::Cleared, .saved = true}, false},
        {"saved untitled",
         [](PageRecord& p) {
             // The page is not modified here, so saving clears the untitled state alone and
             // reports no modified transition.
             p.markUntitled();
             p.markSaved();
         },
         {.untitled = T::Cleared, .saved = true}, false},
        {"file gone", [](PageRecord& p) { p.markModified(); }, {.modified = T::Set, .markedModified = true}, true},
        {"untitled", [](PageRecord& p) { p.markUntitled(); }, {.untitled = T::Set}, false},
        {"load", [](PageRecord& p) { p.load(pageOfThree()); },
         {.inserted = {0, 1, 2}, .pageReplaced = true, .titleChanged = true, .backgroundChanged = true,
          .selectionChanged = true},
         false},
    };
    for (const OperationCase& c : cases) {
        // A fresh page for each case, so that no case depends on the one before. It is declared
        // before its listeners and so outlives them.
        PageRecord page = pageOfThree();
        RecordingListener listener;
        page.addListener(listener);
        // Must exist before the operation runs, or it would miss the notes it is to check.
        const PageNoteChecker checker(page);
        c.operation(page);
        ASSERT_FALSE(listener.changes.empty()) << c.name;
        // Some cases take a preparing step that reports too; the last note is the one under test.
        EXPECT_EQ(listener.changes.back(), c.expected) << c.name;
        EXPECT_EQ(page.modified(), c.modifiedAfter) << c.name;
        EXPECT_TRUE(checker.faults().empty()) << c.name << "\n" << checker.report();
        page.removeListener(listener);
    }
}

TEST(PageListener, ReadingAPageInOneGoReportsOnceAsLoadDoes)
{
    // Read over a page that has a selection and a change: the listener hears
    // one change, the one that loading the same page would give.
    const auto readInto = [](PageRecord& page) {
        // The order of calls for reading: the texts, then readObject before the lines of each
        // object, header first, and finishReading at the end.
        page.startReading();
        page.readTexts("T", "bg.gif", "");
        for (const char* name : {"X", "Y"}) {
            page.readObject();
            page.readLine("!@#NFFF");
            page.readLine(name);
        }
        page.finishReading();
    };
    PageRecord read;
    readInto(read);

    PageRecord loaded = pageOfThree();
    // Changed before the listener is added: the edit stays out of its notes, but loading now takes
    // the page from modified to not modified, which the note has to tell as well.
    loaded.setTitle("changed");
    RecordingListener loadListener;
    loaded.addListener(loadListener);
    loaded.load(std::move(read));

    PageRecord page = pageOfThree();
    page.setTitle("changed");
    RecordingListener listener;
    page.addListener(listener);
    readInto(page);
    // An assertion, because the next line reads the first note.
    ASSERT_EQ(listener.changes.size(), 1u);
    EXPECT_EQ(listener.changes[0], loadListener.changes.back());
    EXPECT_FALSE(page.modified());
    ASSERT_EQ(page.count(), 2);
    EXPECT_EQ(page.object(1).Lines, (Lines{"!@#NFFF", "Y"}));
    page.removeListener(listener);
    loaded.removeListener(loadListener);
}

TEST(PageListener, RefusedOperationsReportNothing)
{
    PageRecord page;
    while (!page.isFull())
        page.append({"#*%", "P"});
    // Kept while the page is full, so that undelete has an object to bring back and can fail for
    // lack of room alone.
    page.keepForUndelete({"#*%", "Q"}, 0);
    page.markSaved();
    RecordingListener listener;
    page.addListener(listener);
    EXPECT_EQ(page.append({"#*%", "P"}), nullptr);
    EXPECT_EQ(page.insert({"#*%", "P"}, 0, PageRecord::InsertMode::Paste), -1);
    EXPECT_EQ(page.undelete(), -1);
    // The refused undelete does not use up the kept object.
    EXPECT_TRUE(page.undeleteAvailable());
    EXPECT_TRUE(listener.changes.empty());
    EXPECT_FALSE(page.modified());
}

TEST(PageListener, EveryListenerHearsEachChangeAndStaysWithItsRecord)
{
    PageRecord page = pageOfThree();
    RecordingListener first;
    RecordingListener second;
    page.addListener(first);
    page.addListener(second);
    page.setTitle("T");
    EXPECT_EQ(first.changes.size(), 1u);
    EXPECT_EQ(second.changes.size(), 1u);

    // From here on the first listener must stay at its one note, for the title T.
    page.removeListener(first);
    // Moving contents between records moves no subscriber.
    PageRecord other = std::move(page);
    // Neither listener hears U, as the new record has no subscribers. The second ends with two
    // notes, T and V, so the assignment that refills the old record reports nothing to it either.
    other.setTitle("U");
    page = pageOfThree();
    page.setTitle("V");
    EXPECT_EQ(first.changes.size(), 1u);
    ASSERT_EQ(second.changes.size(), 2u);
    EXPECT_EQ(page.title(), "V");
}

// A listener that changes the page while it hears a change would leave the
// listeners after it with a note that no longer holds: refused, loudly in a
// debug build.
TEST(PageListener, AnOperationFromInsideAListenerIsRefused)
{
    struct Meddler : PageListener {
        PageRecord* page = nullptr;
        void pageChanged(const PageChange&) override { page->setTitle("meddled"); }
    };
    PageRecord page = pageOfThree();
    Meddler meddler;
    meddler.page = &page;
    page.addListener(meddler);
    // In a debug build the statement runs in a child process that has to die with this message. In
    // a release build it runs right here, and the title check below shows that the change was
    // refused.
    EXPECT_DEBUG_DEATH(page.select(0), "listener must not change the page");
    EXPECT_NE(page.title(), "meddled");
    page.removeListener(meddler);
}

// The checker finds the faults it is there for: a note that does not say
// what happened.
TEST(PageNoteChecker, FindsANoteThatDoesNotMatchThePage)
{
    PageRecord page = pageOfThree();
    PageNoteChecker checker(page);
    const struct {
        const char* name;
        PageChange note;
    } lies[] = {
        {"an insertion that did not happen", {.inserted = {0}}},
        {"a removal of an object still there", {.removed = {1}}},
        {"an index off the page", {.linesReplaced = {7}}},
        {"a modified transition that did not happen", {.modified = PageChange::Transition::Set}},
        {"a move that did not happen", {.moved = ObjectMove{0, 2}}},
    };
    // The page stays as it is and the notes go straight to the checker, so all five are false.
    // Faults add up over the loop, hence the comparison with the count before each note.
    for (const auto& lie : lies) {
        const std::size_t before = checker.faults().size();
        checker.pageChanged(lie.note);
        EXPECT_GT(checker.faults().size(), before) << lie.name;
    }
    // Real operations after the false notes must add no fault: the checker still follows the page
    // correctly.
    const std::size_t before = checker.faults().size();
    page.MoveObject(0, 2);
    page.remove(0);
    page.select(1);
    EXPECT_EQ(checker.faults().size(), before) << checker.report();
}

// How the selection went counts also when objects came or went: a selected
// object removed, or one pasted in selected, is a selection change the note
// must tell. Each note below is the true one but for its selection; the
// checkers hear only the notes they are given.
TEST(PageNoteChecker, FindsASelectionChangeLeftOutOfANote)
{
    PageRecord page = pageOfThree(); // B selected
    PageNoteChecker removal(page, false);
    page.remove(1);
    // B was selected, so a true note would also have selectionChanged. The rest is right, which is
    // why exactly one fault is expected.
    removal.pageChanged({.removed = {1}, .modified = PageChange::Transition::Set});
    EXPECT_EQ(removal.faults().size(), 1u) << "the selected object left without a selection change\n"
                                           << removal.report();

    // A new checker, starting from A and C with nothing selected. The page is already modified, so
    // the paste rightly reports no transition, and the missing mark for row 0 is the one fault.
    PageNoteChecker paste(page, false);
    page.insert({"!@#NFFF", "D"}, 0, PageRecord::InsertMode::Paste);
    paste.pageChanged({.inserted = {0}, .insertion = PageChange::Insertion::Pasted, .selectionChanged = true});
    EXPECT_EQ(paste.faults().size(), 1u) << "the pasted object came in selected without its mark\n" << paste.report();
}
