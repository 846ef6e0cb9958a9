/*
 * Gives EditFieldDialog its kind and two number labels, with rows as the first number and columns
 * as the second.
 */
#include "gui/editing/multilineeditdialog.h"

#include "core/model/objectkinds.h"

namespace webloom {

MultiLineEditDialog::MultiLineEditDialog(Interaction& interaction, const DialogContext& context, QWidget* parent)
    : EditFieldDialog(Kind::MultiLineEdit, tr("&Rows:"), tr("&Colums:"), interaction, context, parent)
{
}

} // namespace webloom
