#include "core/editing/objectplacing.h"

#include "core/editing/propertylines.h"

namespace webloom {

EditOutcome checkPlacement(const PageRecord& page)
{
    if (page.isFull())
        return {EditOutcome::Status::Refused, -1, -1, PageFullMessage};
    return {EditOutcome::Status::Done, -1, -1, {}};
}

EditOutcome placeObject(PageRecord& page, Lines lines, int clickedIndex)
{
    if (!page.append(std::move(lines)))
        return checkPlacement(page);
    int index = page.lastIndex();
    if (clickedIndex != PageRecord::NoSelection && clickedIndex >= 0 && clickedIndex < index) {
        page.MoveObject(index, clickedIndex);
        index = clickedIndex;
    }
    page.modified = true;
    return {EditOutcome::Status::Done, index, -1, {}};
}

Lines linesWithoutDialog(Kind kind, const PageRecord& page)
{
    return buildLines(kind, defaultFields(kind, page));
}

} // namespace webloom
