#pragma once

#include "gui/editing/propertydialog.h"

namespace webloom {

class LineEdit;

// The Label object's dialog: the name (the anchor that Jump objects name,
// stored without leading blanks), style and the label's caption.
class LabelDialog : public PropertyDialog {
    Q_OBJECT

public:
    LabelDialog(Interaction& interaction, const DialogContext& context, QWidget* parent);

    LineEdit* caption() const { return mCaption; }

    void setFields(const ObjectFields& fields) override;
    ObjectFields fields() const override;

private:
    LineEdit* mCaption;
};

} // namespace webloom
