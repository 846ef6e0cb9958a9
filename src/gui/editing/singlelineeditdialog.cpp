#include "gui/editing/singlelineeditdialog.h"

#include "core/model/objectkinds.h"

namespace webloom {

SingleLineEditDialog::SingleLineEditDialog(Interaction& interaction, const DialogContext& context, QWidget* parent)
    : EditFieldDialog(Kind::SingleLineEdit, QStringLiteral("Single Line Edit Object"),
                      {tr("&Size:"), QStringLiteral("15")}, {tr("&Max Length:"), QStringLiteral("15")},
                      interaction, context, parent)
{
}

} // namespace webloom
