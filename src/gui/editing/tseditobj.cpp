/*
 * Sets up the shared edit field dialog for a single-line edit, passing a caption and two labels,
 * each paired with the text "15".
 */
#include "gui/editing/tseditobj.h"

#include "core/model/objectkinds.h"

namespace webloom {

TSEditObj::TSEditObj(Interaction& interaction, const DialogContext& context, QWidget* parent)
    : EditFieldDialog(KindSingleLineEdit, QStringLiteral("Single Line Edit Object"),
                      {tr("&Size:"), QStringLiteral("15")}, {tr("&Max Length:"), QStringLiteral("15")},
                      interaction, context, parent)
{
}

} // namespace webloom
