/*
 * Holds each change note of a PageRecord against the page itself and keeps every mismatch as a
 * text, so a test can go on editing and look at the faults when it likes. A note takes one path:
 * pageChanged() counts it, check() compares the snapshot from before with the page as it now
 * stands, and a new snapshot is taken for the next note. The snapshot is the only memory of the
 * old page, so a change that sends no note shows up as a fault of the next note that does not
 * account for it.
 */
#pragma once

#include "core/model/pagerecord.h"

#include <algorithm>
#include <string>
#include <vector>

namespace webloom {

// Listens to a page record and checks every change note against the page as
// it was before and as it is after: indices in range, counts that add up,
// removed objects gone, a moved object where the note says, inserted objects
// new, the selection marks and the flags' transitions as they happened.
// Whatever does not hold is kept in faults(), so that a test of editing can
// check after each step that every note it caused told the truth.
class PageNoteChecker : public PageListener {
public:
    // Without subscribe, whoever holds the checker passes it the notes.
    explicit PageNoteChecker(const PageRecord& page, bool subscribe = true) : mPage(page), mSubscribed(subscribe)
    {
        // The first note is judged against this snapshot, so it is needed whether or not the
        // checker subscribes itself.
        takeSnapshot();
        if (mSubscribed)
            mPage.addListener(*this);
    }
    // Unsubscribing goes through the reference to the page, so a subscribed checker must be
    // destroyed before its page.
    ~PageNoteChecker()
    {
        if (mSubscribed)
            mPage.removeListener(*this);
    }
    // A copy would carry mSubscribed without having been added as a listener, and its destructor
    // would then remove a listener that never was one.
    PageNoteChecker(const PageNoteChecker&) = delete;
    PageNoteChecker& operator=(const PageNoteChecker&) = delete;

    const std::vector<std::string>& faults() const { return mFaults; }
    // Counts the notes that held as well as the faulty ones, so a test can tell an edit with a
    // truthful note from one that sent none.
    int notesHeard() const { return mNotes; }
    // The faults as one text, for a test's failure message.
    std::string report() const
    {
        std::string text;
        for (const std::string& fault : mFaults)
            text += fault + "\n";
        return text;
    }

    // The order matters: the count goes up first so that fault() numbers the current note, from 1,
    // and the snapshot is replaced only after check() has used the old one.
    void pageChanged(const PageChange& change) override
    {
        ++mNotes;
        check(change);
        takeSnapshot();
    }

private:
    // The three lists run in parallel, all indexed by an object's place on the page before the
    // change. The object pointers serve as identities: this class compares them or passes them to
    // IndexOfObject(), and does not read through them, since a removed object may no longer exist.
    struct Snapshot {
        std::vector<const THTMLObject*> objects;
        std::vector<Lines> lines;
        std::vector<bool> selected;
        const THTMLObject* selectedObject = nullptr;
        bool modified = false;
        bool untitled = false;
        std::string title;
        std::string background;
        PageProperties properties;
    };

    void takeSnapshot()
    {
        // Emptied first because the loop appends; otherwise the objects of earlier snapshots would
        // stay in the lists and spoil every count.
        mBefore = {};
        for (int i = 0; i < mPage.count(); ++i) {
            mBefore.objects.push_back(&mPage.object(i));
            mBefore.lines.push_back(mPage.object(i).Lines);
            mBefore.selected.push_back(mPage.isSelected(i));
        }
        mBefore.selectedObject = selectedObject();
        mBefore.modified = mPage.modified();
        mBefore.untitled = mPage.untitled();
        mBefore.title = mPage.title();
        // Both background values in one string, so that one comparison covers them; the line break
        // keeps a picture "ab" with location "c" apart from "a" with "bc". check() has to join
        // them the same way.
        mBefore.background = mPage.backgroundPicture() + "\n" + mPage.backgroundServerLocation();
        mBefore.properties = mPage.properties();
    }

    // Gives the object rather than its index, so that an insertion which pushes the selected
    // object from index 2 to 3 does not count as a new selection. An index outside the page gives
    // null, which stands for no selection.
    const THTMLObject* selectedObject() const
    {
        const int index = mPage.SelectedIndex();
        return index >= 0 && index < mPage.count() ? &mPage.object(index) : nullptr;
    }

    void fault(const std::string& what) { mFaults.push_back("note " + std::to_string(mNotes) + ": " + what); }

    static bool contains(const std::vector<int>& list, int value)
    {
        return std::find(list.begin(), list.end(), value) != list.end();
    }

    // Works out the transition from the two values and wants exactly that one: a flag that was set
    // and stays set must be noted as None, not as Set.
    void checkFlag(PageChange::Transition transition, bool before, bool after, const char* name)
    {
        const PageChange::Transition happened = before == after ? PageChange::Transition::None
                                                : after         ? PageChange::Transition::Set
                                                                : PageChange::Transition::Cleared;
        if (transition != happened)
            fault(std::string(name) + " transition does not match the flag");
    }

