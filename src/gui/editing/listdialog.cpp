/*
 * Adds an item list to the common property dialog for the list kind it is given. The items pass
 * through ItemListControls after the base class has handled its own fields, and a ListItemDialog
 * edits them one at a time.
 */
#include "gui/editing/listdialog.h"

#include "core/model/objectkinds.h"
#include "gui/editing/interaction.h"
#include "gui/editing/itemlistcontrols.h"
#include "gui/editing/listitemdialog.h"

#include <QGridLayout>

namespace webloom {

ListDialog::ListDialog(Kind kind, Interaction& interaction, const DialogContext& context, QWidget* parent)
    : PropertyDialog(kind, QSize(425, 214), interaction, context, parent)
{
    auto editor = [this](const QString& caption, ObjectItem& item) {
        ListItemDialog dialog(caption, this->interaction(), this);
        return editItemInDialog(this->interaction(), dialog, item);
    };
    // The companion list is needed here because the item dialog returns an action as the second
    // value.
    mItems = new ItemListControls(dragGuard(), true, editor, this);
    mItems->placeInto(*fieldGrid(), firstFreeRow(), 1);
}

void ListDialog::setFields(const ObjectFields& fields)
{
    PropertyDialog::setFields(fields);
    mItems->setItems(fields.items);
}

ObjectFields ListDialog::fields() const
{
    ObjectFields result = PropertyDialog::fields();
    result.items = mItems->items();
    return result;
}

} // namespace webloom
