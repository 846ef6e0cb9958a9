#include "core/history/pagehistory.h"

#include "core/files/pagefilereader.h"
#include "core/files/pagefilewriter.h"
#include "core/model/textrules.h"
#include "pagenotechecker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

using namespace webloom;

namespace {

using Names = std::vector<std::string>;

// Objects A, B, C (Text objects) with B selected, as read from a file: not
// modified, and an earlier deletion of X at index 2 kept for Undelete.
PageRecord pageOfThree()
{
    PageRecord page;
    for (const char* name : {"A", "B", "C"})
        page.append({"!@#NFFF", name, std::string("text of ") + name});
    page.select(1);
    page.keepForUndelete({"!@#NFFF", "X"}, 2);
    // Comes last, so that building the page does not itself count as a change.
    page.markSaved();
    return page;
}

Names names(const PageRecord& page)
{
    Names result;
    for (int i = 0; i < page.count(); ++i)
        result.push_back(page.object(i).line(ObjectLine::Name));
    return result;
}

// Everything a step must bring back: the file's text, the selection and
// what Undelete holds.
struct PageState {
    std::string fileText;
    int selected;
    UndeleteSlot undelete;
    bool operator==(const PageState&) const = default;
};

// The file text holds neither the selection nor the Undelete slot, so both are recorded beside it.
PageState stateOf(const PageRecord& page)
{
    return {pageFileText(page), page.SelectedIndex(), UndeleteSlot::of(page)};
}

// One row of the table below: act makes a single step on a fresh pageOfThree, and the other fields
// say what the step is called and how the page looks after it.
struct StepCase {
    const char* label;
    std::function<void(PageHistory&, ObjectClipboard&)> act;
    const char* name;
    Names namesAfter;
    int selectedAfter;
};

} // namespace

TEST(PageHistory, EveryStepKindIsUndoneAndRedoneExactly)
{
    const StepCase cases[] = {
        {"place before B", [](PageHistory& h, ObjectClipboard&) { h.place({"#*%", "P"}, 1); }, "Place",
         {"A", "P", "B", "C"}, 1},
        {"place at the end", [](PageHistory& h, ObjectClipboard&) { h.place({"#*(", "R"}, PageRecord::NoSelection); },
         "Place", {"A", "B", "C", "R"}, 3},
        {"paste before B",
         [](PageHistory& h, ObjectClipboard& clipboard) {
             clipboard = {{"!@#NFFF", "Copied", "words"}, true};
             h.paste(clipboard);
         },
         "Paste", {"A", "Text0", "B", "C"}, 1},
        {"edit B", [](PageHistory& h, ObjectClipboard&) { h.edit(1, {"!@#1TFF", "B2", "new", "lines"}); }, "Edit B",
         {"A", "B2", "C"}, 1},
        {"delete B", [](PageHistory& h, ObjectClipboard&) { h.deleteSelected(); }, "Delete", {"A", "C"},
         PageRecord::NoSelection},
        {"cut B", [](PageHistory& h, ObjectClipboard& clipboard) { h.cutSelected(clipboard); }, "Cut", {"A", "C"},
         PageRecord::NoSelection},
        {"drag A below C", [](PageHistory& h, ObjectClipboard&) { h.move(0, 2); }, "Move", {"B", "C", "A"}, 0},
        {"Alt+Up on B", [](PageHistory& h, ObjectClipboard&) { h.move(1, 0); }, "Move", {"B", "A", "C"}, 0},
        {"undelete X", [](PageHistory& h, ObjectClipboard&) { h.undelete(); }, "Undelete", {"A", "B", "X", "C"}, 2},
        {"page title", [](PageHistory& h, ObjectClipboard&) { h.setTitle("A new title"); }, "Page Title",
         {"A", "B", "C"}, 1},
        {"page background", [](PageHistory& h, ObjectClipboard&) { h.setBackground("/pics/back.gif", "back.gif"); },
         "Page Background", {"A", "B", "C"}, 1},
        {"replace in A and C",
         [](PageHistory& h, ObjectClipboard&) {
             h.replaceObjects({{0, {"!@#NFFF", "A", "words of A"}}, {1, {"!@#NFFF", "B", "text of B"}},
                               {2, {"!@#NFFF", "C", "words of C"}}});
         },
         "Replace", {"A", "B", "C"}, 1},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.label);
        PageRecord page = pageOfThree();
        PageHistory history(page);
        ObjectClipboard clipboard;
        const PageState before = stateOf(page);

        c.act(history, clipboard);
        const PageState after = stateOf(page);
        EXPECT_EQ(names(page), c.namesAfter);
        EXPECT_EQ(page.SelectedIndex(), c.selectedAfter);
        EXPECT_NE(after, before);
        EXPECT_TRUE(page.modified());
        EXPECT_EQ(history.undoName(), c.name);
        EXPECT_EQ(history.redoName(), "");

        const PageHistory::Outcome undone = history.undo();
        EXPECT_TRUE(undone.done);
        EXPECT_EQ(undone.name, c.name);
        EXPECT_EQ(stateOf(page), before);
        EXPECT_FALSE(page.modified());
        EXPECT_FALSE(history.canUndo());
        EXPECT_EQ(history.redoName(), c.name);

        EXPECT_TRUE(history.redo().done);
        EXPECT_EQ(stateOf(page), after);
        EXPECT_TRUE(page.modified());
        EXPECT_FALSE(history.canRedo());
    }
}

