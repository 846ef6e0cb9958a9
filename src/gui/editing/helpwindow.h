#pragma once

#include <QWidget>

class QKeyEvent;
class QTextBrowser;

namespace webloom {

// The user manual, bundled with the program, in a window of its own. One
// help window belongs to each owner: Help > Contents opens the main
// window's, a dialog's Help button opens one of the dialog's, which stays
// usable while the dialog is modal and closes with it. Esc closes it.
class HelpWindow : public QWidget {
    Q_OBJECT

public:
    // Shows owner's help window at section (an anchor of the manual; empty
    // for the top), making it when owner has none yet.
    static HelpWindow* showSection(QWidget& owner, const QString& section);

    // The section the window was last sent to.
    QString section() const { return mSection; }
    // Whether the manual has an anchor of that name.
    bool hasSection(const QString& section) const;
    QTextBrowser& browser() { return *mBrowser; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    explicit HelpWindow(QWidget& owner);
    void open(const QString& section);

    QTextBrowser* mBrowser;
    QString mSection;
};

// The manual's anchor for a dialog's caption: its letters and digits in
// lower case, other runs of characters as one "-" ("Anchor / Link Object"
// gives "anchor-link-object").
QString helpSectionOf(const QString& caption);

} // namespace webloom
