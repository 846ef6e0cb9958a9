/*
 * Turns a key press into an object key by its key code and exact modifiers, or into nothing, which
 * leaves the key to the caller.
 */
#include "gui/app/windows/objectkey.h"

#include <QKeyEvent>

namespace webloom {

std::optional<ObjectKey> objectKeyOf(const QKeyEvent& event)
{
    // Without the keypad flag, arrows and Enter on the keypad match like the main ones.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    const int key = event.key();
    if (modifiers == Qt::AltModifier && key == Qt::Key_Up)
        return ObjectKey::MoveUp;
    if (modifiers == Qt::AltModifier && key == Qt::Key_Down)
        return ObjectKey::MoveDown;
    // Alt+Up and Alt+Down are settled above, so Shift+Down or Ctrl+Home ends here.
    if (modifiers != Qt::NoModifier)
        return std::nullopt;
    switch (key) {
    case Qt::Key_Up: return ObjectKey::SelectPrevious;
    case Qt::Key_Down: return ObjectKey::SelectNext;
    case Qt::Key_Home: return ObjectKey::SelectFirst;
    case Qt::Key_End: return ObjectKey::SelectLast;
    case Qt::Key_Return:
    case Qt::Key_Enter: return ObjectKey::Edit;
    case Qt::Key_Delete: return ObjectKey::Delete;
    case Qt::Key_Insert: return ObjectKey::Insert;
    case Qt::Key_Escape: return ObjectKey::SelectNone;
    default: return std::nullopt;
    }
}

} // namespace webloom
