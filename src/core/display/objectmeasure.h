#pragma once

#include "core/display/canvas.h"
#include "core/display/objectdisplay.h"
#include "core/model/pagerecord.h"

namespace webloom {

// The size protocol: paints the object at index with the display on canvas
// (a canvas that draws nothing measures without a pixel) and gives the
// object the size of the box it drew. Returns that size.
MeasuredSize measureObject(PageRecord& page, int index, Canvas& canvas, const DisplaySettings& settings);

} // namespace webloom
