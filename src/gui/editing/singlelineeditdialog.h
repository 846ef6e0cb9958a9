#pragma once

#include "gui/editing/editfielddialog.h"

namespace webloom {

// The single-line edit field's dialog: "&Size:" and "&Max Length:", both
// whole numbers of 0 or more, "15" as designed.
class SingleLineEditDialog : public EditFieldDialog {
    Q_OBJECT

public:
    SingleLineEditDialog(Interaction& interaction, const DialogContext& context, QWidget* parent);

    LineEdit* fieldSize() const { return firstNumber(); }
    LineEdit* maxLength() const { return secondNumber(); }
};

} // namespace webloom
