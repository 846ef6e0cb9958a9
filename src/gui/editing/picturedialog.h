#pragma once

#include "gui/editing/propertydialog.h"

namespace webloom {

class PictureControls;

// The Picture object's dialog: name, style and the picture block.
class PictureDialog : public PropertyDialog {
    Q_OBJECT

public:
    PictureDialog(Interaction& interaction, const DialogContext& context, QWidget* parent);

    PictureControls* picture() const { return mPicture; }

    void setFields(const ObjectFields& fields) override;
    ObjectFields fields() const override;

private:
    PictureControls* mPicture;
};

} // namespace webloom
