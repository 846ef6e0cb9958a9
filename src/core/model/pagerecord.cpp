#include "core/model/pagerecord.h"

#include "core/model/objectkinds.h"
#include "core/model/textrules.h"

#include <algorithm>

namespace webloom {

THTMLObject* PageRecord::append(Lines lines)
{
    if (isFull())
        return nullptr;
    // The list never grows past MaxObjects, so one allocation serves for good.
    if (mObjects.capacity() == 0)
        mObjects.reserve(MaxObjects);
    auto object = std::make_unique<THTMLObject>();
    object->Lines = std::move(lines);
    mObjects.push_back(std::move(object));
    return mObjects.back().get();
}

std::unique_ptr<THTMLObject> PageRecord::removeAt(int index)
{
    auto it = mObjects.begin() + index;
    std::unique_ptr<THTMLObject> removed = std::move(*it);
    mObjects.erase(it);
    return removed;
}

void PageRecord::MoveObject(int from, int to)
{
    if (from == to)
        return;
    const auto first = mObjects.begin();
    if (from > to)
        std::rotate(first + to, first + from, first + from + 1);
    else
        std::rotate(first + from, first + from + 1, first + to + 1);
    modified = true;
}

void PageRecord::Relayout(int horizontalScroll, int verticalScroll)
{
    int y = -verticalScroll;
    for (auto& object : mObjects) {
        object->Top = y;
        object->Left = 5 - horizontalScroll;
        y += object->Height;
    }
}

void PageRecord::stretchToWidth(int windowWidth)
{
    const int width = windowWidth - 35;
    for (auto& object : mObjects)
        if (object->minimumWidth <= width)
            object->Width = static_cast<std::int16_t>(width);
}

int PageRecord::IndexOfObject(const THTMLObject* object) const
{
    for (int i = 0; i < count(); ++i)
        if (mObjects[static_cast<std::size_t>(i)].get() == object)
            return i;
    return -1;
}

int PageRecord::hitTest(int y) const
{
    for (int i = 0; i < count(); ++i) {
        const THTMLObject& o = object(i);
        if (o.Top <= y && y <= o.Top + o.Height)
            return i;
    }
    return -1;
}

int PageRecord::SelectedIndex() const
{
    for (int i = 0; i < count(); ++i)
        if (object(i).selected)
            return i;
    return NoSelection;
}

void PageRecord::clearSelection()
{
    for (auto& object : mObjects)
        object->selected = false;
}

int PageRecord::heightBefore(int index) const
{
    int sum = 0;
    for (int i = 0; i < index && i < count(); ++i)
        sum += object(i).Height;
    return sum;
}

bool PageRecord::NameExists(std::string_view name) const
{
    const std::string wanted = lowerAscii(name);
    return std::any_of(mObjects.begin(), mObjects.end(),
                       [&](const auto& object) { return lowerAscii(object->line(ObjectLine::Name)) == wanted; });
}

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