TEST(PageHistory, UndoingADeleteBringsTheObjectBackSelectedAndUndeleteAsItWas)
{
    PageRecord page = pageOfThree();
    PageHistory history(page);
    history.deleteSelected(); // B
    page.select(0);
    history.deleteSelected(); // A
    // Undelete holds one object, so deleting A has pushed B out of it.
    EXPECT_EQ(page.undeleteLines()[ObjectLine::Name], "A");

    // The index is where the step took effect: A is back at 0.
    EXPECT_EQ(history.undo().index, 0);
    EXPECT_EQ(names(page), (Names{"A", "C"}));
    EXPECT_EQ(page.SelectedIndex(), 0);
    // Undelete holds B again, deleted before A, and brings it back as ever.
    ASSERT_TRUE(page.undeleteAvailable());
    EXPECT_EQ(page.undeleteLines()[ObjectLine::Name], "B");
    EXPECT_TRUE(history.undelete().done());
    EXPECT_EQ(names(page), (Names{"A", "B", "C"}));
    // The undelete is itself a step; the one taken back can no longer be redone.
    EXPECT_EQ(history.undoName(), "Undelete");
    EXPECT_FALSE(history.canRedo());
}

TEST(PageHistory, EditIsNamedAfterTheObjectAsItWasNamed)
{
    PageRecord page = pageOfThree();
    PageHistory history(page);
    history.edit(2, {"!@#NFFF", "Renamed"});
    EXPECT_EQ(history.undoName(), "Edit C");
    // Selecting is not a step, so this does not stand between the edit and its undo.
    page.select(2);
    // The result names the edited object's index, 2, whatever is selected before or after.
    EXPECT_EQ(history.undo().index, 2);
    // Taking a step back restores the selection it was made with.
    EXPECT_EQ(page.SelectedIndex(), 1);
}

TEST(PageHistory, MoveOntoItsOwnPlaceIsNoStep)
{
    PageRecord page = pageOfThree();
    PageHistory history(page);
    history.move(1, 1);
    EXPECT_FALSE(history.canUndo());
    EXPECT_FALSE(page.modified());
}

