/*
 * Draws a bullet as an ellipse flooded with black; a black pen outline stops the fill.
 */
#include "core/display/bulletdot.h"

namespace webloom {

void DrawBulletDot(Canvas& canvas, int x, int y, int r)
{
    canvas.ellipse(x - r, y - 1, x + r, y + r);
    canvas.setBrushColour(Colour::clBlack);
    canvas.floodFillBorder(x, y, Colour::clBlack);
    canvas.setBrushColour(Colour::clBtnFace);
}

} // namespace webloom
