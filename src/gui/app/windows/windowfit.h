#pragma once

#include <QMargins>
#include <QRect>

namespace webloom {

// Where a window's client area goes so that the window, frame included,
// lies on the available part of the screen. frame is what the window
// manager adds around the client (its title bar and borders; none before the
// window is framed). A window too large for the screen is shrunk to fit and
// centred there; one that fits but runs over an edge is moved in; any other
// keeps its place.
QRect fittedClientGeometry(const QRect& client, const QMargins& frame, const QRect& available);

} // namespace webloom
