#pragma once

#include "core/display/objectdisplay.h"
#include "core/layout/pagelayout.h"

#include <QRect>

class QPainter;

namespace webloom {

// The object's box as a rectangle in page coordinates.
inline QRect rectOf(const ObjectBox& box) { return {box.left, box.top, box.width, box.height}; }

// Paints the object in box, in the painter's coordinates: the drawing's top
// left corner hiddenAbove rows above the box's (the rows the column lets
// overlap the object before, see ObjectBox) and the drawing clipped to the
// box; selection handles mark the box's rows. Returns what the display
// drew. The painter is left as it was.
DisplayedObject paintObjectInBox(QPainter& painter, const THTMLObject& object, const QRect& box, int hiddenAbove,
                                 SelectionMark mark, const DisplaySettings& settings);

} // namespace webloom
