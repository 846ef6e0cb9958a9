#pragma once

#include <optional>

class QKeyEvent;

namespace webloom {

// The keys that work on a page's objects without a mouse, while its view has
// the focus: Up / Down / Home / End move the selection, Alt+Up / Alt+Down
// move the selected object one place, Enter edits it, Delete deletes it,
// Insert places the palette's chosen kind before it (the placed object is
// the selection then), and Esc selects nothing. (Ctrl+Tab and
// Ctrl+Shift+Tab between page windows are the frame's own.)
enum class ObjectKey {
    SelectPrevious,
    SelectNext,
    SelectFirst,
    SelectLast,
    SelectNone,
    MoveUp,
    MoveDown,
    Edit,
    Delete,
    Insert
};

// Which object key the key press is; none when it is no object key.
std::optional<ObjectKey> objectKeyOf(const QKeyEvent& event);

} // namespace webloom
