#pragma once

#include "gui/editing/framedialog.h"

#include <string>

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

    LineEdit* Edit1 = nullptr;      // "&Picture:", the local path
    QPushButton* Button1 = nullptr; // "&Browse..."
    LineEdit* Edit2 = nullptr;      // "&Server Location:"

public slots:
    // Fills both fields from a chosen GIF file: its full path, case kept,
    // and its file name, lower-cased. A cancelled choice changes nothing.
    void Button1Click();

private:
    Interaction& mInteraction;
};

} // namespace webloom
