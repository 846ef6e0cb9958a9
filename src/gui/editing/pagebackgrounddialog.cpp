/*
 * Lays out a picture path with a Browse button and a server location below it. Browse hands both
 * fields to the same browsePicture function that the picture block uses, so the two places fill
 * their fields alike.
 */
#include "gui/editing/pagebackgrounddialog.h"

#include "gui/editing/lineedit.h"
#include "gui/editing/picturecontrols.h"

#include <QGridLayout>
#include <QPushButton>

namespace webloom {

// The interaction is kept by reference for later Browse clicks, so it must outlive the dialog.
PageBackgroundDialog::PageBackgroundDialog(Interaction& interaction, QWidget* parent)
    : FramedDialog(QStringLiteral("Page Background"), QSize(436, 135), parent), mInteraction(interaction)
{
    mPicture = new LineEdit(QStringLiteral("Edit1"), this);
    mBrowse = new QPushButton(QStringLiteral("&Browse..."), this);
    mBrowse->setObjectName(QStringLiteral("Button1"));
    mServerLocation = new LineEdit(QStringLiteral("Edit2"), this);

    addLabel(QStringLiteral("&Picture:"), mPicture, 0, 0);
    fieldGrid()->addWidget(mPicture, 0, 1);
    fieldGrid()->addWidget(mBrowse, 0, 2);
    addLabel(QStringLiteral("&Server Location:"), mServerLocation, 1, 0);
    // Spans two columns, so the field reaches under the Browse button.
    fieldGrid()->addWidget(mServerLocation, 1, 1, 1, 2);

    connect(mBrowse, &QPushButton::clicked, this, &PageBackgroundDialog::browse);
    setInitialFocus(mPicture);
}

void PageBackgroundDialog::browse() { browsePicture(mInteraction, this, *mPicture, *mServerLocation); }

} // namespace webloom
