#pragma once

#include "core/model/objectkinds.h"
#include "gui/editing/propertydialog.h"

namespace webloom {

class LineEdit;

// The shared body of the single-line and multi-line edit field dialogs:
// name, style, prompt and two number fields.
class EditFieldDialog : public PropertyDialog {
    Q_OBJECT

public:
    LineEdit* prompt() const { return mPrompt; }


    void setFields(const ObjectFields& fields) override;
    ObjectFields fields() const override;

protected:
    // The two number fields, in the order the dialog shows them.
    LineEdit* firstNumber() const { return mFirst; }
    LineEdit* secondNumber() const { return mSecond; }

    // The number fields' labels; their designed values come from the kinds
    // table.
    EditFieldDialog(Kind kind, const QString& firstLabel, const QString& secondLabel, Interaction& interaction,
                    const DialogContext& context, QWidget* parent);

    QWidget* checkedWidget(CheckedField field) const override;

private:
    LineEdit* mPrompt;
    LineEdit* mFirst;
    LineEdit* mSecond;
};

} // namespace webloom
