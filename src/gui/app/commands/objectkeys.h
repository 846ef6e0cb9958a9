#pragma once

class QKeyEvent;

namespace webloom {

class PageWindow;

// The keys that work on a page's objects without a mouse, while its view has
// the focus: Up / Down / Home / End move the selection, Alt+Up / Alt+Down
// move the selected object one place, Enter edits it, Delete deletes it,
// and Insert places the palette's chosen kind before it. True when the key
// was one of them. (Ctrl+Tab and Ctrl+Shift+Tab between page windows are the
// frame's own.)
bool objectKeyPressed(PageWindow& page, const QKeyEvent& event);

} // namespace webloom
