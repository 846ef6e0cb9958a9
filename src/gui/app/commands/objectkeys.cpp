#include "gui/app/commands/objectkeys.h"

#include "core/model/pagerecord.h"
#include "gui/app/documents/pagedocument.h"

#include <algorithm>

namespace webloom {

namespace {

// Where a selection key takes the selection; nothing selected counts as
// standing before the first object for Down and after the last for Up.
int selectionTarget(ObjectKey key, int selected, int count)
{
    const bool none = selected == PageRecord::NoSelection;
    switch (key) {
    case ObjectKey::SelectPrevious: return none ? count - 1 : std::max(0, selected - 1);
    case ObjectKey::SelectNext: return none ? 0 : std::min(count - 1, selected + 1);
    case ObjectKey::SelectFirst: return 0;
    case ObjectKey::SelectLast: return count - 1;
    case ObjectKey::SelectNone: return PageRecord::NoSelection;
    case ObjectKey::MoveUp:
    case ObjectKey::MoveDown:
    case ObjectKey::Edit:
    case ObjectKey::Delete:
    case ObjectKey::Insert: return selected;
    }
    return selected;
}

} // namespace

int moveSelection(PageDocument& document, ObjectKey key)
{
    const PageRecord& record = document.page();
    if (record.count() == 0)
        return PageRecord::NoSelection;
    const int selected = record.SelectedIndex();
    const int target = selectionTarget(key, selected, record.count());
    // Only the selection changes: a placing tool waits for Insert.
    if (target != selected)
        document.select(target);
    return target;
}

std::optional<int> moveSelectedObject(PageDocument& document, int step)
{
    const PageRecord& record = document.page();
    const int from = record.SelectedIndex();
    if (from == PageRecord::NoSelection)
        return std::nullopt;
    const int to = from + step;
    if (to < 0 || to > record.lastIndex())
        return std::nullopt;
    document.history().move(from, to);
    return to;
}

} // namespace webloom
