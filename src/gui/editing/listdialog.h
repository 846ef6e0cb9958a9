#pragma once

#include "core/model/objectkinds.h"
#include "gui/editing/propertydialog.h"

namespace webloom {

class ItemListControls;

// The dialog of the bullet, enumerated and plain lists (kinds 5, 6 and 17;
// the caption names the kind): name, style and the item list, whose hidden
// companion holds each item's action.
class ListDialog : public PropertyDialog {
    Q_OBJECT

public:
    ListDialog(Kind kind, Interaction& interaction, const DialogContext& context, QWidget* parent);

    ItemListControls* itemList() const { return mItems; }

    void setFields(const ObjectFields& fields) override;
    ObjectFields fields() const override;

private:
    ItemListControls* mItems;
};

} // namespace webloom
