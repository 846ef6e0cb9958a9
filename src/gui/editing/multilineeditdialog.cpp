#include "gui/editing/multilineeditdialog.h"

#include "core/model/objectkinds.h"

namespace webloom {

MultiLineEditDialog::MultiLineEditDialog(Interaction& interaction, const DialogContext& context, QWidget* parent)
    : EditFieldDialog(Kind::MultiLineEdit, QStringLiteral("Multiple Line Edit Object"),
                      {tr("&Rows:"), QStringLiteral("4")}, {tr("&Colums:"), QStringLiteral("15")}, interaction,
                      context, parent)
{
}

} // namespace webloom
