#pragma once

#include "core/display/canvas.h"

#include <cstdint>

namespace webloom {

// The filled black dot of a bullet list item: an ellipse 2r wide and r + 1
// high whose top row is one pixel above y, drawn with the canvas's current
// pen and brush, filled black from (x, y); leaves the brush in the page colour.
void DrawBulletDot(Canvas& canvas, std::int16_t x, std::int16_t y, std::int16_t r);

} // namespace webloom
