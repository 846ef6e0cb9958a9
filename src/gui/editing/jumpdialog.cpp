/*
 * Extends the property dialog with the picture block and a drop-down of the jump targets found on
 * the page. Loading and reading both let the base class go first, then the picture block, then the
 * target. Each drop-down entry shows converted text but carries the name's bytes, and these are
 * what is matched and stored.
 */
#include "gui/editing/jumpdialog.h"

#include "core/editing/targetlists.h"
#include "core/model/objectkinds.h"
#include "gui/display/linetext.h"
#include "gui/editing/lineedit.h"
#include "gui/editing/picturecontrols.h"

#include <QComboBox>
#include <QGridLayout>
#include <QRadioButton>

namespace webloom {

JumpDialog::JumpDialog(Interaction& interaction, const DialogContext& context, QWidget* parent)
    : PropertyDialog(Kind::Jump, QSize(432, 251), interaction, context, parent)
{
    mPicture = new PictureControls(interaction, this, this);
    const int row = firstFreeRow();
    // The one extra row leaves a gap at row + 3 for the target, and the caption moves to row + 4.
    mPicture->placeInto(*fieldGrid(), row, 1);
    mTarget = new QComboBox(this);
    mTarget->setObjectName(QStringLiteral("ComboBox2"));
    // Without a page the drop-down stays empty.
    if (context.page)
        for (const std::string& name : jumpTargets(*context.page))
            mTarget->addItem(lineToText(name), QByteArray::fromStdString(name));
    // QComboBox selects the first entry added to it, so the choice is cleared here to open with no
    // target.
    mTarget->setCurrentIndex(-1);
    addLabel(tr("&Jump to:"), mTarget, row + PictureControls::RowCount - 1, 0);
    fieldGrid()->addWidget(mTarget, row + PictureControls::RowCount - 1, 1);
    // The target comes between the alignment and the caption in tab order too.
    setTabOrder(mPicture->alignBottom(), mTarget);
    setTabOrder(mTarget, mPicture->caption());
}

void JumpDialog::setFields(const ObjectFields& fields)
{
    PropertyDialog::setFields(fields);
    mPicture->setFields(fields);
    mTarget->setCurrentIndex(mTarget->findData(QByteArray::fromStdString(fields.target)));
}

ObjectFields JumpDialog::fields() const
{
    ObjectFields result = PropertyDialog::fields();
    mPicture->writeFields(result);
    result.target = mTarget->currentIndex() >= 0 ? mTarget->currentData().toByteArray().toStdString()
                                                 : std::string();
    return result;
}

} // namespace webloom
