/*
 * Outlines the dot, then floods it up to that outline, which needs a black pen set beforehand.
 */
#include "core/display/bulletdot.h"

namespace webloom {

void DrawBulletDot(Canvas& canvas, std::int16_t x, std::int16_t y, std::int16_t r)
{
    canvas.ellipse(x - r, y - 1, x + r, y + r);
    canvas.setBrushColour(Colour::clBlack);
    canvas.floodFillBorder(x, y, Colour::clBlack);
    canvas.setBrushColour(Colour::clBtnFace);
}

} // namespace webloom
