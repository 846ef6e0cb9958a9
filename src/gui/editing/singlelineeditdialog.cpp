/*
 * Sets up the shared edit field dialog for a single-line edit, supplying its kind and two number
 * labels.
 */
#include "gui/editing/singlelineeditdialog.h"

#include "core/model/objectkinds.h"

namespace webloom {

SingleLineEditDialog::SingleLineEditDialog(Interaction& interaction, const DialogContext& context, QWidget* parent)
    : EditFieldDialog(Kind::SingleLineEdit, tr("&Size:"), tr("&Max Length:"), interaction, context, parent)
{
}

} // namespace webloom
