#include "gui/editing/propertydialogfactory.h"

#include "core/model/objectkinds.h"
#include "gui/editing/anchordialog.h"
#include "gui/editing/buttongroupdialog.h"
#include "gui/editing/jumpdialog.h"
#include "gui/editing/labeldialog.h"
#include "gui/editing/listboxdialog.h"
#include "gui/editing/listdialog.h"
#include "gui/editing/multilineeditdialog.h"
#include "gui/editing/picturedialog.h"
#include "gui/editing/resetbuttondialog.h"
#include "gui/editing/singlelineeditdialog.h"
#include "gui/editing/submitbuttondialog.h"
#include "gui/editing/textdialog.h"

namespace webloom {

std::unique_ptr<PropertyDialog> makePropertyDialog(int kind, Interaction& interaction,
                                                   const DialogContext& context, QWidget* parent)
{
    switch (kind) {
    case KindText:
        return std::make_unique<TextDialog>(interaction, context, parent);
    case KindPicture:
        return std::make_unique<PictureDialog>(interaction, context, parent);
    case KindAnchor:
        return std::make_unique<AnchorDialog>(interaction, context, parent);
    case KindJump:
        return std::make_unique<JumpDialog>(interaction, context, parent);
    case KindBulletList:
    case KindEnumeratedList:
    case KindList:
        return std::make_unique<ListDialog>(kind, interaction, context, parent);
    case KindSingleLineEdit:
        return std::make_unique<SingleLineEditDialog>(interaction, context, parent);
    case KindMultiLineEdit:
        return std::make_unique<MultiLineEditDialog>(interaction, context, parent);
    case KindListBox:
        return std::make_unique<ListBoxDialog>(interaction, context, parent);
    case KindCheckBox:
    case KindRadioButton:
        return std::make_unique<ButtonGroupDialog>(kind, interaction, context, parent);
    case KindSubmitButton:
        return std::make_unique<SubmitButtonDialog>(interaction, context, parent);
    case KindResetButton:
        return std::make_unique<ResetButtonDialog>(interaction, context, parent);
    case KindLabel:
        return std::make_unique<LabelDialog>(interaction, context, parent);
    default:
        return nullptr;
    }
}

} // namespace webloom
