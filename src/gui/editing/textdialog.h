#pragma once

#include "gui/editing/propertydialog.h"

#include <QStringList>

#include <map>
#include <string>
#include <vector>

class QLabel;
class QMenu;
class QTextEdit;

namespace webloom {

class FormattingActions;
class SpellingHighlighter;

// The Text object's dialog: name, style and the text memo, which is read
// back one displayed line at a time. The memo shows the text bold, italic
// and underlined as the style buttons say, and each line's inline runs as
// the page shows them (formattedtext), with the formatting commands beside
// it and in its context menu. A line holding markup outside the set is
// shown as typed, with a note, and kept byte for byte unless edited.
class TextDialog : public PropertyDialog {
    Q_OBJECT

public:
    static constexpr int MemoWidth = 395;

    TextDialog(Interaction& interaction, const DialogContext& context, QWidget* parent);

    QTextEdit* text() const { return mMemo; }
    FormattingActions* formatting() const { return mFormatting; }
    // The note that some lines are shown as typed; hidden when none is.
    QLabel* rawNote() const { return mRawNote; }
    // The memo's lines as it shows them, wrapped at its width.
    QStringList displayedLines() const;
    // The memo's context menu, with the formatting commands; the caller owns it.
    QMenu* contextMenu() const;
    // The same for a click at the memo's point: a misspelt word there adds
    // its suggestions, "Add to Dictionary" and "Ignore" first.
    QMenu* contextMenuAt(const QPoint& at);
    // Underlines misspelt words; null without a checker.
    SpellingHighlighter* spelling() const { return mSpelling; }

    void setFields(const ObjectFields& fields) override;
    ObjectFields fields() const override;

private:
    void showStyle();
    // Takes word as spelt right (for this run, or added to the list first)
    // and underlines again.
    void acceptWord(const std::string& word);
    std::optional<QString> askLinkAddress(const QString& present);

    QTextEdit* mMemo;
    FormattingActions* mFormatting;
    QLabel* mRawNote;
    SpellingHighlighter* mSpelling = nullptr;
    std::map<std::string, std::string> mOriginalLines; // line as the memo writes it -> bytes as read
    std::vector<std::string> mShownLines;             // the lines it was filled from
    bool mFilling = false;
    bool mEdited = false; // typed into or formatted since it was filled
};

} // namespace webloom
