/*
 * Adds prompt, size and an item list to the common property dialog. Fields are loaded and read
 * after the base class has done its part, and the items are edited through a callback that opens a
 * ListBoxItemDialog.
 */
#include "gui/editing/listboxdialog.h"

#include "core/model/objectkinds.h"
#include "gui/display/linetext.h"
#include "gui/editing/interaction.h"
#include "gui/editing/itemlistcontrols.h"
#include "gui/editing/lineedit.h"
#include "gui/editing/listboxitemdialog.h"

#include <QGridLayout>

namespace webloom {

ListBoxDialog::ListBoxDialog(Interaction& interaction, const DialogContext& context, QWidget* parent)
    : PropertyDialog(Kind::ListBox, QSize(425, 250), interaction, context, parent)
{
    const int row = firstFreeRow();
    mPrompt = new LineEdit(QStringLiteral("Edit2"), this);
    addLabel(tr("&Prompt:"), mPrompt, row, 0);
    fieldGrid()->addWidget(mPrompt, row, 1);
    mSize = new LineEdit(QStringLiteral("Edit3"), this);
    // Shows the kind's default until setFields loads a value. As it is set as text, it counts as
    // typed input and not as a loaded line.
    mSize->setText(lineToText(kindInfo(Kind::ListBox).firstNumber));
    addLabel(tr("&Size:"), mSize, row + 1, 0);
    fieldGrid()->addWidget(mSize, row + 1, 1);

    // The item dialog lives on the stack for one edit, and item changes only when it is accepted.
    auto editor = [this](const QString& caption, ObjectItem& item) {
        ListBoxItemDialog dialog(caption, this);
        return editItemInDialog(this->interaction(), dialog, item);
    };
    // Without a companion list, the second value of each item reads back empty.
    mItems = new ItemListControls(dragGuard(), false, editor, this);
    mItems->placeInto(*fieldGrid(), row + 2, 1);
}

void ListBoxDialog::setFields(const ObjectFields& fields)
{
    PropertyDialog::setFields(fields);
    mPrompt->setLine(fields.prompt);
    mSize->setLine(fields.number1);
    mItems->setItems(fields.items);
}

ObjectFields ListBoxDialog::fields() const
{
    ObjectFields result = PropertyDialog::fields();
    result.prompt = mPrompt->line();
    result.number1 = mSize->line();
    result.items = mItems->items();
    return result;
}

// Only the size field belongs to this class; the base class finds the widget for other checks.
QWidget* ListBoxDialog::checkedWidget(CheckedField field) const
{
    return field == CheckedField::Number1 ? mSize : PropertyDialog::checkedWidget(field);
}

} // namespace webloom
