#pragma once

#include <optional>
#include <vector>

namespace webloom {

// An object that changed places: its index before the change and after it.
// The two are equal when a drag ended on the object's own place.
struct ObjectMove {
    int from = 0;
    int to = 0;

    bool operator==(const ObjectMove&) const = default;
};

// What one operation of a page record did, as its listeners hear it. It
// says what happened to the page, not what a view should do about it:
// measuring, laying out and fitting widths are each view's own decision.
struct PageChange {
    // How a flag of the page went.
    enum class Transition { None, Set, Cleared };
    // How inserted objects came in: appended as a file is read, placed from
    // the palette, or pasted or undeleted (placed or pasted, the one
    // selected object).
    enum class Insertion { Appended, Placed, Pasted };

    // Objects that came in, at their indices after the change.
    std::vector<int> inserted{};
    Insertion insertion = Insertion::Appended;
    // Objects that left, at their indices before the change.
    std::vector<int> removed{};
    std::optional<ObjectMove> moved{};
    // Objects whose lines were replaced, at their indices.
    std::vector<int> linesReplaced{};
    // The page was replaced as a whole by one read from its file: every
    // object is listed as inserted, and title and background as changed (the
    // properties may have changed with them).
    bool pageReplaced = false;
    bool titleChanged = false;
    bool backgroundChanged = false;
    // A page property (PageProperties) was set or taken away.
    bool propertiesChanged = false;
    // Objects whose selection mark flipped.
    std::vector<int> selectionMarks{};
    // A selection was made (also of the object selected already), or the
    // selected object left.
    bool selectionChanged = false;
    Transition modified = Transition::None;
    Transition untitled = Transition::None;
    // The page is in its file now.
    bool saved = false;
    // The page became modified though nothing on it changed: no file holds
    // it any more.
    bool markedModified = false;

    // Whether what the page holds changed: objects, their lines or order,
    // title, background, properties. Selecting, saving and the flags are no
    // such change.
    bool contentChanged() const
    {
        return !inserted.empty() || !removed.empty() || (moved && moved->from != moved->to) ||
               !linesReplaced.empty() || pageReplaced || titleChanged || backgroundChanged || propertiesChanged;
    }
    // Whether an object came, went, moved or got new lines: sizes and places
    // below it may differ.
    bool objectsChanged() const
    {
        return !inserted.empty() || !removed.empty() || moved || !linesReplaced.empty() || pageReplaced;
    }

    bool operator==(const PageChange&) const = default;
};

// Hears every change of a page record, once the change is complete. Called
// synchronously from inside the operation, in the order the listeners were
// added. A listener may read the page and lay out its own view of it; an
// operation that changes the page, called while the listeners hear a change,
// is refused (and stops a debug build). The record does not own its listeners: one removes itself
// before it is destroyed, unless it outlives the record.
class PageListener {
public:
    virtual void pageChanged(const PageChange& change) = 0;

protected:
    ~PageListener() = default;
};

} // namespace webloom
