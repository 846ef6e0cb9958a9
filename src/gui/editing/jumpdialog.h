#pragma once

#include "gui/editing/propertydialog.h"

class QComboBox;

namespace webloom {

class PictureControls;

// The Jump object's dialog: the picture block and the target label, chosen
// from the sorted names of the page's Label objects.
class JumpDialog : public PropertyDialog {
    Q_OBJECT

public:
    JumpDialog(Interaction& interaction, const DialogContext& context, QWidget* parent);

    PictureControls* picture() const { return mPicture; }
    QComboBox* targetLabel() const { return mTarget; }

    // The target is chosen only when a label has exactly that name.
    void setFields(const ObjectFields& fields) override;
    // No entry chosen gives an empty target.
    ObjectFields fields() const override;

private:
    PictureControls* mPicture;
    QComboBox* mTarget;
};

} // namespace webloom
