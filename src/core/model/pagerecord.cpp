/*
 * Holds one page's objects, texts, flags and selection, and tells listeners what an operation did
 * to them. A typical change first asks refusedWhileNotifying, then alters the state, describes it
 * in a PageChange and calls notify last, so that listeners read the finished page. Reading a file
 * goes from startReading through readTexts and readObject to finishReading, which sends a single
 * note for the whole page. That path reuses the objects and strings of the page before. The
 * selection is a pointer to an object, so it needs no adjusting when indices shift.
 */
#include "core/model/pagerecord.h"

#include "core/model/objectkinds.h"
#include "core/model/textrules.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace webloom {

// Const, so that a view which may only read the page can still follow it. Duplicates are not
// filtered: a listener added twice hears a change twice, until removeListener erases both entries.
void PageRecord::addListener(PageListener& listener) const
{
    mListeners.list.push_back(&listener);
}

void PageRecord::removeListener(PageListener& listener) const
{
    std::erase(mListeners.list, &listener);
}

void PageRecord::notify(const PageChange& change)
{
    // A copy, so that a listener that unsubscribes while it hears the change
    // cannot make another one miss it.
    const std::vector<PageListener*> listeners = mListeners.list;
    // While this is set, operations that ask refusedWhileNotifying back out, which keeps the
    // indices in the change true for the listeners still to be told.
    mListeners.notifying = true;
    for (PageListener* listener : listeners)
        listener->pageChanged(change);
    mListeners.notifying = false;
}

bool PageRecord::refusedWhileNotifying() const
{
    // A change made while the listeners hear another would reach those not
    // yet told before the first one, and theirs would be wrong.
    assert(!mListeners.notifying && "a page listener must not change the page");
    return mListeners.notifying;
}

// The answer compares the flag before and after, so call it once per change: the first edit of an
// unmodified page gives Set, a second call None.
PageChange::Transition PageRecord::setModified(bool modified)
{
    const bool was = std::exchange(mModified, modified);
    return was == modified ? PageChange::Transition::None
           : modified      ? PageChange::Transition::Set
                           : PageChange::Transition::Cleared;
}

// Checks no limit itself; callers ask isFull first. Each object has its own allocation, so
// pointers to it, such as the selection, hold when the list is rotated.
THTMLObject& PageRecord::appendObject(Lines lines)
{
    // The list never grows past MaxObjects, so one allocation serves for good.
    if (mObjects.capacity() == 0)
        mObjects.reserve(MaxObjects);
    auto object = std::make_unique<THTMLObject>();
    object->Lines = std::move(lines);
    mObjects.push_back(std::move(object));
    return *mObjects.back();
}

// Moves one object and shifts those between. With A B C D, from 3 to 1 gives A D B C, and from 0
// to 2 gives B C A D.
void PageRecord::rotate(int from, int to)
{
    const auto first = mObjects.begin();
    if (from > to)
        std::rotate(first + to, first + from, first + from + 1);
    else if (from < to)
        std::rotate(first + from, first + from + 1, first + to + 1);
}

// Returns pointers rather than indices, because the caller may insert or move objects before it
// reports whose mark flipped.
std::vector<const THTMLObject*> PageRecord::deselectAll()
{
    std::vector<const THTMLObject*> deselected;
    if (mSelected.object)
        deselected.push_back(std::exchange(mSelected.object, nullptr));
    return deselected;
}

void PageRecord::addIndices(std::vector<int>& indices, const std::vector<const THTMLObject*>& objects) const
{
    for (const THTMLObject* object : objects)
        if (const int index = IndexOfObject(object); index >= 0)
            indices.push_back(index);
}

// Leaves the selection and the modified flag alone, unlike insert. The page keeps ownership of the
// returned object; null means refused or full.
const THTMLObject* PageRecord::append(Lines lines)
{
    if (refusedWhileNotifying() || isFull())
        return nullptr;
    const THTMLObject& object = appendObject(std::move(lines));
    PageChange change;
    change.inserted = {lastIndex()};
    notify(change);
    return &object;
}

