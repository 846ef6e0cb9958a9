#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace webloom {

// Where a find or a replace looks.
enum class FindScope {
    ActivePage = 0,
    OpenPages = 1,
    Site = 2, // every page of the active page's folder and the folders below it
};

// "Find" and "Replace": the text to find, what replaces it, the options and
// where to look. Its result is Accepted for "Find &Next" (Find) or
// "&Replace" (Replace: one hit), ReplaceAll for "Replace &All", Rejected for
// Close; its caller reads the fields.
class FindDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int ReplaceAll = 2;

    FindDialog(bool replacing, QWidget* parent = nullptr);

    QLineEdit* findField() const { return mFind; }          // "Fin&d what:"
    QLineEdit* replaceField() const { return mReplace; }    // "Re&place with:", Replace only
    QCheckBox* matchCase() const { return mMatchCase; }     // "Match &case"
    QCheckBox* wholeWords() const { return mWholeWords; }   // "&Whole words"
    QCheckBox* regularExpression() const { return mRegex; } // "Regular e&xpression"
    QComboBox* scope() const { return mScope; }             // "&Look in:", Replace only
    QPushButton* findButton() const { return mFindButton; }
    QPushButton* replaceAllButton() const { return mReplaceAll; }

    FindScope chosenScope() const;

private:
    QLineEdit* mFind;
    QLineEdit* mReplace = nullptr;
    QCheckBox* mMatchCase;
    QCheckBox* mWholeWords;
    QCheckBox* mRegex;
    QComboBox* mScope = nullptr;
    QPushButton* mFindButton;
    QPushButton* mReplaceAll = nullptr;
};

} // namespace webloom
