#pragma once

#include "core/editing/objectfields.h"
#include "gui/editing/framedialog.h"

class QComboBox;

namespace webloom {

class Interaction;
class LineEdit;

// The item dialog of the list objects' item list: caption, nesting level
// ("&Tabs:", 0 to 10) and the item's action.
class ListItemDialog : public FramedDialog {
    Q_OBJECT

public:
    static constexpr int MaxCaptionLength = 240;

    ListItemDialog(const QString& caption, Interaction& interaction, QWidget* parent);

    LineEdit* caption() const { return mCaption; }
    QComboBox* tabs() const { return mTabs; }
    LineEdit* action() const { return mAction; }

    // item.text is the list entry (nesting spaces and caption), item.second
    // the action.
    void setItem(const ObjectItem& item);
    // Valid after OK: the entry with as many spaces as Tabs says.
    ObjectItem item() const;

protected:
    bool checkInput() override;

private:
    Interaction& mInteraction;
    LineEdit* mCaption;
    QComboBox* mTabs;
    LineEdit* mAction;
};

} // namespace webloom
