#pragma once

#include <QTextEdit>

namespace webloom {

// The program's multi-line text box: a QTextEdit that ignores a paste that
// brings no text. Qt 6.4's own paste dereferences a missing clipboard
// (nothing copied since login, or the program that copied has quit) and
// kills the editor with every unsaved page; here such a paste does nothing.
class PasteSafeTextEdit : public QTextEdit {
public:
    explicit PasteSafeTextEdit(QWidget* parent = nullptr) : QTextEdit(parent) {}

    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
};

} // namespace webloom
