#pragma once

#include "core/editing/objectfields.h"
#include "gui/editing/framedialog.h"

class QCheckBox;

namespace webloom {

class LineEdit;

// The item dialog of the check box and radio button item list: the box's
// caption and whether it starts checked.
class ButtonGroupItemDialog : public FramedDialog {
    Q_OBJECT

public:
    ButtonGroupItemDialog(const QString& caption, QWidget* parent);

    LineEdit* caption() const { return mCaption; }
    QCheckBox* startsChecked() const { return mChecked; }

    // item.second "T" checks the box; anything else leaves it unchecked.
    void setItem(const ObjectItem& item);
    ObjectItem item() const;

private:
    LineEdit* mCaption;
    QCheckBox* mChecked;
};

} // namespace webloom
