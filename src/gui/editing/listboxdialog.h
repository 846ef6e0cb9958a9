#pragma once

#include "gui/editing/propertydialog.h"

namespace webloom {

class ItemListControls;
class LineEdit;

// The list box (selection field) dialog: name, style, prompt, the number of
// visible rows and the option texts; no companion list.
class ListBoxDialog : public PropertyDialog {
    Q_OBJECT

public:
    ListBoxDialog(Interaction& interaction, const DialogContext& context, QWidget* parent);

    LineEdit* prompt() const { return mPrompt; }
    LineEdit* visibleRows() const { return mSize; }
    ItemListControls* itemList() const { return mItems; }

    void setFields(const ObjectFields& fields) override;
    ObjectFields fields() const override;

protected:
    QWidget* checkedWidget(CheckedField field) const override;

private:
    LineEdit* mPrompt;
    LineEdit* mSize;
    ItemListControls* mItems;
};

} // namespace webloom
