#pragma once

#include "gui/editing/propertydialog.h"

#include <string>

class QComboBox;

namespace webloom {

class PictureControls;

// The Anchor (link) object's dialog: the picture block and the link target,
// typed or chosen from the HTML file names of the open pages.
class AnchorDialog : public PropertyDialog {
    Q_OBJECT

public:
    AnchorDialog(Interaction& interaction, const DialogContext& context, QWidget* parent);

    PictureControls* picture() const { return mPicture; }
    QComboBox* target() const { return mAction; }

    void setFields(const ObjectFields& fields) override;
    ObjectFields fields() const override;

private:
    PictureControls* mPicture;
    QComboBox* mAction;
    std::string mOriginalTarget;
};

} // namespace webloom
