#pragma once

#include "gui/editing/framedialog.h"

class QLineEdit;

namespace webloom {

// The one-line input dialog (Page Title, Page Language): a prompt and one
// field, wide enough to show VisibleCharacters characters of ordinary text,
// with OK, Cancel and Help as the other dialogs have.
class InputLineDialog : public FramedDialog {
    Q_OBJECT

public:
    static constexpr int VisibleCharacters = 80;

    InputLineDialog(const QString& caption, const QString& prompt, const QString& text, int maxLength,
                    QWidget* parent);

    QLineEdit* field() const { return mField; }
    QString text() const;

private:
    QLineEdit* mField;
};

} // namespace webloom
