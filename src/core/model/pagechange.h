#pragma once

#include <vector>

namespace webloom {

// What one operation of a page record changed, as its listeners hear it.
// Object indices are those after the change. A listener that shows the page
// measures the objects listed, lays the column out again when sizes may have
// changed or the column did, fits the widths to its window when fitWidths is
// set, and otherwise repaints the objects whose selection mark flipped.
struct PageChange {
    // Objects that came in or got new lines.
    std::vector<int> objects{};
    // Set whenever objects lists any: lines decide an object's size.
    bool sizesMayHaveChanged = false;
    // Objects whose selection mark flipped: their look changed, not their size.
    std::vector<int> selectionMarks{};
    // A selection was made, or the selected object left.
    bool selectionChanged = false;
    // Objects came in, left or changed places: every position below may differ.
    bool columnChanged = false;
    // Deleting, pasting, undeleting and loading a whole page fit the objects to
    // the window's width at once; a placed, edited or moved object keeps its
    // measured width until the window is next resized.
    bool fitWidths = false;
    bool titleChanged = false;
    bool backgroundChanged = false;
    // The change set the modified flag (it may have been set already): the
    // page differs from its file. Saving clears the flag and reports
    // modifiedCleared instead.
    bool modifiedSet = false;
    bool modifiedCleared = false;
    bool untitledChanged = false;

    bool operator==(const PageChange&) const = default;
};

// Hears every change of a page record, once the change is complete. Called
// synchronously from inside the operation, in the order the listeners were
// added. A listener may read the page and write its layout (object sizes,
// positions, widths), which reports nothing; it must not call an operation
// that changes the page. The record does not own its listeners: one removes
// itself before it is destroyed, unless it outlives the record.
class PageListener {
public:
    virtual void pageChanged(const PageChange& change) = 0;

protected:
    ~PageListener() = default;
};

} // namespace webloom
