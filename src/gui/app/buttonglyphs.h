#pragma once

#include <QIcon>

namespace webloom {

// The tool bar's commands, each with a picture of the program's own.
enum class ToolGlyph { Open, Save, New, Close, CompileFile, CompileAll, Undelete, Cut, Paste, Copy };

QIcon toolGlyph(ToolGlyph glyph);
// The palette picture of an object kind 1..17; 0 is the pointer.
QIcon kindGlyph(int kind);

} // namespace webloom
