/*
 * Makes, lays out and reads the controls for a picture, and runs the choice of a picture file. The
 * constructor creates the widgets without placing them; placeInto then puts them into the caller's
 * grid. setFields and writeFields carry values between ObjectFields and the controls. browse hands
 * the block's two path fields to browsePicture, which works on whichever pair of fields it is
 * given.
 */
#include "gui/editing/picturecontrols.h"

#include "core/editing/browsedpicture.h"
#include "gui/display/filenametext.h"
#include "gui/editing/framedialog.h"
#include "gui/editing/interaction.h"
#include "gui/editing/lineedit.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace webloom {

FileDialogRequest pictureFileRequest()
{
    // The filter string alternates a label and its patterns with bars between them, and semicolons
    // part the patterns of one label.
    return {QStringLiteral("Open"),
            QStringLiteral("Pictures (*.png *.jpg *.jpeg *.gif *.webp *.svg)|*.png;*.jpg;*.jpeg;*.gif;*.webp;*.svg|"
                           "All files(*.*)|*.*"),
            QStringLiteral("png"), QString()};
}

// This object is a child of the dialog and is deleted with it, while the widgets are children of
// bevel. A dialog may pass itself for both, as PictureDialog does.
PictureControls::PictureControls(Interaction& interaction, QWidget* dialog, QWidget* bevel)
    : QObject(dialog)
    , mInteraction(interaction)
    , mDialog(dialog)
    , mBevel(bevel)
{
    mPicture = new LineEdit(QStringLiteral("Edit2"), bevel);
    mBrowse = new QPushButton(tr("&Browse..."), bevel);
    mBrowse->setObjectName(QStringLiteral("Button1"));
    mServerLocation = new LineEdit(QStringLiteral("Edit3"), bevel);
    mTop = new QRadioButton(tr("Align &Top"), bevel);
    mTop->setObjectName(QStringLiteral("RadioButton1"));
    mMiddle = new QRadioButton(tr("Align &Middle"), bevel);
    mMiddle->setObjectName(QStringLiteral("RadioButton2"));
    mBottom = new QRadioButton(tr("Align B&ottom"), bevel);
    mBottom->setObjectName(QStringLiteral("RadioButton3"));
    // The group makes these three buttons exclusive among themselves, apart from other radio
    // buttons that share the same parent.
    auto* group = new QButtonGroup(this);
    for (QRadioButton* button : {mTop, mMiddle, mBottom})
        group->addButton(button);
    // One button is checked from the start, so writeFields has an alignment to report even if
    // setFields was not called.
    mTop->setChecked(true);
    mCaption = new LineEdit(QStringLiteral("Edit4"), bevel);
    connect(mBrowse, &QPushButton::clicked, this, &PictureControls::browse);
}

// With firstRow 2 and extraRows 1, the picture goes to row 2, the server location to 3 and the
// alignment to 4; row 5 stays free for the dialog and the caption goes to row 6.
void PictureControls::placeInto(QGridLayout& grid, int firstRow, int extraRows)
{
    auto label = [&](const QString& text, QWidget* buddy, int row) {
        auto* l = new QLabel(text, mBevel);
        l->setBuddy(buddy);
        buddy->setAccessibleName(accessibleNameOf(text));
        grid.addWidget(l, row, 0);
    };
    label(tr("&Picture:"), mPicture, firstRow);
    auto* pictureRow = new QHBoxLayout;
    pictureRow->addWidget(mPicture, 1);
    pictureRow->addWidget(mBrowse);
    grid.addLayout(pictureRow, firstRow, 1);
    label(tr("&Server Location:"), mServerLocation, firstRow + 1);
    grid.addWidget(mServerLocation, firstRow + 1, 1);
    auto* alignRow = new QHBoxLayout;
    for (QRadioButton* button : {mTop, mMiddle, mBottom})
        alignRow->addWidget(button);
    alignRow->addStretch();
    grid.addLayout(alignRow, firstRow + 2, 1);
    label(tr("&Caption:"), mCaption, firstRow + 3 + extraRows);
    grid.addWidget(mCaption, firstRow + 3 + extraRows, 1);
}

void PictureControls::setFields(const ObjectFields& fields)
{
    mPicture->setLine(fields.picture);
    mServerLocation->setLine(fields.serverLocation);
    // An exclusive group ignores unchecking its checked button, so it is the call with true that
    // moves the choice. Going from 'M' to 'T', the first line has no effect and checking mTop
    // clears mMiddle. A value other than 'M' or 'B' checks mTop and is therefore written back as
    // 'T'.
    mMiddle->setChecked(fields.alignment == 'M');
    mBottom->setChecked(fields.alignment == 'B');
    mTop->setChecked(fields.alignment != 'M' && fields.alignment != 'B');
    mCaption->setLine(fields.caption);
}

void PictureControls::writeFields(ObjectFields& fields) const
{
    fields.picture = mPicture->line();
    fields.serverLocation = mServerLocation->line();
    fields.alignment = mMiddle->isChecked() ? 'M' : mBottom->isChecked() ? 'B' : 'T';
    fields.caption = mCaption->line();
}

void PictureControls::browse() { browsePicture(mInteraction, mDialog, *mPicture, *mServerLocation); }

void browsePicture(Interaction& interaction, QWidget* parent, LineEdit& picture, LineEdit& serverLocation)
{
    const std::optional<QString> chosen = interaction.openFileName(parent, pictureFileRequest());
    // Leaves before either field is touched, so a cancelled choice keeps both old values.
    if (!chosen)
        return;
    const BrowsedPicture browsed = browsedPicture(fileNameBytes(*chosen));
    // Set as typed text, not as read lines, so that both are stored within
    // the line limit like anything the user types.
    picture.setText(QString::fromStdString(browsed.picture));
    serverLocation.setText(QString::fromStdString(browsed.serverLocation));
}

} // namespace webloom
