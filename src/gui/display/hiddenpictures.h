#pragma once

#include "core/display/canvas.h"

#include <QImage>

namespace webloom {

// The eight small pictures of the form fields and the selection handle,
// drawn by the program on first use and kept for its lifetime: Image1..Image4
// the check box and radio marks, Image5..Image7 the scroll-bar buttons (all
// 15 x 15, classic three-dimensional look), Image8 the 5 x 5 black handle.
// Pixels outside a circle are transparent.
const QImage& hiddenPicture(HiddenImage image);

} // namespace webloom
