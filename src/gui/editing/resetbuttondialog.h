#pragma once

#include "gui/editing/propertydialog.h"

namespace webloom {

class LineEdit;

// The reset button's dialog: the button's caption only. No name field: the
// button keeps the name it was placed with.
class ResetButtonDialog : public PropertyDialog {
    Q_OBJECT

public:
    ResetButtonDialog(Interaction& interaction, const DialogContext& context, QWidget* parent);

    LineEdit* caption() const { return mCaption; }

    void setFields(const ObjectFields& fields) override;
    ObjectFields fields() const override;

private:
    LineEdit* mCaption;
};

} // namespace webloom
