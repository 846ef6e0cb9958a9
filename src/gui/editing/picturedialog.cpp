/*
 * Adds the screen reader text and the decorative mark to the base dialog's name and style and the
 * shared picture block. Values pass through in layers: the base class first, then the picture
 * block, then this dialog's two controls, both when filling and when reading.
 */
#include "gui/editing/picturedialog.h"

#include "core/model/objectkinds.h"
#include "gui/editing/lineedit.h"
#include "gui/editing/picturecontrols.h"

#include <QCheckBox>
#include <QGridLayout>

namespace webloom {

PictureDialog::PictureDialog(Interaction& interaction, const DialogContext& context, QWidget* parent)
    : PropertyDialog(Kind::Picture, QSize(432, 274), interaction, context, parent)
{
    mPicture = new PictureControls(interaction, this, this);
    // With a name row and a style row above, row is 2: the picture block takes rows 2 to 5, the
    // text row 6 and the check box row 7.
    const int row = firstFreeRow();
    mPicture->placeInto(*fieldGrid(), row, 0);
    mScreenText = new LineEdit(QStringLiteral("Edit5"), this);
    addLabel(tr("Te&xt for screen readers:"), mScreenText, row + PictureControls::RowCount, 0);
    fieldGrid()->addWidget(mScreenText, row + PictureControls::RowCount, 1);
    mDecorative = new QCheckBox(tr("&Decorative: no text"), this);
    mDecorative->setObjectName(QStringLiteral("CheckBox1"));
    fieldGrid()->addWidget(mDecorative, row + PictureControls::RowCount + 1, 1);
    // A picture that says nothing has no text to type.
    connect(mDecorative, &QCheckBox::toggled, mScreenText, &QWidget::setDisabled);
}

void PictureDialog::setFields(const ObjectFields& fields)
{
    PropertyDialog::setFields(fields);
    mPicture->setFields(fields);
    mScreenText->setLine(fields.screenText);
    mDecorative->setChecked(fields.decorative);
    // toggled is emitted only when the state changes, so the text field is also set directly here.
    mScreenText->setDisabled(fields.decorative);
}

ObjectFields PictureDialog::fields() const
{
    ObjectFields result = PropertyDialog::fields();
    mPicture->writeFields(result);
    result.decorative = mDecorative->isChecked();
    // A decorative picture yields an empty text, though the disabled field keeps what was typed
    // until the dialog closes, so unticking the box brings it back.
    result.screenText = result.decorative ? std::string() : mScreenText->line();
    return result;
}

} // namespace webloom
