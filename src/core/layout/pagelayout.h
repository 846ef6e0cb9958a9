#pragma once

#include "core/display/objectdisplay.h"
#include "core/model/pagechange.h"

#include <optional>
#include <vector>

namespace webloom {

// Where one object stands on its page and how large it is, in page
// coordinates: the column starts at the top whatever a view has scrolled to.
struct ObjectBox {
    // Positions and sizes are ints: one text of thousands of rows, let alone
    // a column of 512 objects, is far taller than the 16-bit range.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    // The display's note of the narrowest width the object's content needs.
    int minimumWidth = 0;
    // The height the object was drawn, and its blank rows at the top and
    // bottom that may overlap a neighbour's (see DisplayedObject).
    int drawnHeight = 0;
    int spaceAbove = 0;
    int spaceBelow = 0;
    // The rows at the top of the drawing that the box leaves out, where they
    // overlap the space below the object before it: the box is the rest,
    // drawnHeight - hiddenAbove high.
    int hiddenAbove = 0;

    bool operator==(const ObjectBox&) const = default;
};

// The layout of one page as one view shows it: a box for each object, in
// page order. The page record knows nothing of it. It follows its page
// through the page's change notes, which name every object that came, went
// or moved: boxes go along with their objects, a new object's box has no
// size until it is measured, and a page replaced as a whole starts again
// with unmeasured boxes. It must hear every note of its page (or be reset).
class PageLayout {
public:
    // The column's distance from the left edge of the page.
    static constexpr int LeftMargin = 5;
    // What the window's outer width loses to its frame and scroll bar when
    // objects are stretched to it.
    static constexpr int StretchMargin = 35;

    int count() const { return static_cast<int>(mBoxes.size()); }
    const ObjectBox& box(int index) const { return mBoxes[static_cast<std::size_t>(index)]; }

    // Takes in one change of the page: the boxes of removed objects go, new
    // objects get empty boxes at their places, a moved object's box moves
    // with it. Boxes are not laid out again: that is Relayout.
    void follow(const PageChange& change);
    // count unmeasured boxes, as for a page just read.
    void reset(int count);

    // The size protocol's last step: the object's box takes the measured
    // size, spaces and minimum width (when the display noted one).
    void setObjectSize(int index, const DisplayedObject& measured);
    // A paint's note of the minimum width: painting finds it as measuring
    // does. No note (an object of a kind not known) leaves the box's own.
    void noteMinimumWidth(int index, std::optional<int> minimumWidth);

    // Stacks the boxes edge to edge from the top of the page, LeftMargin
    // pixels from its left edge, each without the top rows of its drawing
    // that overlap the space below the one before it: the smaller of the
    // two spaces that meet.
    void Relayout();
    // Sets the width of every object whose minimum width fits the window's
    // outer width minus StretchMargin to exactly that; the others keep theirs.
    void stretchToWidth(int windowWidth);

    // The first object whose band top..top+height (both edges included)
    // holds the page row y; -1 when none does (the row is the page's own).
    int hitTest(int y) const;
    // Sum of the heights of the objects before index.
    int heightBefore(int index) const;
    // The height of the whole column.
    int columnHeight() const { return heightBefore(count()); }
    // The right edge of the widest box (0 on an empty page).
    int rightEdge() const;

private:
    std::vector<ObjectBox> mBoxes;
};

} // namespace webloom
