#pragma once

#include "core/display/objectdisplay.h"

class QPainter;

namespace webloom {

// Paints the object where the page layout put it: the painter's origin moved
// to (Left, Top) and the drawing clipped to the object's box. The painter is
// left as it was.
void paintObjectInBox(QPainter& painter, const THTMLObject& object, const DisplaySettings& settings);

} // namespace webloom
