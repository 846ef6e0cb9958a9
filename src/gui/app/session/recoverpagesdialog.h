#pragma once

#include <QDialog>

class QPushButton;
class QTreeWidget;

namespace webloom {

struct RecoveryCopy;

// The question at start-up about the unsaved pages of an editor that ended
// without saving them: one row per copy (the page's path or untitled name,
// when the copy was written, its number of objects).
class RecoverPagesDialog : public QDialog {
    Q_OBJECT

public:
    // The dialog's result. Closing it any other way decides later, so that
    // nothing is deleted unless the user said so.
    enum Decision { Later = QDialog::Rejected, Recover = QDialog::Accepted, Discard = 2 };

    explicit RecoverPagesDialog(QWidget* parent = nullptr);

    void addCopy(const RecoveryCopy& copy);

    QTreeWidget* copyList() const { return mList; }
    QPushButton* recoverButton() const { return mRecover; }
    QPushButton* discardButton() const { return mDiscard; }
    QPushButton* laterButton() const { return mLater; }

private:
    QTreeWidget* mList = nullptr;
    QPushButton* mRecover = nullptr;
    QPushButton* mDiscard = nullptr;
    QPushButton* mLater = nullptr;
};

} // namespace webloom