TEST(PageHistory, AChangeThatChangesNothingIsNoStepAndLeavesThePageUnmodified)
{
    const struct {
        const char* label;
        std::function<void(PageHistory&, const PageRecord&)> act;
    } cases[] = {
        {"edit with the same lines", [](PageHistory& h, const PageRecord& p) { h.edit(2, p.object(2).Lines); }},
        {"the same title", [](PageHistory& h, const PageRecord& p) { h.setTitle(p.title()); }},
        {"the same background",
         [](PageHistory& h, const PageRecord& p) {
             h.setBackground(p.backgroundPicture(), p.backgroundServerLocation());
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        PageRecord page = pageOfThree();
        page.setTitle("Home");
        page.setBackground("sky.gif", "http://example.org/sky.gif");
        page.markSaved();
        PageHistory history(page);
        // A step taken back stays there to be made again.
        history.setTitle("Away");
        history.undo();
        const PageState before = stateOf(page);
        PageNoteChecker checker(page);
        c.act(history, page);
        EXPECT_FALSE(page.modified());
        EXPECT_FALSE(history.canUndo());
        EXPECT_EQ(history.redoName(), "Page Title");
        EXPECT_EQ(stateOf(page), before);
        EXPECT_TRUE(checker.faults().empty()) << checker.report();
    }
}

TEST(PageHistory, ModifiedFollowsTheCleanPointAcrossSaveUndoAndRedo)
{
    PageRecord page = pageOfThree();
    PageHistory history(page);
    history.setTitle("one");
    history.setTitle("two");
    history.markSaved();
    EXPECT_FALSE(page.modified());
    history.setTitle("three");

    // Runs one undo or redo and returns the flag it leaves. Counting steps from the page as read,
    // the save was at 2 and the page now stands at 3. The calls below visit 2, 1, 0, 1, 2 and 3,
    // and only 2 may be unmodified.
    const auto modifiedAfter = [&](auto go) {
        go();
        return page.modified();
    };
    const auto undo = [&] { history.undo(); };
    const auto redo = [&] { history.redo(); };
    EXPECT_FALSE(modifiedAfter(undo)); // "two", as saved
    EXPECT_TRUE(modifiedAfter(undo));  // "one"
    EXPECT_TRUE(modifiedAfter(undo));  // as read
    EXPECT_TRUE(modifiedAfter(redo));
    EXPECT_FALSE(modifiedAfter(redo)); // "two" again
    EXPECT_TRUE(modifiedAfter(redo));
    EXPECT_EQ(page.title(), "three");
}

TEST(PageHistory, ACleanPointOutOfReachLeavesThePageModified)
{
    struct Case {
        const char* label;
        std::function<void(PageHistory&)> loseIt;
    };
    // Each row leaves the history without a reachable clean point, by a different route.
    const Case cases[] = {
        // A new step after the saved one was taken back: the saved state
        // can no longer be redone.
        {"new step past the clean point",
         [](PageHistory& h) {
             h.setTitle("saved");
             h.markSaved();
             h.undo();
             h.setTitle("other");
         }},
        // The file went away: nothing on disk matches any state.
        {"file gone",
         [](PageHistory& h) {
             h.setTitle("one");
             h.markModified();
         }},
        // The clean point fell off the front of a bounded history.
        {"dropped with the oldest steps", [](PageHistory& h) {
             for (const char* title : {"one", "two", "three"})
                 h.setTitle(title);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        PageRecord page = pageOfThree();
        // With room for two steps, the third title pushes out the first step, so undo can go back
        // no further than "one".
        PageHistory history(page, {.maxSteps = 2});
        c.loseIt(history);
        // Walks to the oldest state and then to the newest, so that every state that can still be
        // reached by undo or redo is checked.
        while (history.canUndo()) {
            history.undo();
            EXPECT_TRUE(page.modified());
        }
        while (history.canRedo()) {
            history.redo();
            EXPECT_TRUE(page.modified());
        }
    }
}

TEST(PageHistory, AnUntitledPageUndoneToEmptyIsCleanAndStaysUntitled)
{
    PageRecord page;
    // Being untitled and being modified are separate flags: undo clears the second and must leave
    // the first alone.
    page.markUntitled();
    PageHistory history(page);
    history.place({"#*%", "Paragrpah0"}, PageRecord::NoSelection);
    history.undo();
    EXPECT_FALSE(page.modified());
    EXPECT_TRUE(page.untitled());
}

TEST(PageHistory, ReadingThePageAgainStartsANewCleanHistory)
{
    PageRecord page = pageOfThree();
    PageHistory history(page);
    history.setTitle("changed");
    history.move(0, 1);
    // Leaves one step to undo and one to redo, so load has something to drop on both sides.
    history.undo();

    PageRecord read = pageOfThree();
    read.setTitle("on disk");
    read.markSaved();
    // The contents are moved into the page the history already works on, so the reference to page
    // stays good and shows the new title.
    history.load(std::move(read));
    EXPECT_FALSE(history.canUndo());
    EXPECT_FALSE(history.canRedo());
    EXPECT_FALSE(page.modified());
    EXPECT_EQ(page.title(), "on disk");
    EXPECT_TRUE(history.atCleanPoint());
}

TEST(PageHistory, KeepsAThousandStepsAndDropsTheOldestFirst)
{
    PageRecord page = pageOfThree();
    PageHistory history(page);
    const std::string asRead = pageFileText(page);
    history.setTitle("first");
    const std::string afterFirst = pageFileText(page);
    // The two indexes always differ, so each of the 1000 moves is a real step. With the title step
    // that makes 1001, one more than the default limit keeps.
    for (int i = 0; i < 1000; ++i)
        history.move(i % 3, (i + 1) % 3);
    EXPECT_EQ(history.undoCount(), 1000U);
    while (history.canUndo())
        history.undo();
    // The title step went first; the page stays modified, for nothing
    // leads back to the file as read.
    EXPECT_EQ(pageFileText(page), afterFirst);
    EXPECT_NE(pageFileText(page), asRead);
    EXPECT_TRUE(page.modified());
}

TEST(PageHistory, TheMemoryBoundDropsOldStepsButKeepsTheNewest)
{
    PageRecord page = pageOfThree();
    const HistoryLimits limits{.maxSteps = 1000, .maxStoredBytes = 4096};
    PageHistory history(page, limits);
    const Lines big{"!@#NFFF", "B", std::string(255, 'x'), std::string(255, 'y')};
    const Lines otherBig{"!@#NFFF", "B", std::string(255, 'x'), std::string(255, 'w')};
    for (int i = 0; i < 20; ++i) {
        history.edit(1, i % 2 == 0 ? otherBig : big); // each edit a change, the last to big
        EXPECT_LE(history.storedBytes(), limits.maxStoredBytes);
    }
    EXPECT_GT(history.undoCount(), 1U);
    EXPECT_LT(history.undoCount(), 20U);

    // One step larger than the whole bound is kept alone, so it can still
    // be taken back.
    Lines huge{"!@#NFFF", "B"};
    huge.insert(huge.end(), 40, std::string(255, 'z'));
    history.edit(1, huge);
    EXPECT_EQ(history.undoCount(), 1U);
    EXPECT_TRUE(history.undo().done);
    EXPECT_EQ(page.object(1).Lines, big);
}

TEST(PageHistory, APageChangedBehindTheHistoryRefusesTheStepAndStaysModified)
{
    PageRecord page = pageOfThree();
    PageHistory history(page);
    history.edit(0, {"!@#NFFF", "A2"});
    // The edit left "A2" at index 0, but the page now says "elsewhere", so undoing would overwrite
    // a change the history knows nothing about.
    page.replaceLines(0, {"!@#NFFF", "elsewhere"}); // not through the history
    const std::string text = pageFileText(page);
    EXPECT_FALSE(history.undo().done);
    EXPECT_EQ(pageFileText(page), text);
    // The refusal also drops the step, so it is not offered a second time.
    EXPECT_FALSE(history.canUndo());
    EXPECT_TRUE(page.modified());
}

TEST(PageHistory, ListenersHearEveryChangeOfWhatUndoWouldDo)
{
    // Counts the calls. It is declared before the history that is given a reference to it, so it
    // outlives that history.
    struct Counter : HistoryListener {
        void historyChanged() override { ++heard; }
        int heard = 0;
    } counter;
    PageRecord page = pageOfThree();
    PageHistory history(page);
    history.addListener(counter);
    history.setTitle("t");
    history.undo();
    history.redo();
    history.markSaved();
    history.clear();
    // One call for each of the five actions, including markSaved, which moves the clean point but
    // adds no step.
    EXPECT_EQ(counter.heard, 5);
    history.removeListener(counter);
    history.undo();
    EXPECT_EQ(counter.heard, 5);
}

namespace {

// A page of a Text object padded with lines and a Horizontal ruling, whose
// file leaves room for roomLines more lines (roomBytes 0), or else for
// roomBytes more bytes.
PageRecord pageWithRoom(std::size_t roomLines, std::size_t roomBytes)
{
    PageRecord page;
    Lines lines{"!@#NFFF", "Text0", "text"};
    page.append(lines);
    page.append({"#*(", "HRuling0"});
    const PageFileSize start = pageFileSize(page);
    if (roomBytes == 0) {
        lines.resize(lines.size() + (MaxPageFileLines - roomLines - start.lines));
    } else {
        // Lines of 100 bytes and CR LF, then the last one cut or grown to
        // the byte (their count line's digits are settled by then).
        const std::size_t target = MaxPageFileBytes - roomBytes;
        lines.resize(lines.size() + (target - start.bytes) / 102, std::string(100, 'x'));
        page.replaceLines(0, lines);
        lines.back().resize(lines.back().size() + target - pageFileSize(page).bytes, 'x');
    }
    page.replaceLines(0, std::move(lines));
    page.select(1);
    page.keepForUndelete({"#*(", "HRuling1"}, 1);
    page.markSaved();
    return page;
}

} // namespace

// Placing, pasting, undeleting and editing are refused when the page's file
// would pass a limit of a page file, with the message that reading that file
// would give; the page and its history stay as they were. Where the change
// just fits it is made, and the file is read back.
TEST(PageHistory, AChangeThatWouldTakeThePagePastAFileLimitIsRefusedWithTheReadersMessage)
{
    const std::string path = "/site/page.wbl";
    ObjectClipboard clipboard{{"#*(", "HRuling7"}, true};
    struct Case {
        const char* name;
        std::function<EditOutcome(PageHistory&)> change;
        std::function<void(PageRecord&)> sameChange; // done straight to a copy of the page
        std::size_t lines;                           // what the change adds to the file
        std::size_t bytes;
    };
    const Case cases[] = {
        {"place", [](PageHistory& h) { return h.place({"#*(", "HRuling2"}, 0); },
         [](PageRecord& p) { p.append({"#*(", "HRuling2"}); }, 3, 18},
        {"paste", [&](PageHistory& h) { return h.paste(clipboard); }, [](PageRecord& p) { p.append({"#*(", "HRuling2"}); },
         3, 18},
        {"undelete", [](PageHistory& h) { return h.undelete(); }, [](PageRecord& p) { p.append({"#*(", "HRuling1"}); },
         3, 18},
        {"edit", [](PageHistory& h) { return h.edit(1, {"#*(", "HRuling0", "", ""}); },
         [](PageRecord& p) { p.replaceLines(1, {"#*(", "HRuling0", "", ""}); }, 2, 4},
    };
    struct Room {
        const char* name;
        bool lines; // else bytes
        bool fits;
    };
    const Room rooms[] = {{"one line short", true, false}, {"lines just enough", true, true},
                          {"one byte short", false, false}, {"bytes just enough", false, true}};
    for (const Room& room : rooms) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", " + room.name);
            const std::size_t roomLines = room.lines ? c.lines - (room.fits ? 0 : 1) : 0;
            const std::size_t roomBytes = room.lines ? 0 : c.bytes - (room.fits ? 0 : 1);
            PageRecord page = pageWithRoom(roomLines, roomBytes);
            PageRecord changed = pageWithRoom(roomLines, roomBytes);
            c.sameChange(changed);
            const PageFileReadResult reread = parsePageFile(pageFileText(changed), path);
            PageHistory history(page);
            const std::string before = pageFileText(page);
            const EditOutcome outcome = c.change(history);
            if (room.fits) {
                EXPECT_TRUE(outcome.done());
                EXPECT_EQ(reread.status, PageFileStatus::Ok);
                EXPECT_EQ(parsePageFile(pageFileText(page), path).status, PageFileStatus::Ok);
                continue;
            }
            ASSERT_EQ(reread.status, PageFileStatus::TooLarge);
            EXPECT_EQ(outcome.status, EditOutcome::Status::Refused);
            EXPECT_EQ(refusalMessage(outcome, path), reread.message);
            EXPECT_EQ(pageFileText(page), before);
            EXPECT_FALSE(page.modified());
            EXPECT_FALSE(history.canUndo());
        }
    }
}
