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

    LineEdit* Edit2() const { return mPicture; }
    QPushButton* Button1() const { return mBrowse; }
    LineEdit* Edit3() const { return mServerLocation; }
    QRadioButton* RadioButton1() const { return mTop; }
    QRadioButton* RadioButton2() const { return mMiddle; }
    QRadioButton* RadioButton3() const { return mBottom; }
    LineEdit* Edit4() const { return mCaption; }

    void setFields(const ObjectFields& fields);
    void writeFields(ObjectFields& fields) const;

public slots:
    void Button1Click();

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

// The open-file request behind every Browse button: GIF files first.
FileDialogRequest pictureFileRequest();

} // namespace webloom
