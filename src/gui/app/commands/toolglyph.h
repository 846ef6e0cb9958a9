#pragma once

namespace webloom {

// The picture a command's tool bar button shows, by name: the command says
// which, the tool bar draws it (shell/buttonglyphs.h). None for a command
// without a button.
enum class ToolGlyph { None, Open, Save, New, Close, CompileFile, CompileAll, Undelete, Cut, Paste, Copy };

} // namespace webloom
