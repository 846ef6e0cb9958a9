/*
 * Measures an object by displaying it, so measuring and painting share one path and cannot
 * disagree.
 */
#include "core/layout/objectmeasure.h"

namespace webloom {

MeasuredSize measureObject(const PageRecord& page, int index, PageLayout& layout, Canvas& canvas,
                           const DisplaySettings& settings)
{
    const DisplayedObject measured = displayObject(page.object(index), selectionMarkOf(page, index), canvas, settings);
    // The layout must already hold a box at index; none is added here.
    layout.setObjectSize(index, measured);
    return measured.size;
}

} // namespace webloom
