/*
 * Maps an object kind to a newly made dialog, which the caller owns and still has to fill with
 * setFields. Most dialog classes fix their own kind, while those shared by several kinds are told
 * which one to be. A null result is a normal answer that callers must test before use.
 */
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

std::unique_ptr<PropertyDialog> makePropertyDialog(Kind kind, Interaction& interaction,
                                                   const DialogContext& context, QWidget* parent)
{
    // With no default label, a compiler that warns about unhandled enumerators can point here when
    // a kind is added.
    switch (kind) {
    case Kind::Text:
        return std::make_unique<TextDialog>(interaction, context, parent);
    case Kind::Picture:
        return std::make_unique<PictureDialog>(interaction, context, parent);
    case Kind::Anchor:
        return std::make_unique<AnchorDialog>(interaction, context, parent);
    case Kind::Jump:
        return std::make_unique<JumpDialog>(interaction, context, parent);
    case Kind::BulletList:
    case Kind::EnumeratedList:
    case Kind::List:
        // Three list kinds share this class, so kind is passed on; Kind::EnumeratedList, for
        // instance, reaches the dialog as itself.
        return std::make_unique<ListDialog>(kind, interaction, context, parent);
    case Kind::SingleLineEdit:
        return std::make_unique<SingleLineEditDialog>(interaction, context, parent);
    case Kind::MultiLineEdit:
        return std::make_unique<MultiLineEditDialog>(interaction, context, parent);
    case Kind::ListBox:
        return std::make_unique<ListBoxDialog>(interaction, context, parent);
    case Kind::CheckBox:
    case Kind::RadioButton:
        // Check boxes and radio buttons share one class in the same way.
        return std::make_unique<ButtonGroupDialog>(kind, interaction, context, parent);
    case Kind::SubmitButton:
        return std::make_unique<SubmitButtonDialog>(interaction, context, parent);
    case Kind::ResetButton:
        return std::make_unique<ResetButtonDialog>(interaction, context, parent);
    case Kind::Label:
        return std::make_unique<LabelDialog>(interaction, context, parent);
    case Kind::None:
    case Kind::NewParagraph:
    case Kind::HorizontalRuling:
        // Listed by name so that having no dialog is a stated choice for these kinds.
        return nullptr;
    }
    return nullptr; // a value that names no kind
}

} // namespace webloom
