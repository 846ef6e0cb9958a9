/*
 * Carries out edits on a page and records each one that changed something as a step that can be
 * undone and redone. The steps before mDone are in effect, the ones from mDone on have been
 * undone. An edit changes the page first and then calls push, which drops the undone steps,
 * applies the limits, brings the page's modified flag in line with the last save and tells the
 * listeners. The clean point is counted from the start of the history, including dropped steps, so
 * all changes to the page must come through here for steps and flag to stay right.
 */
#include "core/history/pagehistory.h"

#include "core/editing/objectplacing.h"

#include <algorithm>
#include <utility>

namespace webloom {

// The page is held by reference and must outlive the history. Its modified flag is read here, so a
// page that arrives unmodified starts at a clean point.
PageHistory::PageHistory(PageRecord& page, HistoryLimits limits) : mPage(page), mLimits(limits)
{
    clear();
}

void PageHistory::addListener(HistoryListener& listener)
{
    // Only the address is kept, so a listener has to be removed before it is destroyed.
    mListeners.push_back(&listener);
}

void PageHistory::removeListener(HistoryListener& listener)
{
    std::erase(mListeners, &listener);
}

void PageHistory::notify()
{
    // A copy, so that a listener may add or remove listeners while it is being told without
    // upsetting this loop.
    const std::vector<HistoryListener*> listeners = mListeners;
    for (HistoryListener* listener : listeners)
        listener->historyChanged();
}

EditOutcome PageHistory::place(Lines lines, int clickedIndex)
{
    // Taken before the edit, which may change the selection; the step keeps both selections. The
    // lines are read back from the page for the step, since the argument has been moved away by
    // then.
    const int before = selected();
    EditOutcome outcome = placeObject(mPage, std::move(lines), clickedIndex);
    if (outcome.done())
        push({StepKind::Place, stepName(StepKind::Place),
              ObjectInserted{outcome.index, mPage.object(outcome.index).Lines, PageRecord::InsertMode::Place}, before,
              selected()});
    return outcome;
}

EditOutcome PageHistory::paste(const ObjectClipboard& clipboard)
{
    const int before = selected();
    EditOutcome outcome = pasteObject(mPage, clipboard);
    if (outcome.done())
        push({StepKind::Paste, stepName(StepKind::Paste),
              ObjectInserted{outcome.index, mPage.object(outcome.index).Lines, PageRecord::InsertMode::Paste}, before,
              selected()});
    return outcome;
}

EditOutcome PageHistory::deleteSelected()
{
    const int before = selected();
    if (before == PageRecord::NoSelection)
        return {};
    // The lines and the undelete slot must be copied before the deletion, as the object is gone
    // afterwards. The step holds the slot from before and after, so that undo and redo can put
    // back either.
    Lines lines = mPage.object(before).Lines;
    UndeleteSlot kept = UndeleteSlot::of(mPage);
    EditOutcome outcome = deleteObject(mPage);
    if (outcome.done())
        push({StepKind::Delete, stepName(StepKind::Delete), ObjectRemoved{outcome.index, std::move(lines)}, before,
              selected(), std::move(kept), UndeleteSlot::of(mPage)});
    return outcome;
}

EditOutcome PageHistory::cutSelected(ObjectClipboard& clipboard)
{
    const int before = selected();
    if (before == PageRecord::NoSelection)
        return {};
    // As in deleteSelected, copied while the object still exists. The step records the page and
    // its undelete slot, but nothing of the clipboard.
    Lines lines = mPage.object(before).Lines;
    UndeleteSlot kept = UndeleteSlot::of(mPage);
    EditOutcome outcome = cutObject(mPage, clipboard);
    if (outcome.done())
        push({StepKind::Cut, stepName(StepKind::Cut), ObjectRemoved{outcome.index, std::move(lines)}, before,
              selected(), std::move(kept), UndeleteSlot::of(mPage)});
    return outcome;
}

EditOutcome PageHistory::undelete()
{
    const int before = selected();
    // The step is an insertion like that of paste, but carries the undelete slot of both sides as
    // well.
    UndeleteSlot kept = UndeleteSlot::of(mPage);
    EditOutcome outcome = undeleteObject(mPage);
    if (outcome.done())
        push({StepKind::Undelete, stepName(StepKind::Undelete),
              ObjectInserted{outcome.index, mPage.object(outcome.index).Lines, PageRecord::InsertMode::Paste}, before,
              selected(), std::move(kept), UndeleteSlot::of(mPage)});
    return outcome;
}

EditOutcome PageHistory::edit(int index, Lines lines)
{
    const THTMLObject& object = mPage.object(index);
    if (object.Lines == lines)
        return {}; // the dialog's OK with nothing changed
    // Checked before the page is touched, so a refusal leaves neither a change nor a step.
    if (EditOutcome fits = checkFileLimits(mPage, index, lines); !fits.done())
        return fits;
    const int before = selected();
    // The name and the old lines are copied now because object refers into the page, where
    // replaceLines is about to overwrite them.
    std::string name = stepName(StepKind::Edit, object.line(ObjectLine::Name));
    Lines old = object.Lines;
    mPage.replaceLines(index, std::move(lines));
    push({StepKind::Edit, std::move(name), LinesReplaced{index, std::move(old), mPage.object(index).Lines}, before,
          selected()});
    return {EditOutcome::Status::Done, index, false, {}};
}

EditOutcome PageHistory::replaceObjects(const std::vector<std::pair<int, Lines>>& objects)
{
    // Works in two passes: the first checks every index and adds up the new size, the second
    // changes the page. A refusal therefore leaves the page whole, and one undo takes back the
    // entire replace. An index should appear once only, as both entries would record the same
    // original lines as the old ones.
    ObjectsReplaced change;
    PageFileSize size = pageFileSize(mPage);
    for (const auto& [index, lines] : objects) {
        if (index < 0 || index >= mPage.count())
            return {EditOutcome::Status::Refused, -1, false, "The page has changed since it was searched."};
        const Lines& old = mPage.object(index).Lines;
        if (old == lines)
            continue;
        size.bytes = size.bytes - objectFileSize(old).bytes + objectFileSize(lines).bytes;
        size.lines = size.lines - objectFileSize(old).lines + objectFileSize(lines).lines;
        change.objects.push_back({index, old, lines});
    }
    if (change.objects.empty())
        return {};
    if (const PageFileLimit limit = passedLimit(mPage.count(), size); limit != PageFileLimit::None)
        return {EditOutcome::Status::Refused, -1, false, {}, limit};
    const int before = selected();
    for (const LinesReplaced& object : change.objects)
        mPage.replaceLines(object.index, object.after);
    // Read before change is moved into the step.
    const int first = change.objects.front().index;
    push({StepKind::Replace, stepName(StepKind::Replace), std::move(change), before, selected()});
    return {EditOutcome::Status::Done, first, false, {}};
}

void PageHistory::move(int from, int to)
{
    const int before = selected();
    mPage.MoveObject(from, to);
    // Moving an object to its own place changes nothing and leaves no step.
    if (from != to)
        push({StepKind::Move, stepName(StepKind::Move), ObjectMoved{from, to}, before, selected()});
}

void PageHistory::setTitle(std::string title)
{
    if (title == mPage.title())
        return;
    const int before = selected();
    std::string old = mPage.title();
    mPage.setTitle(std::move(title));
    push({StepKind::PageTitle, stepName(StepKind::PageTitle), TitleReplaced{std::move(old), mPage.title()}, before,
          selected()});
}

void PageHistory::setBackground(std::string picture, std::string serverLocation)
{
    if (picture == mPage.backgroundPicture() && serverLocation == mPage.backgroundServerLocation())
        return;
    const int before = selected();
    // The new values are filled in after the call, from the page, so the step records what the
    // page really holds.
    BackgroundReplaced change{mPage.backgroundPicture(), mPage.backgroundServerLocation(), {}, {}};
    mPage.setBackground(std::move(picture), std::move(serverLocation));
    change.pictureAfter = mPage.backgroundPicture();
    change.serverLocationAfter = mPage.backgroundServerLocation();
    push({StepKind::PageBackground, stepName(StepKind::PageBackground), std::move(change), before, selected()});
}

void PageHistory::setProperty(std::string_view name, std::string value)
{
    if (value == mPage.properties().value(name))
        return;
    const int before = selected();
    // The value is copied here before it is moved into the page, and the step's title is built
    // before change is moved away.
    PropertyReplaced change{std::string(name), mPage.properties().value(name), value};
    mPage.setProperty(name, std::move(value));
    const std::string stepTitle = stepName(StepKind::PageProperty, change.name);
    push({StepKind::PageProperty, stepTitle, std::move(change), before, selected()});
}

std::string PageHistory::undoName() const
{
    return canUndo() ? mSteps[mDone - 1].name : std::string();
}

std::string PageHistory::redoName() const
{
    return canRedo() ? mSteps[mDone].name : std::string();
}

PageHistory::Outcome PageHistory::undo()
{
    if (!canUndo())
        return {};
    const PageStep& step = mSteps[mDone - 1];
    const StepResult result = undoStep(mPage, step);
    // A step that does not apply shows that page and history no longer agree, so the other steps
    // cannot be relied on either and all are dropped.
    if (!result.applied) {
        abandon();
        return {};
    }
    // The name is copied before the listeners run, and mDone must change before followCleanPoint,
    // which compares against it.
    Outcome outcome{true, step.name, result.index};
    --mDone;
    followCleanPoint();
    notify();
    return outcome;
}

PageHistory::Outcome PageHistory::redo()
{
    if (!canRedo())
        return {};
    const PageStep& step = mSteps[mDone];
    const StepResult result = redoStep(mPage, step);
    if (!result.applied) {
        abandon();
        return {};
    }
    Outcome outcome{true, step.name, result.index};
    ++mDone;
    followCleanPoint();
    notify();
    return outcome;
}

void PageHistory::markSaved()
{
    mPage.markSaved();
    // With 3 steps dropped and 5 in effect the clean point is 8. An undo leads to 7 and marks the
    // page modified; a redo returns to 8 and marks it unmodified.
    mCleanAt = mDropped + mDone;
    notify();
}

void PageHistory::markModified()
{
    mPage.markModified();
    // Without a clean point no undo or redo can mark the page unmodified again until it is saved
    // or loaded.
    mCleanAt.reset();
    notify();
}

void PageHistory::load(PageRecord read)
{
    // The page is loaded first, since clear reads its modified flag to set the clean point.
    mPage.load(std::move(read));
    clear();
}

void PageHistory::clear()
{
    forgetSteps();
    if (!mPage.modified())
        mCleanAt = 0;
    notify();
}

void PageHistory::forgetSteps()
{
    // Tells no listener and leaves the page alone; clear and abandon do that once they have
    // settled the modified flag.
    mSteps.clear();
    mDone = 0;
    mDropped = 0;
    mStoredBytes = 0;
    mCleanAt.reset();
}

bool PageHistory::atCleanPoint() const
{
    return mCleanAt && *mCleanAt == mDropped + mDone;
}

void PageHistory::push(PageStep step)
{
    // A new step after some were taken back: those cannot be made again,
    // and a clean point among them is out of reach for good.
    while (mSteps.size() > mDone) {
        mStoredBytes -= webloom::storedBytes(mSteps.back());
        mSteps.pop_back();
    }
    // Must come before mDone grows. Saved after 4 steps, with one undone, a new step brings the
    // count back to 4 although the page differs from the saved one; the old clean point would
    // wrongly mark it unmodified.
    if (mCleanAt && *mCleanAt > mDropped + mDone)
        mCleanAt.reset();
    mStoredBytes += webloom::storedBytes(step);
    mSteps.push_back(std::move(step));
    ++mDone;
    dropOldest();
    followCleanPoint();
    notify();
}

void PageHistory::dropOldest()
{
    // The newest step stays even when it alone passes the byte limit. push calls this with no
    // undone steps left, so mDone equals the number of steps. Since mDropped rises as mDone falls,
    // their sum, and with it the meaning of mCleanAt, is unchanged.
    while (mSteps.size() > 1 && (mSteps.size() > mLimits.maxSteps || mStoredBytes > mLimits.maxStoredBytes)) {
        mStoredBytes -= webloom::storedBytes(mSteps.front());
        mSteps.pop_front();
        ++mDropped;
        --mDone;
    }
    // A clean point equal to mDropped is still reached by undoing all the steps kept; one below it
    // is not.
    if (mCleanAt && *mCleanAt < mDropped)
        mCleanAt.reset();
}

void PageHistory::followCleanPoint()
{
    // Applying a step alters the page whichever way it goes, so the flag is set from the position
    // in the history and not from the change itself.
    if (atCleanPoint())
        mPage.markUnmodified();
    else if (!mPage.modified())
        mPage.markModified();
}

void PageHistory::abandon()
{
    forgetSteps();
    // Where the page now stands compared with the saved one is unknown, so it counts as modified,
    // and forgetSteps has removed the clean point.
    if (!mPage.modified())
        mPage.markModified();
    notify();
}

} // namespace webloom
