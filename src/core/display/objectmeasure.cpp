/*
 * Couples drawing to storing, so the page record holds the same size that the caller gets back.
 */
#include "core/display/objectmeasure.h"

namespace webloom {

MeasuredSize measureObject(PageRecord& page, int index, Canvas& canvas, const DisplaySettings& settings)
{
    const MeasuredSize size = displayObject(page.object(index), canvas, settings);
    page.setObjectSize(index, size.width, size.height);
    return size;
}

} // namespace webloom
