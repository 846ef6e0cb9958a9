/*
 * Runs a property dialog from start to finish and turns its fields into object lines. Both
 * functions prepare their own copy of the context, make the dialog, fill it, run it and build
 * lines only when it was accepted. The context must be complete before the dialog is made, because
 * the dialog copies it.
 */
#include "gui/editing/propertyedit.h"

#include "core/editing/objectplacing.h"
#include "core/editing/propertylines.h"
#include "core/model/objectkinds.h"
#include "core/model/pagerecord.h"
#include "gui/editing/interaction.h"
#include "gui/editing/propertydialogfactory.h"

namespace webloom {

std::optional<Lines> askNewObjectLines(Kind kind, const PageRecord& page, Interaction& interaction,
                                       DialogContext context, QWidget* parent)
{
    if (placedWithoutDialog(kind))
        return linesWithoutDialog(kind, page);
    context.page = &page;
    context.editedObjectName.clear();
    std::unique_ptr<PropertyDialog> dialog = makePropertyDialog(kind, interaction, context, parent);
    if (!dialog)
        return std::nullopt;
    dialog->setFields(defaultFields(kind, page));
    if (interaction.runDialog(*dialog) != QDialog::Accepted)
        return std::nullopt;
    return buildLines(kind, dialog->fields());
}

std::optional<Lines> askEditedObjectLines(const Lines& current, Interaction& interaction, DialogContext context,
                                          QWidget* parent)
{
    const Kind kind = current.empty() ? Kind::None : KindOfTag(current[0]);
    if (kindHasName(kind))
        context.editedObjectName = current.size() > 1 ? current[1] : std::string();
    std::unique_ptr<PropertyDialog> dialog = makePropertyDialog(kind, interaction, context, parent);
    if (!dialog)
        return std::nullopt;
    dialog->setFields(fieldsFromLines(kind, current));
    const bool confirmed = interaction.runDialog(*dialog) == QDialog::Accepted;
    // The copied context still points to the caller's flag, so this reaches the caller, also after
    // a cancel.
    if (context.dragGuard)
        *context.dragGuard = true;
    if (!confirmed)
        return std::nullopt;
    return buildLines(kind, dialog->fields());
}

} // namespace webloom