    // Indices in a note belong to two different pages: removed ones and the start of a move count
    // on the page before, the others on the page after. That is why the range checks below use
    // sometimes before and sometimes after.
    void check(const PageChange& change)
    {
        const int before = static_cast<int>(mBefore.objects.size());
        const int after = mPage.count();
        if (change.pageReplaced) {
            if (static_cast<int>(change.inserted.size()) != after)
                fault("a replaced page lists every object as inserted");
            if (!change.titleChanged || !change.backgroundChanged)
                fault("a replaced page does not say its title and background changed");
            // Its objects may be the old ones used again, so only whether
            // there was a selection tells.
            if ((mBefore.selectedObject || selectedObject()) && !change.selectionChanged)
                fault("a replaced page's selection changed without a note of it");
            // The flags are checked here too, because the return below skips the checks at the
            // end.
            checkFlag(change.modified, mBefore.modified, mPage.modified(), "modified");
            checkFlag(change.untitled, mBefore.untitled, mPage.untitled(), "untitled");
            return;
        }
        // With 5 objects before, 2 inserted and 1 removed, the page must now hold 6.
        if (before + static_cast<int>(change.inserted.size()) - static_cast<int>(change.removed.size()) != after)
            fault("counts do not add up: " + std::to_string(before) + " + " + std::to_string(change.inserted.size()) +
                  " - " + std::to_string(change.removed.size()) + " != " + std::to_string(after));
        // The range check comes first because the index is then used to look up the object in the
        // snapshot.
        for (int index : change.removed) {
            if (index < 0 || index >= before)
                fault("removed index out of range");
            else if (mPage.IndexOfObject(mBefore.objects[static_cast<std::size_t>(index)]) >= 0)
                fault("a removed object is still on the page");
        }
        for (int index : change.inserted) {
            if (index < 0 || index >= after)
                fault("inserted index out of range");
            else if (std::find(mBefore.objects.begin(), mBefore.objects.end(), &mPage.object(index)) !=
                     mBefore.objects.end())
                fault("an inserted object was there before");
        }
        // The object's address in the snapshot at from must be the one now found at to, whatever
        // shifted in between.
        if (change.moved) {
            const auto [from, to] = *change.moved;
            if (from < 0 || from >= before || to < 0 || to >= after)
                fault("moved index out of range");
            else if (&mPage.object(to) != mBefore.objects[static_cast<std::size_t>(from)])
                fault("the moved object is not where the note says");
        }
        for (int index : change.linesReplaced)
            if (index < 0 || index >= after)
                fault("replaced index out of range");
        // Every object the note does not name keeps its lines and its order.
        if (change.inserted.empty() && change.removed.empty() && !change.moved) {
            for (int i = 0; i < after; ++i) {
                if (&mPage.object(i) != mBefore.objects[static_cast<std::size_t>(i)])
                    fault("objects changed places without a note of it");
                else if (!contains(change.linesReplaced, i) &&
                         mPage.object(i).Lines != mBefore.lines[static_cast<std::size_t>(i)])
                    fault("lines changed without a note of it");
            }
        }
        for (int index : change.selectionMarks)
            if (index < 0 || index >= after)
                fault("selection mark index out of range");
        // Every object, wherever it went, keeps its selection mark unless
        // the note names it; an object that came in has had none.
        for (int i = 0; i < after; ++i) {
            // Objects are matched by address, since their indices may have shifted. For a new
            // object found is the end, so place lies one past the last mark; the test in the next
            // statement keeps it from being used and leaves wasSelected false.
            const auto found = std::find(mBefore.objects.begin(), mBefore.objects.end(), &mPage.object(i));
            const auto place = static_cast<std::size_t>(found - mBefore.objects.begin());
            const bool wasSelected = found != mBefore.objects.end() && mBefore.selected[place];
            if (mPage.isSelected(i) != wasSelected && !contains(change.selectionMarks, i))
                fault("a selection mark flipped without a note of it");
        }
        if (selectedObject() != mBefore.selectedObject && !change.selectionChanged)
            fault("the selection changed without a note of it");
        // This holds in one direction only: a selection change without any marks raises no fault
        // here.
        if (!change.selectionMarks.empty() && !change.selectionChanged)
            fault("selection marks without a selection change");
        if (mPage.title() != mBefore.title && !change.titleChanged)
            fault("the title changed without a note of it");
        if (mPage.backgroundPicture() + "\n" + mPage.backgroundServerLocation() != mBefore.background &&
            !change.backgroundChanged)
            fault("the background changed without a note of it");
        if (mPage.properties() != mBefore.properties && !change.propertiesChanged && !change.pageReplaced)
            fault("a page property changed without a note of it");
        checkFlag(change.modified, mBefore.modified, mPage.modified(), "modified");
        checkFlag(change.untitled, mBefore.untitled, mPage.untitled(), "untitled");
        // Only a save is tied to the flag; a page may become unmodified without being saved.
        if (change.saved && mPage.modified())
            fault("a saved page is still modified");
    }

    const PageRecord& mPage;
    bool mSubscribed;
    Snapshot mBefore;
    std::vector<std::string> mFaults;
    int mNotes = 0;
};

} // namespace webloom
