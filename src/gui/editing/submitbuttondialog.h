#pragma once

#include "gui/editing/propertydialog.h"

namespace webloom {

class LineEdit;

// The submit button's dialog: the button's caption and the form's action.
// No name field: the button keeps the name it was placed with.
class SubmitButtonDialog : public PropertyDialog {
    Q_OBJECT

public:
    SubmitButtonDialog(Interaction& interaction, const DialogContext& context, QWidget* parent);

    LineEdit* caption() const { return mCaption; }
    LineEdit* action() const { return mAction; }

    void setFields(const ObjectFields& fields) override;
    ObjectFields fields() const override;

private:
    LineEdit* mCaption;
    LineEdit* mAction;
};

} // namespace webloom
