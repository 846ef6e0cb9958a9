/*
 * Edits an anchor object by adding a picture block and an editable target list to the common
 * property fields. setFields() fills the base dialog, the picture block and the target, and
 * fields() collects them in the same order into one result. The target's original line is kept
 * between the two calls, so that an untouched target comes back unchanged.
 */
#include "gui/editing/anchordialog.h"

#include "core/editing/targetlists.h"
#include "core/model/objectkinds.h"
#include "gui/display/linetext.h"
#include "gui/editing/editedline.h"
#include "gui/editing/lineedit.h"
#include "gui/editing/picturecontrols.h"

#include <QComboBox>
#include <QGridLayout>
#include <QRadioButton>

namespace webloom {

AnchorDialog::AnchorDialog(Interaction& interaction, const DialogContext& context, QWidget* parent)
    : PropertyDialog(Kind::Anchor, QSize(432, 251), interaction, context,
                     parent)
{
    mPicture = new PictureControls(interaction, this, this);
    const int row = firstFreeRow();
    mPicture->placeInto(*fieldGrid(), row, 1);
    mAction = new QComboBox(this);
    mAction->setObjectName(QStringLiteral("ComboBox2"));
    mAction->setEditable(true);
    mAction->setInsertPolicy(QComboBox::NoInsert);
    // The target is stored as typed: no completion from the list.
    mAction->setCompleter(nullptr);
    for (const std::string& target : anchorTargets(context.openPageCaptions))
        mAction->addItem(lineToText(target));
    // Adding the first item to an empty combo box selects it, so the text is cleared and the
    // target starts empty.
    mAction->setEditText(QString());
    // The target shares the last of the RowCount rows that begin at row instead of taking a new
    // one.
    addLabel(tr("&Action:"), mAction, row + PictureControls::RowCount - 1, 0);
    fieldGrid()->addWidget(mAction, row + PictureControls::RowCount - 1, 1);
    // The target comes between the alignment and the caption in tab order too.
    setTabOrder(mPicture->alignBottom(), mAction);
    setTabOrder(mAction, mPicture->caption());
}

void AnchorDialog::setFields(const ObjectFields& fields)
{
    PropertyDialog::setFields(fields);
    mPicture->setFields(fields);
    mOriginalTarget = fields.target;
    mAction->setEditText(lineToText(fields.target));
}

ObjectFields AnchorDialog::fields() const
{
    ObjectFields result = PropertyDialog::fields();
    mPicture->writeFields(result);
    result.target = editedLine(mOriginalTarget, mAction->currentText());
    return result;
}

} // namespace webloom
