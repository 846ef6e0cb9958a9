#pragma once

#include <QDialog>

class QPushButton;
class QTreeWidget;

namespace webloom {

struct RecoveryCopy;

// The question at start-up about the unsaved pages of an editor that ended
// without saving them: one row per copy (the page's path or untitled name,
// when the copy was written, its number of objects), each with a tick, all
// ticked at first. Recover and Discard act on the ticked rows; the others
// are decided later, offered again at the next start. With none ticked
// only Decide Later is left.
class RecoverPagesDialog : public QDialog {
    Q_OBJECT

public:
    // The dialog's result. Closing it any other way decides later, so that
    // nothing is deleted unless the user said so.
    enum Decision { Later = QDialog::Rejected, Recover = QDialog::Accepted, Discard = 2 };

    explicit RecoverPagesDialog(QWidget* parent = nullptr);

    void addCopy(const RecoveryCopy& copy);
    // Whether the row of the copy added row-th (from 0) is ticked.
    bool ticked(int row) const;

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
