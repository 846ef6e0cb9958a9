#pragma once

#include "core/editing/fieldchecks.h"
#include "core/editing/objectfields.h"
#include "core/model/objectkinds.h"
#include "gui/editing/dialogcontext.h"
#include "gui/editing/framedialog.h"

namespace webloom {

class Interaction;
class LineEdit;
class StyleControls;

// The common base of the object property dialogs. It holds the name field
// and the style controls of the kinds that have them, and on OK runs the
// kind's checks, shows the first failure in the "Error" box and puts the
// focus on the failing field. A dialog only holds values: its opener fills
// it with setFields and reads fields() after OK.
class PropertyDialog : public FramedDialog {
    Q_OBJECT

public:
    Kind kind() const { return mKind; }

    // Fields the dialog has no control for pass through unchanged.
    virtual void setFields(const ObjectFields& fields);
    virtual ObjectFields fields() const;

    LineEdit* name() const { return mName; }      // null in the dialogs without a name
    StyleControls* style() const { return mStyle; } // null likewise

protected:
    // Takes its caption from the kinds table and makes the name row (row 0)
    // and the style row (row 1) for kinds that have them; the dialog's own
    // fields start at firstFreeRow().
    PropertyDialog(Kind kind, QSize clientSize, Interaction& interaction, const DialogContext& context,
                   QWidget* parent);

    int firstFreeRow() const { return mName ? 2 : 0; }
    Interaction& interaction() const { return mInteraction; }
    const DialogContext& context() const { return mContext; }
    bool& dragGuard() { return mContext.dragGuard ? *mContext.dragGuard : mOwnDragGuard; }

    bool checkInput() override;
    // The control that a failed check on field puts the focus on.
    virtual QWidget* checkedWidget(CheckedField field) const;

private:
    Kind mKind;
    Interaction& mInteraction;
    DialogContext mContext;
    bool mOwnDragGuard = false;
    ObjectFields mFields;
    LineEdit* mName = nullptr;
    StyleControls* mStyle = nullptr;
};

} // namespace webloom
