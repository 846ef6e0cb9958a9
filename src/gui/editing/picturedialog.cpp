/*
 * Adds a block of picture controls to the common property dialog and carries the object's fields
 * through both. The base handles its part first in either direction, then the block fills itself
 * or writes over the result.
 */
#include "gui/editing/picturedialog.h"

#include "core/model/objectkinds.h"
#include "gui/editing/picturecontrols.h"

#include <QGridLayout>

namespace webloom {

PictureDialog::PictureDialog(Interaction& interaction, const DialogContext& context, QWidget* parent)
    : PropertyDialog(Kind::Picture, QSize(432, 222), interaction, context, parent)
{
    mPicture = new PictureControls(interaction, this, this);
    // Placed from the first row the base leaves free, at column 0.
    mPicture->placeInto(*fieldGrid(), firstFreeRow(), 0);
}

void PictureDialog::setFields(const ObjectFields& fields)
{
    PropertyDialog::setFields(fields);
    mPicture->setFields(fields);
}

ObjectFields PictureDialog::fields() const
{
    ObjectFields result = PropertyDialog::fields();
    mPicture->writeFields(result);
    return result;
}

} // namespace webloom
