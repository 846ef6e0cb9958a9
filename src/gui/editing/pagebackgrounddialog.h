#pragma once

#include "gui/editing/framedialog.h"

class QPushButton;

namespace webloom {

class Interaction;
class LineEdit;

// "Page Background": the background picture's local path and its server
// location. It checks nothing; its caller reads the fields after OK.
class PageBackgroundDialog : public FramedDialog {
    Q_OBJECT

public:
    explicit PageBackgroundDialog(Interaction& interaction, QWidget* parent = nullptr);

    LineEdit* picturePath() const { return mPicture; }        // "&Picture:"
    QPushButton* browseButton() const { return mBrowse; }     // "&Browse..."
    LineEdit* serverLocation() const { return mServerLocation; } // "&Server Location:"

public slots:
    // Fills both fields from a chosen GIF file, as every Browse does. A
    // cancelled choice changes nothing.
    void browse();

private:
    Interaction& mInteraction;
    LineEdit* mPicture;
    QPushButton* mBrowse;
    LineEdit* mServerLocation;
};

} // namespace webloom
