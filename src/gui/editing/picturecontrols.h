#pragma once

#include "core/editing/objectfields.h"
#include "gui/editing/interaction.h"

#include <QObject>

class QGridLayout;
class QPushButton;
class QRadioButton;
class QWidget;

namespace webloom {

class LineEdit;

// The picture block of the Picture, Anchor and Jump dialogs: picture path
// with Browse, server location, the three alignment buttons and the caption.
// Its controls are placed into the dialog's grid from a given row on.
class PictureControls : public QObject {
    Q_OBJECT

public:
    PictureControls(Interaction& interaction, QWidget* dialog, QWidget* bevel);

    // Rows used: picture + Browse, server location, alignment, caption.
    static constexpr int RowCount = 4;
    // Caption goes into the row after the extraRows rows left for the
    // dialog's own controls (the Anchor's action, the Jump's target).
    void placeInto(QGridLayout& grid, int firstRow, int extraRows);

    LineEdit* picturePath() const { return mPicture; }
    QPushButton* browseButton() const { return mBrowse; }
    LineEdit* serverLocation() const { return mServerLocation; }
    QRadioButton* alignTop() const { return mTop; }
    QRadioButton* alignMiddle() const { return mMiddle; }
    QRadioButton* alignBottom() const { return mBottom; }
    LineEdit* caption() const { return mCaption; }

    void setFields(const ObjectFields& fields);
    void writeFields(ObjectFields& fields) const;

public slots:
    void browse();

private:
    Interaction& mInteraction;
    QWidget* mDialog;
    QWidget* mBevel;
    LineEdit* mPicture;
    QPushButton* mBrowse;
    LineEdit* mServerLocation;
    QRadioButton* mTop;
    QRadioButton* mMiddle;
    QRadioButton* mBottom;
    LineEdit* mCaption;
};

// The open-file request behind every Browse button: the pictures browsers
// show first, then all files.
FileDialogRequest pictureFileRequest();

// The Browse of every picture field: asks for a picture file and, unless
// cancelled, fills picture with its path (case kept) and serverLocation with
// its file name (lower-cased). Both then hold typed text, so they are stored
// within the line limit.
void browsePicture(Interaction& interaction, QWidget* parent, LineEdit& picture, LineEdit& serverLocation);

} // namespace webloom
