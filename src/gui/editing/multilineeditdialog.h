#pragma once

#include "gui/editing/editfielddialog.h"

namespace webloom {

// The multi-line edit field's dialog: "&Rows:" ("4" as designed) and
// "&Colums:" ("15"), both whole numbers of 0 or more.
class MultiLineEditDialog : public EditFieldDialog {
    Q_OBJECT

public:
    MultiLineEditDialog(Interaction& interaction, const DialogContext& context, QWidget* parent);

    LineEdit* rows() const { return firstNumber(); }
    LineEdit* columns() const { return secondNumber(); }
};

} // namespace webloom