int PageRecord::insert(Lines lines, int position, InsertMode mode)
{
    if (refusedWhileNotifying() || isFull())
        return -1;
    PageChange change;
    // The new object is the one the next key or command acts on.
    const std::vector<const THTMLObject*> deselected = deselectAll();
    THTMLObject& object = appendObject(std::move(lines));
    mSelected.object = &object;
    // The new object already counts here: on a page that had 3 objects, position 10 becomes 3, the
    // end, and -1 becomes 0.
    const int index = std::clamp(position, 0, lastIndex());
    rotate(lastIndex(), index);

    change.inserted = {index};
    change.insertion = mode == InsertMode::Paste ? PageChange::Insertion::Pasted : PageChange::Insertion::Placed;
    change.selectionMarks.push_back(index);
    // Looked up only after the rotation: if object 2 was selected and the new one went in at 1,
    // the old one is now reported as 3.
    addIndices(change.selectionMarks, deselected);
    change.selectionChanged = true;
    change.modified = setModified(true);
    notify(change);
    return index;
}

// The index must be valid. The object itself stays and only its lines change, so a selection
// pointing to it holds.
void PageRecord::replaceLines(int index, Lines lines)
{
    if (refusedWhileNotifying())
        return;
    mObjects[static_cast<std::size_t>(index)]->Lines = std::move(lines);
    PageChange change;
    change.linesReplaced = {index};
    change.modified = setModified(true);
    notify(change);
}

void PageRecord::MoveObject(int from, int to)
{
    if (refusedWhileNotifying())
        return;
    PageChange change;
    change.moved = ObjectMove{from, to};
    // A move onto its own place is still announced, but leaves the page unmodified: contentChanged
    // is then false while objectsChanged is true.
    if (from != to) {
        rotate(from, to);
        change.modified = setModified(true);
    }
    notify(change);
}

Lines PageRecord::remove(int index)
{
    if (refusedWhileNotifying())
        return {};
    const auto it = mObjects.begin() + index;
    const bool wasSelected = it->get() == mSelected.object;
    // Cleared before the erase destroys the object, or the selection would point to freed memory.
    if (wasSelected)
        mSelected.object = nullptr;
    Lines lines = std::move((*it)->Lines);
    mObjects.erase(it);
    PageChange change;
    change.removed = {index};
    change.selectionChanged = wasSelected;
    change.modified = setModified(true);
    notify(change);
    return lines;
}

// Holds one object at a time: a later call replaces the earlier lines. Listeners hear nothing, as
// the page itself stays the same.
void PageRecord::keepForUndelete(Lines lines, int position)
{
    if (refusedWhileNotifying())
        return;
    mUndeleteLines = std::move(lines);
    mUndeletePosition = position;
    mUndeleteAvailable = true;
}

void PageRecord::forgetUndelete()
{
    if (refusedWhileNotifying())
        return;
    mUndeleteLines.clear();
    mUndeleteAvailable = false;
}

int PageRecord::undelete()
{
    // A full page is turned away before anything is consumed, so the kept object can still come
    // back once there is room.
    if (refusedWhileNotifying() || !mUndeleteAvailable || isFull())
        return -1;
    mUndeleteAvailable = false;
    Lines lines = std::move(mUndeleteLines);
    mUndeleteLines.clear();
    // The object comes back under its own name, unless a paste has given
    // that name to another object meanwhile: names stay unique on a page.
    const Kind kind = lines.empty() ? Kind::None : KindOfTag(lines[ObjectLine::Header]);
    if (kind != Kind::None && lines.size() >= 2 && NameExists(lines[ObjectLine::Name]))
        lines[ObjectLine::Name] = DefaultName(kind);
    // insert clamps the position, so an object from a place beyond the end of a page that has
    // since shrunk comes back last.
    return insert(std::move(lines), mUndeletePosition, InsertMode::Paste);
}

void PageRecord::setTitle(std::string title)
{
    if (refusedWhileNotifying())
        return;
    mTitle = std::move(title);
    PageChange change;
    change.titleChanged = true;
    change.modified = setModified(true);
    notify(change);
}

