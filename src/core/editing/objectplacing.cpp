/*
 * Puts a new object on a page: the page is checked for room, the lines are checked against the
 * file limits, and only then are they inserted.
 */
#include "core/editing/objectplacing.h"

#include "core/editing/propertylines.h"

namespace webloom {

EditOutcome checkPlacement(const PageRecord& page)
{
    if (page.isFull())
        return {EditOutcome::Status::Refused, -1, false, PageFullMessage};
    return {EditOutcome::Status::Done, -1, false, {}};
}

EditOutcome placeObject(PageRecord& page, Lines lines, int clickedIndex)
{
    if (EditOutcome fits = checkFileLimits(page, -1, lines); !fits.done())
        return fits;
    // An index outside the page means the end: with 3 objects, 2 goes before the last one, while 3
    // or -1 appends.
    const bool onAnObject = clickedIndex >= 0 && clickedIndex < page.count();
    const int index = page.insert(std::move(lines), onAnObject ? clickedIndex : page.count(),
                                  PageRecord::InsertMode::Place);
    if (index < 0)
        return checkPlacement(page);
    return {EditOutcome::Status::Done, index, false, {}};
}

Lines linesWithoutDialog(Kind kind, const PageRecord& page)
{
    return buildLines(kind, defaultFields(kind, page));
}

} // namespace webloom
