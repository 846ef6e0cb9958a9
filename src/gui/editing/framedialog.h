#pragma once

#include <QDialog>

class QFrame;
class QGridLayout;
class QLabel;
class QPushButton;

namespace webloom {

// The frame of every property and item dialog: its fields inside a bevel,
// and below it OK (the default button), Cancel and Help. OK runs
// checkInput() and closes only when it passes; Help opens the manual at the
// dialog's section. The dialog has a fixed size
// once shown and a bold font of DialogFontPixels. An Alt+letter that is no
// mnemonic of the dialog is swallowed, so it types nothing into the field
// that has the keyboard.
class FramedDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int DialogFontPixels = 11;

    // clientSize is the dialog's initial size; the layout may make it larger.
    FramedDialog(const QString& caption, QSize clientSize, QWidget* parent);

    QPushButton* okButton() const { return mOK; }
    QPushButton* cancelButton() const { return mCancel; }
    QPushButton* helpButton() const { return mHelp; }

public slots:
    void okClicked();
    void helpClicked();

protected:
    // Returns false (after showing why) to keep the dialog open.
    virtual bool checkInput() { return true; }
    // The grid inside the bevel where the fields go.
    QGridLayout* fieldGrid() const { return mGrid; }
    // Adds a label with its mnemonic for buddy at row, column of the grid.
    QLabel* addLabel(const QString& text, QWidget* buddy, int row, int column);
    // The control that has the focus when the dialog opens.
    void setInitialFocus(QWidget* widget);
    // For a dialog where a field's caption takes Alt+H: the Help button
    // gives its mnemonic up, so that the letter leads to the field alone
    // (F1 still opens the manual).
    void helpGivesUpItsMnemonic();

    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QFrame* mBevel;
    QGridLayout* mGrid;
    QPushButton* mOK;
    QPushButton* mCancel;
    QPushButton* mHelp;
    QWidget* mInitialFocus = nullptr;
};

// What a screen reader calls the control of a label: its text without the
// mnemonic mark and the closing colon ("&Name:" gives "Name").
QString accessibleNameOf(const QString& label);

} // namespace webloom
