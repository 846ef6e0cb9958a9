/*
 * Edits the text of one option in a single caption field, which has the focus on opening.
 */
#include "gui/editing/listboxitemdialog.h"

#include "gui/editing/lineedit.h"

#include <QGridLayout>

namespace webloom {

ListBoxItemDialog::ListBoxItemDialog(const QString& caption, QWidget* parent)
    : FramedDialog(caption, QSize(317, 84), parent)
{
    mCaption = new LineEdit(QStringLiteral("Edit1"), this);
    addLabel(tr("&Caption:"), mCaption, 0, 0);
    fieldGrid()->addWidget(mCaption, 0, 1);
    setInitialFocus(mCaption);
}

void ListBoxItemDialog::setItem(const ObjectItem& item) { mCaption->setLine(item.text); }

// The second value is returned empty, whatever the item given to setItem held there.
ObjectItem ListBoxItemDialog::item() const { return {mCaption->line(), {}}; }

} // namespace webloom
