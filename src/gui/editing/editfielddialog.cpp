/*
 * Adds a prompt and two number fields to the common property fields, with the number labels
 * supplied by the caller. The constructor fills the numbers from the kinds table, setFields()
 * replaces them with an object's values, and fields() returns the lines as they then stand.
 * checkedWidget() tells which control belongs to a checked number.
 */
#include "gui/editing/editfielddialog.h"

#include "gui/display/linetext.h"
#include "gui/editing/lineedit.h"

#include <QGridLayout>

namespace webloom {

EditFieldDialog::EditFieldDialog(Kind kind, const QString& firstLabel, const QString& secondLabel,
                                 Interaction& interaction, const DialogContext& context, QWidget* parent)
    : PropertyDialog(kind, QSize(432, 160), interaction, context, parent)
{
    const int row = firstFreeRow();
    mPrompt = new LineEdit(QStringLiteral("Edit2"), this);
    addLabel(tr("&Prompt:"), mPrompt, row, 0);
    // Spans the three columns that the row below needs for number, label and number.
    fieldGrid()->addWidget(mPrompt, row, 1, 1, 3);
    mFirst = new LineEdit(QStringLiteral("Edit3"), this);
    mFirst->setText(lineToText(kindInfo(kind).firstNumber));
    addLabel(firstLabel, mFirst, row + 1, 0);
    fieldGrid()->addWidget(mFirst, row + 1, 1);
    mSecond = new LineEdit(QStringLiteral("Edit4"), this);
    mSecond->setText(lineToText(kindInfo(kind).secondNumber));
    addLabel(secondLabel, mSecond, row + 1, 2);
    fieldGrid()->addWidget(mSecond, row + 1, 3);
}

void EditFieldDialog::setFields(const ObjectFields& fields)
{
    PropertyDialog::setFields(fields);
    mPrompt->setLine(fields.prompt);
    mFirst->setLine(fields.number1);
    mSecond->setLine(fields.number2);
}

ObjectFields EditFieldDialog::fields() const
{
    ObjectFields result = PropertyDialog::fields();
    result.prompt = mPrompt->line();
    result.number1 = mFirst->line();
    result.number2 = mSecond->line();
    return result;
}

QWidget* EditFieldDialog::checkedWidget(CheckedField field) const
{
    if (field == CheckedField::Number1)
        return mFirst;
    if (field == CheckedField::Number2)
        return mSecond;
    // Fields other than the two numbers are left to the base dialog.
    return PropertyDialog::checkedWidget(field);
}

} // namespace webloom
