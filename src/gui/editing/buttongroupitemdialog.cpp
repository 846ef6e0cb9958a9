/*
 * Edits one item as a caption field and a check box, with setItem filling them and item reading
 * them back.
 */
#include "gui/editing/buttongroupitemdialog.h"

#include "gui/editing/lineedit.h"

#include <QCheckBox>
#include <QGridLayout>

namespace webloom {

ButtonGroupItemDialog::ButtonGroupItemDialog(const QString& caption, QWidget* parent)
    : FramedDialog(caption, QSize(393, 85), parent)
{
    mCaption = new LineEdit(QStringLiteral("Edit1"), this);
    mChecked = new QCheckBox(tr("C&hecked"), this);
    mChecked->setObjectName(QStringLiteral("CheckBox1"));
    helpGivesUpItsMnemonic(); // to "C&hecked"
    addLabel(tr("&Caption:"), mCaption, 0, 0);
    fieldGrid()->addWidget(mCaption, 0, 1);
    fieldGrid()->addWidget(mChecked, 0, 2);
    setInitialFocus(mCaption);
}

void ButtonGroupItemDialog::setItem(const ObjectItem& item)
{
    mCaption->setLine(item.text);
    mChecked->setChecked(item.second == "T");
}

// The state is written as "T" or "F", so an item that came in with any other second value, such as
// an empty one, comes back with "F".
ObjectItem ButtonGroupItemDialog::item() const { return {mCaption->line(), mChecked->isChecked() ? "T" : "F"}; }

} // namespace webloom
