/*
 * Edits a submit button's caption and action on top of the common property dialog. The action
 * travels in the target field. Both values are laid over the base's copy of the fields, so
 * everything else comes back as it was set.
 */
#include "gui/editing/submitbuttondialog.h"

#include "core/model/objectkinds.h"
#include "gui/editing/lineedit.h"

#include <QGridLayout>

namespace webloom {

SubmitButtonDialog::SubmitButtonDialog(Interaction& interaction, const DialogContext& context, QWidget* parent)
    : PropertyDialog(Kind::SubmitButton, QSize(317, 113), interaction,
                     context, parent)
{
    mCaption = new LineEdit(QStringLiteral("Edit1"), this);
    // The rows start at 0 since the base adds none for this kind.
    addLabel(tr("&Caption:"), mCaption, 0, 0);
    fieldGrid()->addWidget(mCaption, 0, 1);
    mAction = new LineEdit(QStringLiteral("Edit2"), this);
    addLabel(tr("&Action:"), mAction, 1, 0);
    fieldGrid()->addWidget(mAction, 1, 1);
    // The base returns before setting a focus for kinds without a name.
    setInitialFocus(mCaption);
}

void SubmitButtonDialog::setFields(const ObjectFields& fields)
{
    PropertyDialog::setFields(fields);
    mCaption->setLine(fields.caption);
    mAction->setLine(fields.target);
}

ObjectFields SubmitButtonDialog::fields() const
{
    ObjectFields result = PropertyDialog::fields();
    result.caption = mCaption->line();
    result.target = mAction->line();
    return result;
}

} // namespace webloom
