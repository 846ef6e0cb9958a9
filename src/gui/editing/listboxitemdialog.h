#pragma once

#include "core/editing/objectfields.h"
#include "gui/editing/framedialog.h"

namespace webloom {

class LineEdit;

// The item dialog of the list box's item list: the option text.
class ListBoxItemDialog : public FramedDialog {
    Q_OBJECT

public:
    ListBoxItemDialog(const QString& caption, QWidget* parent);

    LineEdit* caption() const { return mCaption; }

    void setItem(const ObjectItem& item);
    ObjectItem item() const;

private:
    LineEdit* mCaption;
};

} // namespace webloom
