/*
 * Holds the part common to the property dialogs: the name and style rows, the round trip of field
 * values and the check of the input. setFields keeps a full copy, and fields() lays the controls'
 * values over it. checkInput tests that result and reports a failure.
 */
#include "gui/editing/propertydialog.h"

#include "core/editing/propertylines.h"
#include "gui/display/linetext.h"
#include "gui/editing/interaction.h"
#include "gui/editing/lineedit.h"
#include "gui/editing/stylecontrols.h"

#include <QGridLayout>

namespace webloom {

PropertyDialog::PropertyDialog(Kind kind, QSize clientSize, Interaction& interaction, const DialogContext& context,
                               QWidget* parent)
    : FramedDialog(lineToText(kindInfo(kind).dialogCaption), clientSize, parent)
    , mKind(kind)
    , mInteraction(interaction)
    , mContext(context)
{
    // Leaves mName and mStyle null, which the methods below test for, and rows 0 and 1 free for
    // the derived dialog.
    if (!kindHasName(kind))
        return;
    mName = new LineEdit(QStringLiteral("Edit1"), this);
    addLabel(tr("&Name:"), mName, 0, 0);
    fieldGrid()->addWidget(mName, 0, 1);
    mStyle = new StyleControls(this);
    fieldGrid()->addWidget(mStyle, 1, 1);
    helpGivesUpItsMnemonic(); // to "Text &Height:"
    setInitialFocus(mName);
}

void PropertyDialog::setFields(const ObjectFields& fields)
{
    mFields = fields;
    if (mName)
        mName->setLine(fields.name);
    if (mStyle)
        mStyle->setFields(fields);
}

ObjectFields PropertyDialog::fields() const
{
    ObjectFields result = mFields;
    if (mName)
        result.name = mName->line();
    if (mStyle)
        mStyle->writeFields(result);
    return result;
}

bool PropertyDialog::checkInput()
{
    // fields() is virtual, so the check sees the derived dialog's controls as well as the name and
    // style.
    const std::optional<CheckFailure> failure =
        checkFields(mKind, fields(), mContext.page, mContext.editedObjectName);
    if (!failure)
        return true;
    mInteraction.showError(this, lineToText(failure->message));
    // Focus stays where it is when no control answers for the failed field.
    if (QWidget* widget = checkedWidget(failure->field))
        widget->setFocus();
    return false;
}

QWidget* PropertyDialog::checkedWidget(CheckedField field) const
{
    return field == CheckedField::Name ? mName : nullptr;
}

} // namespace webloom