void PageRecord::setProperty(std::string_view name, std::string value)
{
    if (refusedWhileNotifying())
        return;
    mProperties.set(name, std::move(value));
    PageChange change;
    change.propertiesChanged = true;
    change.modified = setModified(true);
    notify(change);
}

void PageRecord::setBackground(std::string picture, std::string serverLocation)
{
    if (refusedWhileNotifying())
        return;
    mBackgroundPicture = std::move(picture);
    mBackgroundServerLocation = std::move(serverLocation);
    PageChange change;
    change.backgroundChanged = true;
    change.modified = setModified(true);
    notify(change);
}

// An index outside the page clears the selection. Going from object 2 to 5 marks 5 and 2 as
// flipped; choosing 2 again marks none, yet is announced.
void PageRecord::select(int index)
{
    if (refusedWhileNotifying())
        return;
    PageChange change;
    const std::vector<const THTMLObject*> deselected = deselectAll();
    if (index >= 0 && index < count()) {
        const THTMLObject* chosen = mObjects[static_cast<std::size_t>(index)].get();
        mSelected.object = chosen;
        if (std::find(deselected.begin(), deselected.end(), chosen) == deselected.end())
            change.selectionMarks.push_back(index);
    }
    for (const THTMLObject* object : deselected)
        if (object != mSelected.object)
            change.selectionMarks.push_back(IndexOfObject(object));
    // Even the object selected already counts as chosen again: whoever
    // follows the selection goes to it.
    change.selectionChanged = true;
    notify(change);
}

void PageRecord::markSaved()
{
    if (refusedWhileNotifying())
        return;
    PageChange change;
    change.saved = true;
    change.modified = setModified(false);
    // Must read mUntitled before the next line clears it.
    change.untitled = mUntitled ? PageChange::Transition::Cleared : PageChange::Transition::None;
    mUntitled = false;
    notify(change);
}

void PageRecord::markUnmodified()
{
    if (refusedWhileNotifying() || !mModified)
        return;
    PageChange change;
    change.modified = setModified(false);
    notify(change);
}

void PageRecord::markModified()
{
    if (refusedWhileNotifying())
        return;
    PageChange change;
    change.markedModified = true;
    change.modified = setModified(true);
    notify(change);
}

void PageRecord::markUntitled()
{
    if (refusedWhileNotifying())
        return;
    PageChange change;
    change.untitled = mUntitled ? PageChange::Transition::None : PageChange::Transition::Set;
    mUntitled = true;
    notify(change);
}

void PageRecord::load(PageRecord read)
{
    if (refusedWhileNotifying())
        return;
    // Taken before the assignment overwrites them, since notifyWholePage compares the old state
    // with the new.
    const bool wasModified = mModified;
    const bool wasUntitled = mUntitled;
    const bool wasSelected = SelectedIndex() != NoSelection;
    *this = std::move(read);
    notifyWholePage(wasModified, wasUntitled, wasSelected);
}

void PageRecord::notifyWholePage(bool wasModified, bool wasUntitled, bool wasSelected)
{
    const auto transition = [](bool was, bool is) {
        return was == is ? PageChange::Transition::None
               : is      ? PageChange::Transition::Set
                         : PageChange::Transition::Cleared;
    };
    PageChange change;
    change.inserted.reserve(static_cast<std::size_t>(count()));
    for (int i = 0; i < count(); ++i)
        change.inserted.push_back(i);
    // The former objects are not listed as removed; this flag alone tells listeners that they are
    // gone.
    change.pageReplaced = true;
    change.selectionChanged = wasSelected || SelectedIndex() != NoSelection;
    change.titleChanged = true;
    change.backgroundChanged = true;
    change.modified = transition(wasModified, mModified);
    change.untitled = transition(wasUntitled, mUntitled);
    notify(change);
}

