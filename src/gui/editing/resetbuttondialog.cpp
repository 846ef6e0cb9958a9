/*
 * Edits a reset button's caption on top of the common property dialog. The base keeps the full set
 * of fields, so fields() replaces the caption alone and returns the rest as they were set.
 */
#include "gui/editing/resetbuttondialog.h"

#include "core/model/objectkinds.h"
#include "gui/editing/lineedit.h"

#include <QGridLayout>

namespace webloom {

ResetButtonDialog::ResetButtonDialog(Interaction& interaction, const DialogContext& context, QWidget* parent)
    : PropertyDialog(Kind::ResetButton, QSize(321, 89), interaction,
                     context, parent)
{
    mCaption = new LineEdit(QStringLiteral("Edit1"), this);
    // Row 0 is free because this kind gets no name or style row.
    addLabel(tr("&Caption:"), mCaption, 0, 0);
    fieldGrid()->addWidget(mCaption, 0, 1);
    setInitialFocus(mCaption);
}

void ResetButtonDialog::setFields(const ObjectFields& fields)
{
    PropertyDialog::setFields(fields);
    mCaption->setLine(fields.caption);
}

ObjectFields ResetButtonDialog::fields() const
{
    ObjectFields result = PropertyDialog::fields();
    result.caption = mCaption->line();
    return result;
}

} // namespace webloom
