#pragma once

#include "gui/editing/propertydialog.h"

class QCheckBox;

namespace webloom {

class PictureControls;

// The Picture object's dialog: name, style, the picture block, and what a
// screen reader says of the picture: its text, or nothing for a picture
// marked decorative.
class PictureDialog : public PropertyDialog {
    Q_OBJECT

public:
    PictureDialog(Interaction& interaction, const DialogContext& context, QWidget* parent);

    PictureControls* picture() const { return mPicture; }
    LineEdit* screenText() const { return mScreenText; }
    QCheckBox* decorative() const { return mDecorative; }

    void setFields(const ObjectFields& fields) override;
    ObjectFields fields() const override;

private:
    PictureControls* mPicture;
    LineEdit* mScreenText;
    QCheckBox* mDecorative;
};

} // namespace webloom