void PageRecord::startReading()
{
    if (refusedWhileNotifying())
        return;
    closeReadObject();
    mBeforeReading = {mModified, mUntitled, SelectedIndex() != NoSelection};
    // Objects are reused for the next page, so a pointer kept here would select whichever object
    // is read into the same memory.
    mSelected.object = nullptr;
    // The last object read is handed out first again, so each object's
    // lines tend to meet lines of the same kind and length.
    while (!mObjects.empty()) {
        // Taken from the back: A, B, C are added to the spares as C, B, A, and readObject, which
        // also takes from the back, hands out A first.
        mSpareObjects.push_back(std::move(mObjects.back()));
        mObjects.pop_back();
    }
    mTitle.clear();
    mBackgroundPicture.clear();
    mBackgroundServerLocation.clear();
    mProperties.clear();
    mModified = false;
    mUntitled = false;
    mUndeleteAvailable = false;
    mUndeleteLines.clear();
    mUndeletePosition = 0;
}

void PageRecord::readTexts(std::string title, std::string picture, std::string serverLocation)
{
    mTitle = std::move(title);
    mBackgroundPicture = std::move(picture);
    mBackgroundServerLocation = std::move(serverLocation);
}

void PageRecord::readObject()
{
    closeReadObject();
    if (mObjects.capacity() == 0)
        mObjects.reserve(MaxObjects);
    if (mSpareObjects.empty()) {
        mObjects.push_back(std::make_unique<THTMLObject>());
    } else {
        // An earlier object, whose lines are overwritten in place.
        mObjects.push_back(std::move(mSpareObjects.back()));
        mSpareObjects.pop_back();
    }
    // This pointer survives growth of mObjects, because the object lives outside the vector. The
    // count starts at 0 even when a reused object still has old lines.
    mReading.lines = &mObjects.back()->Lines;
    mReading.read = 0;
}

// Appends, so the lines the object already had must all be overwritten first. With 3 old lines and
// only 1 read, the new text would land at index 3 and closeReadObject would cut it off.
void PageRecord::readExtraLine(std::string_view text)
{
    if (!mSpareLines.empty()) {
        mReading.lines->push_back(std::move(mSpareLines.back()));
        mSpareLines.pop_back();
        mReading.lines->back().assign(text);
    } else {
        mReading.lines->emplace_back(text);
    }
    ++mReading.read;
}

void PageRecord::closeReadObject()
{
    if (!mReading.lines)
        return;
    // Lines the object had before and did not get again are kept for
    // another object.
    Lines& lines = *std::exchange(mReading.lines, nullptr);
    for (std::size_t i = mReading.read; i < lines.size(); ++i)
        mSpareLines.push_back(std::move(lines[i]));
    lines.resize(std::min(mReading.read, lines.size()));
    mReading.read = lines.size();
}

void PageRecord::finishReading()
{
    closeReadObject();
    mModified = false;
    mUntitled = false;
    // Without listeners the list of all indices need not be built.
    if (!mListeners.list.empty())
        notifyWholePage(mBeforeReading.modified, mBeforeReading.untitled, mBeforeReading.selected);
}

int PageRecord::IndexOfObject(const THTMLObject* object) const
{
    for (int i = 0; i < count(); ++i)
        if (mObjects[static_cast<std::size_t>(i)].get() == object)
            return i;
    return -1;
}

int PageRecord::SelectedIndex() const
{
    if (!mSelected.object)
        return NoSelection;
    const int index = IndexOfObject(mSelected.object);
    return index < 0 ? NoSelection : index;
}

// Ignores ASCII case. An object too short to have a name line counts as having an empty name.
bool PageRecord::NameExists(std::string_view name) const
{
    const std::string wanted = lowerAscii(name);
    return std::any_of(mObjects.begin(), mObjects.end(),
                       [&](const auto& object) { return lowerAscii(object->line(ObjectLine::Name)) == wanted; });
}

// Gives the lowest free number: with stem0 and stem2 taken, the result is stem1. Kind::None is not
// allowed, as kindInfo is undefined for it.
std::string PageRecord::DefaultName(Kind kind) const
{
    const std::string stem(kindInfo(kind).kindName);
    for (int n = 0;; ++n) {
        std::string candidate = stem + std::to_string(n);
        if (!NameExists(candidate))
            return candidate;
    }
}

} // namespace webloom
