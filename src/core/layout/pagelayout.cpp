#include "core/layout/pagelayout.h"

#include <algorithm>
#include <functional>

namespace webloom {

void PageLayout::follow(const PageChange& change)
{
    if (change.pageReplaced) {
        reset(static_cast<int>(change.inserted.size()));
        return;
    }
    // Removed objects are counted before the change, inserted ones after it:
    // the last removed goes first, so that the earlier indices still hold,
    // and the first inserted comes first, so that the later ones do.
    std::vector<int> removed = change.removed;
    std::sort(removed.begin(), removed.end(), std::greater<>());
    // An index off the boxes (a note of another page) is passed over: the
    // count then disagrees with the page's, which its window mends by reset.
    for (int index : removed)
        if (index >= 0 && index < count())
            mBoxes.erase(mBoxes.begin() + index);
    std::vector<int> inserted = change.inserted;
    std::sort(inserted.begin(), inserted.end());
    for (int index : inserted)
        if (index >= 0 && index <= count())
            mBoxes.insert(mBoxes.begin() + index, ObjectBox{});
    if (change.moved) {
        const auto first = mBoxes.begin();
        const auto [from, to] = *change.moved;
        if (from < 0 || to < 0 || from >= count() || to >= count())
            return;
        if (from > to)
            std::rotate(first + to, first + from, first + from + 1);
        else if (from < to)
            std::rotate(first + from, first + from + 1, first + to + 1);
    }
}

void PageLayout::reset(int count)
{
    mBoxes.assign(static_cast<std::size_t>(std::max(count, 0)), ObjectBox{});
}

void PageLayout::setObjectSize(int index, const DisplayedObject& measured)
{
    ObjectBox& box = mBoxes[static_cast<std::size_t>(index)];
    box.width = measured.size.width;
    box.height = measured.size.height;
    box.drawnHeight = measured.size.height;
    box.spaceAbove = measured.spaceAbove;
    box.spaceBelow = measured.spaceBelow;
    box.hiddenAbove = 0;
    noteMinimumWidth(index, measured.minimumWidth);
}

void PageLayout::noteMinimumWidth(int index, std::optional<int> minimumWidth)
{
    if (minimumWidth)
        mBoxes[static_cast<std::size_t>(index)].minimumWidth = *minimumWidth;
}

void PageLayout::Relayout()
{
    int y = 0;
    int spaceBefore = 0; // below the object before
    for (ObjectBox& box : mBoxes) {
        box.hiddenAbove = std::clamp(std::min(spaceBefore, box.spaceAbove), 0, std::max(box.drawnHeight, 0));
        box.height = box.drawnHeight - box.hiddenAbove;
        box.top = y;
        box.left = LeftMargin;
        y += box.height;
        spaceBefore = box.spaceBelow;
    }
}

void PageLayout::stretchToWidth(int windowWidth)
{
    const int width = windowWidth - StretchMargin;
    for (ObjectBox& box : mBoxes)
        if (box.minimumWidth <= width)
            box.width = width;
}

int PageLayout::hitTest(int y) const
{
    for (int i = 0; i < count(); ++i) {
        const ObjectBox& b = box(i);
        if (b.top <= y && y <= b.top + b.height)
            return i;
    }
    return -1;
}

int PageLayout::heightBefore(int index) const
{
    int sum = 0;
    for (int i = 0; i < index && i < count(); ++i)
        sum += box(i).height;
    return sum;
}

int PageLayout::rightEdge() const
{
    int right = 0;
    for (const ObjectBox& box : mBoxes)
        right = std::max(right, box.left + box.width);
    return right;
}

} // namespace webloom
