#pragma once

#include "core/display/canvas.h"

namespace webloom {

// The filled black dot of a bullet list item: an ellipse 2r wide and r + 1
// high whose top row is one pixel above y, drawn with the canvas's current
// pen and brush, filled black from (x, y); leaves the brush in the page colour.
void DrawBulletDot(Canvas& canvas, int x, int y, int r);

} // namespace webloom
