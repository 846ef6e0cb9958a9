#pragma once

#include "core/model/objectkinds.h"
#include "gui/app/commands/toolglyph.h"

#include <QIcon>

namespace webloom {

// The tool bar's pictures, of the program's own; None draws nothing. The
// pictures are drawn the first time a button paints them, not when the icon
// is made, and with lines only, so that start-up loads no fonts for them.
QIcon toolGlyph(ToolGlyph glyph);
// The palette picture of an object kind 1..17; 0 is the pointer.
QIcon kindGlyph(Kind kind);
// The program's window icon, drawn at whatever size the desktop asks for.
QIcon programIcon();

} // namespace webloom
