/*
 * Adds a caption row to the common property dialog and carries the caption between ObjectFields
 * and its field, after the base class has handled the other fields.
 */
#include "gui/editing/labeldialog.h"

#include "core/model/objectkinds.h"
#include "gui/editing/lineedit.h"

#include <QGridLayout>
#include <QPushButton>

namespace webloom {

LabelDialog::LabelDialog(Interaction& interaction, const DialogContext& context, QWidget* parent)
    : PropertyDialog(Kind::Label, QSize(424, 125), interaction, context, parent)
{
    okButton()->setObjectName(QStringLiteral("OK"));
    mCaption = new LineEdit(QStringLiteral("Edit2"), this);
    addLabel(tr("&Caption:"), mCaption, firstFreeRow(), 0);
    fieldGrid()->addWidget(mCaption, firstFreeRow(), 1);
    // The first control in tab order, the Name field, has the focus on opening.
}

void LabelDialog::setFields(const ObjectFields& fields)
{
    PropertyDialog::setFields(fields);
    // Loaded with setLine, not setText, so that an unedited caption gives back its original bytes.
    mCaption->setLine(fields.caption);
}

ObjectFields LabelDialog::fields() const
{
    ObjectFields result = PropertyDialog::fields();
    result.caption = mCaption->line();
    return result;
}

} // namespace webloom
