#include "gui/editing/propertydialogfactory.h"

#include "core/model/objectkinds.h"
#include "gui/editing/tanchdlg.h"
#include "gui/editing/tbltobj.h"
#include "gui/editing/tbtnbottomdlg.h"
#include "gui/editing/tjmpobj.h"
#include "gui/editing/tlabeldlg.h"
#include "gui/editing/tlistobj.h"
#include "gui/editing/tmeditobj.h"
#include "gui/editing/tpicdlg.h"
#include "gui/editing/tradioboxobj.h"
#include "gui/editing/tseditobj.h"
#include "gui/editing/tsubmitobj.h"
#include "gui/editing/ttextobj.h"

namespace webloom {

std::unique_ptr<PropertyDialog> makePropertyDialog(int kind, Interaction& interaction,
                                                   const DialogContext& context, QWidget* parent)
{
    switch (kind) {
    case KindText:
        return std::make_unique<TTextObj>(interaction, context, parent);
    case KindPicture:
        return std::make_unique<TPicDlg>(interaction, context, parent);
    case KindAnchor:
        return std::make_unique<TAnchDlg>(interaction, context, parent);
    case KindJump:
        return std::make_unique<TJmpObj>(interaction, context, parent);
    case KindBulletList:
    case KindEnumeratedList:
    case KindList:
        return std::make_unique<TBltObj>(kind, interaction, context, parent);
    case KindSingleLineEdit:
        return std::make_unique<TSEditObj>(interaction, context, parent);
    case KindMultiLineEdit:
        return std::make_unique<TMEditObj>(interaction, context, parent);
    case KindListBox:
        return std::make_unique<TListObj>(interaction, context, parent);
    case KindCheckBox:
    case KindRadioButton:
        return std::make_unique<TRadioBoxObj>(kind, interaction, context, parent);
    case KindSubmitButton:
        return std::make_unique<TSubmitObj>(interaction, context, parent);
    case KindResetButton:
        return std::make_unique<TBtnBottomDlg>(interaction, context, parent);
    case KindLabel:
        return std::make_unique<TLabelDlg>(interaction, context, parent);
    default:
        return nullptr;
    }
}

} // namespace webloom
