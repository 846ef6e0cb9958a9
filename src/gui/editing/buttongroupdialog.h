#pragma once

#include "core/model/objectkinds.h"
#include "gui/editing/propertydialog.h"

class QRadioButton;

namespace webloom {

class ItemListControls;
class LineEdit;

// The dialog of check box and radio button groups (kinds 12 and 13; the
// caption names the kind): name, style, prompt, arrangement and the item
// list, whose hidden companion holds "T" for a box that starts checked.
class ButtonGroupDialog : public PropertyDialog {
    Q_OBJECT

public:
    ButtonGroupDialog(Kind kind, Interaction& interaction, const DialogContext& context, QWidget* parent);

    LineEdit* prompt() const { return mPrompt; }
    QRadioButton* horizontal() const { return mHorizontal; }
    QRadioButton* vertical() const { return mVertical; }
    ItemListControls* itemList() const { return mItems; }

    void setFields(const ObjectFields& fields) override;
    ObjectFields fields() const override;

private:
    LineEdit* mPrompt;
    QRadioButton* mHorizontal;
    QRadioButton* mVertical;
    ItemListControls* mItems;
};

} // namespace webloom
