#include "gui/app/commands/objectkeys.h"

#include "core/model/pagerecord.h"
#include "gui/app/windows/pageview.h"
#include "gui/app/commands/editcommands.h"
#include "gui/app/windows/pagewindow.h"

#include <QKeyEvent>

#include <algorithm>

namespace webloom {

namespace {

// Where a selection key takes the selection; nothing selected counts as
// standing before the first object for Down and after the last for Up.
int selectionTarget(int key, int selected, int count)
{
    const bool none = selected == PageRecord::NoSelection;
    switch (key) {
    case Qt::Key_Up: return none ? count - 1 : std::max(0, selected - 1);
    case Qt::Key_Down: return none ? 0 : std::min(count - 1, selected + 1);
    case Qt::Key_Home: return 0;
    case Qt::Key_End: return count - 1;
    default: return selected;
    }
}

void moveSelection(PageWindow& page, int key)
{
    const PageRecord& record = page.document().page();
    if (record.count() == 0)
        return;
    const int selected = record.SelectedIndex();
    const int target = selectionTarget(key, selected, record.count());
    // Only the selection changes: a placing tool waits for Insert.
    if (target != selected)
        page.document().select(target);
    page.view().scrollToObject(target);
}

// The selected object one place up or down, as a drag onto its neighbour.
void moveSelectedObject(PageWindow& page, int step)
{
    const PageRecord& record = page.document().page();
    const int from = record.SelectedIndex();
    if (from == PageRecord::NoSelection)
        return;
    const int to = from + step;
    if (to < 0 || to > record.lastIndex())
        return;
    page.document().history().move(from, to);
    page.view().scrollToObject(to);
}

void insertObject(PageWindow& page)
{
    EditCommands& editing = page.editing();
    if (editing.paletteTool() == 0)
        return;
    editing.clickRoutine(page, page.document().page().SelectedIndex());
}

} // namespace

bool objectKeyPressed(PageWindow& page, const QKeyEvent& event)
{
    EditCommands& editing = page.editing();
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    const int key = event.key();
    if (modifiers == Qt::AltModifier && (key == Qt::Key_Up || key == Qt::Key_Down)) {
        moveSelectedObject(page, key == Qt::Key_Up ? -1 : 1);
        return true;
    }
    if (modifiers != Qt::NoModifier)
        return false;
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End: moveSelection(page, key); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: editing.editSelectedObject(); return true;
    case Qt::Key_Delete: editing.deleteSelectedObject(); return true;
    case Qt::Key_Insert: insertObject(page); return true;
    default: return false;
    }
}

} // namespace webloom
