#pragma once

#include "core/display/canvas.h"

#include <QColor>
#include <QFont>

namespace webloom {

// "System" is the desktop's sans-serif UI font at the same pixel size,
// "MS Serif" is DejaVu Serif; point sizes become pixels at the screen's
// logical DPI, so a font measures the same on every paint device.
QFont qtFont(const CanvasFont& font);

// The display's colours. The page colour (clBtnFace) is the classic light
// grey of the hidden pictures' face, so form fields blend with the page.
QColor qtColour(Colour colour);

} // namespace webloom
