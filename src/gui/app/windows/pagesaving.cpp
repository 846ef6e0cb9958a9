/*
 * Saves a page in two steps: first the path is settled with the user, then the document writes to
 * it. A question answered with no ends the save before anything is written, and the outcome tells
 * the caller which step ended it.
 */
#include "gui/app/windows/pagesaving.h"

#include "gui/app/documents/pagedocument.h"
#include "gui/app/documents/pagefilewatch.h"
#include "gui/editing/interaction.h"

#include <optional>

namespace webloom {

FileDialogRequest pageFileRequest(const QString& title, const QString& proposedName)
{
    return {title, QStringLiteral("Webloom Files(*.wbl)|*.wbl|All files(*.*)|*.*"), QStringLiteral("wbl"),
            proposedName};
}

SaveOutcome savePage(PageDocument& document, bool alwaysAsk, Interaction& interaction, QWidget* dialogParent)
{
    // Also the name proposed in the dialog when a path has to be asked for.
    QString path = document.fileName();
    if (alwaysAsk || document.untitled()) {
        const std::optional<QString> chosen =
            interaction.saveFileName(dialogParent, pageFileRequest(QStringLiteral("Save File As"), path));
        if (!chosen)
            return SaveOutcome::Cancelled;
        path = *chosen;
    } else if (document.fileWatch().changedSinceNoted()) {
        // Asked only when saving to the page's present path; a path chosen in the dialog skips
        // this question.
        const QString question =
            QStringLiteral("The file ") + path + QStringLiteral(" has been changed on disk. Overwrite it?");
        if (interaction.confirm(dialogParent, question) != Answer::Yes)
            return SaveOutcome::Refused;
    }
    const FileResult written = document.writeTo(path);
    if (!written) {
        interaction.showError(dialogParent, written.error());
        return SaveOutcome::Failed;
    }
    return SaveOutcome::Saved;
}

} // namespace webloom
