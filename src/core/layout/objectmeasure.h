#pragma once

#include "core/display/canvas.h"
#include "core/display/objectdisplay.h"
#include "core/layout/pagelayout.h"
#include "core/model/pagerecord.h"

namespace webloom {

// Whether the object at index is painted with its selection handles.
inline SelectionMark selectionMarkOf(const PageRecord& page, int index)
{
    return page.isSelected(index) ? SelectionMark::On : SelectionMark::Off;
}

// The size protocol: paints the object at index with the display on canvas
// (a canvas that draws nothing measures without a pixel) and gives its box
// in layout the size of the box it drew. Returns that size.
MeasuredSize measureObject(const PageRecord& page, int index, PageLayout& layout, Canvas& canvas,
                           const DisplaySettings& settings);

} // namespace webloom
