/*
 * Edits a group's prompt, arrangement and items on top of the common property fields. The
 * constructor stacks these three parts below the base dialog's rows, setFields() loads them and
 * fields() reads them back. The list controls receive a callback that opens the item dialog for
 * one item.
 */
#include "gui/editing/buttongroupdialog.h"

#include "core/model/objectkinds.h"
#include "gui/editing/buttongroupitemdialog.h"
#include "gui/editing/interaction.h"
#include "gui/editing/itemlistcontrols.h"
#include "gui/editing/lineedit.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QRadioButton>

namespace webloom {

ButtonGroupDialog::ButtonGroupDialog(Kind kind, Interaction& interaction, const DialogContext& context, QWidget* parent)
    : PropertyDialog(kind, QSize(425, 250), interaction, context, parent)
{
    const int row = firstFreeRow();
    mPrompt = new LineEdit(QStringLiteral("Edit2"), this);
    addLabel(tr("&Prompt:"), mPrompt, row, 0);
    fieldGrid()->addWidget(mPrompt, row, 1);

    mHorizontal = new QRadioButton(tr("&Horizontal"), this);
    mHorizontal->setObjectName(QStringLiteral("RadioButton1"));
    mVertical = new QRadioButton(tr("&Vertical"), this);
    mVertical->setObjectName(QStringLiteral("RadioButton2"));
    // Without a group of their own, these two would exclude any other ungrouped radio button that
    // is a direct child of the dialog.
    auto* group = new QButtonGroup(this);
    group->addButton(mHorizontal);
    group->addButton(mVertical);
    mHorizontal->setChecked(true);
    auto* arrangement = new QHBoxLayout;
    arrangement->addWidget(mHorizontal);
    arrangement->addWidget(mVertical);
    arrangement->addStretch();
    fieldGrid()->addLayout(arrangement, row + 1, 1);

    // The constructor's interaction parameter hides the member function of that name, hence
    // this->.
    auto editor = [this](const QString& caption, ObjectItem& item) {
        ButtonGroupItemDialog dialog(caption, this);
        return editItemInDialog(this->interaction(), dialog, item);
    };
    mItems = new ItemListControls(dragGuard(), true, editor, this);
    mItems->placeInto(*fieldGrid(), row + 2, 1);
}

void ButtonGroupDialog::setFields(const ObjectFields& fields)
{
    PropertyDialog::setFields(fields);
    mPrompt->setLine(fields.prompt);
    // An exclusive group ignores unchecking its checked button, so the setChecked(true) of the
    // pair does the switching. Anything but 'V' shows as horizontal and is returned as 'H'.
    mVertical->setChecked(fields.arrangement == 'V');
    mHorizontal->setChecked(fields.arrangement != 'V');
    mItems->setItems(fields.items);
}

ObjectFields ButtonGroupDialog::fields() const
{
    ObjectFields result = PropertyDialog::fields();
    result.prompt = mPrompt->line();
    result.arrangement = mVertical->isChecked() ? 'V' : 'H';
    result.items = mItems->items();
    return result;
}

} // namespace webloom
