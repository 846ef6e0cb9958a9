#pragma once

#include "core/editing/editoutcome.h"
#include "core/editing/objectclipboard.h"
#include "core/history/pagestep.h"
#include "core/model/htmlobject.h"
#include "core/model/pagerecord.h"

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace webloom {

// How much of its past a page keeps: the oldest steps go first once either
// bound is passed. The newest step is always kept, however large.
struct HistoryLimits {
    std::size_t maxSteps = 1000;
    // The texts the steps hold (see storedBytes): 8 MiB per page.
    std::size_t maxStoredBytes = std::size_t{8} * 1024 * 1024;
};

// Hears that what Undo and Redo would do has changed (a step was made,
// taken back or made again, the clean point moved, the history began again).
class HistoryListener {
public:
    virtual void historyChanged() = 0;

protected:
    ~HistoryListener() = default;
};

// One page's undo history. Every change of the page's content goes through
// the operations below, which make it through the page record (so the
// record's listeners hear it as always) and keep a step that can take it
// back. The modified flag follows the history: the clean point is where the
// page was last saved (or made, or read); coming back to it clears the flag,
// any step away from it sets it.
//
// The history refers to a record it does not own; the record must outlive it.
class PageHistory {
public:
    explicit PageHistory(PageRecord& page, HistoryLimits limits = {});
    PageHistory(const PageHistory&) = delete;
    PageHistory& operator=(const PageHistory&) = delete;

    const PageRecord& page() const { return mPage; }

    void addListener(HistoryListener& listener);
    void removeListener(HistoryListener& listener);

    // The editing commands, each as the routine of the same name in
    // core/editing does it, kept as one step when it changed the page.
    EditOutcome place(Lines lines, int clickedIndex);
    EditOutcome paste(const ObjectClipboard& clipboard);
    EditOutcome deleteSelected();
    EditOutcome cutSelected(ObjectClipboard& clipboard);
    EditOutcome undelete();
    // The object's lines after its dialog; Refused, with nothing changed,
    // when the page's file would then pass a limit of a page file. An edit,
    // title or background that changes nothing is no step and leaves the
    // page as it was, modified flag and all.
    EditOutcome edit(int index, Lines lines);
    // A replace of text: several objects' lines (each object's index and its
    // lines, in page order) as one step "Replace". Refused, with nothing
    // changed, when an index is off the page or the page's file would pass a
    // limit; lines that are the object's own are no change.
    EditOutcome replaceObjects(const std::vector<std::pair<int, Lines>>& objects);
    // A drag, Alt+Up or Alt+Down. A move onto its own place is no step; the
    // record still tells its listeners that the column was laid out.
    void move(int from, int to);
    void setTitle(std::string title);
    void setBackground(std::string picture, std::string serverLocation);
    // The page property name set to value (PageRecord::setProperty), one
    // step named "Page " and the name.
    void setProperty(std::string_view name, std::string value);

    bool canUndo() const { return mDone > 0; }
    bool canRedo() const { return mDone < mSteps.size(); }
    // The name of the step Undo or Redo would take ("Paste", "Edit Text0");
    // empty when there is none.
    std::string undoName() const;
    std::string redoName() const;

    // What Undo or Redo did: the step's name and the object to show (-1 when
    // none). Nothing is done when there is no step to take.
    struct Outcome {
        bool done = false;
        std::string name;
        int index = -1;
    };
    Outcome undo();
    Outcome redo();

    // Saving: the page is in its file, and here is the clean point.
    void markSaved();
    // The page's file went away: the page is modified, and no step leads
    // back to a clean page any more.
    void markModified();
    // A page read again from its file replaces this one: the history starts
    // again, clean.
    void load(PageRecord read);
    // The history starts again from the page as it is now, clean unless the
    // page is modified (a recovered page is).
    void clear();

    bool atCleanPoint() const;
    std::size_t undoCount() const { return mDone; }
    std::size_t redoCount() const { return mSteps.size() - mDone; }
    // Steps gone for the bounds since the history began: while none are,
    // undoing everything gives back the page as the history began.
    std::size_t droppedCount() const { return mDropped; }
    std::size_t storedBytes() const { return mStoredBytes; }
    const HistoryLimits& limits() const { return mLimits; }

private:
    // Keeps a step just made: what could be redone is gone, and the oldest
    // steps go when the bounds are passed.
    void push(PageStep step);
    void dropOldest();
    // After going over steps: the modified flag as the clean point says.
    void followCleanPoint();
    // A step the page refused: the history no longer matches the page, so
    // it is dropped and the page stays modified.
    void abandon();
    // No steps and no clean point.
    void forgetSteps();
    void notify();
    int selected() const { return mPage.SelectedIndex(); }

    PageRecord& mPage;
    HistoryLimits mLimits;
    std::deque<PageStep> mSteps;
    std::size_t mDone = 0;    // the steps of mSteps that are made; the rest can be redone
    std::size_t mDropped = 0; // the steps gone from the front, so that positions stay comparable
    // The clean point as a count of steps from the beginning (dropped ones
    // included); none when no step leads back to it.
    std::optional<std::size_t> mCleanAt;
    std::size_t mStoredBytes = 0;
    std::vector<HistoryListener*> mListeners;
};

} // namespace webloom
