/*
 * Lets the user edit the current page's title, description and background. Each command looks up
 * the current document when it runs, fills a dialog from the page, and passes an accepted answer
 * to the document's history, so the page itself is not written to directly. Without a document, or
 * when the dialog is cancelled, nothing changes.
 */
#include "gui/app/commands/pageoptions.h"

#include "gui/app/commands/actionregistry.h"
#include "gui/app/documents/documentmanager.h"
#include "gui/app/windows/pagewindows.h"
#include "gui/display/linetext.h"
#include "gui/editing/editedline.h"
#include "gui/editing/interaction.h"
#include "gui/editing/lineedit.h"
#include "gui/editing/pagebackgrounddialog.h"

namespace webloom {

// Keeps the references and the dialog parent without owning them; they must outlive this object.
PageOptions::PageOptions(PageWindows& pages, Interaction& interaction, QWidget* dialogParent)
    : mPages(pages), mInteraction(interaction), mDialogParent(dialogParent)
{
}

// The handlers capture this object, so it must live as long as the actions can be triggered.
void PageOptions::registerActions(ActionRegistry& actions)
{
    actions.add({.id = "options.pageTitle",
                 .text = "Page &Title",
                 .hint = "Set the title of the active page",
                 .state = Command::PageTitle},
                [this] { editPageTitle(); });
    actions.add({.id = "options.pageDescription",
                 .text = "Page &Description\u2026",
                 .hint = "Set the one-line description of the active page",
                 .state = Command::PageDescription},
                [this] { editPageDescription(); });
    actions.add({.id = "options.pageBackground",
                 .text = "Page &Background",
                 .hint = "Set the background picture of the active page",
                 .state = Command::PageBackground},
                [this] { editPageBackground(); });
}

void PageOptions::editPageTitle()
{
    PageDocument* document = mPages.documents().currentDocument();
    if (!document)
        return;
    const PageRecord& record = document->page();
    const std::optional<QString> title = mInteraction.inputText(
        mDialogParent, QStringLiteral("Page Title"), QStringLiteral("Page Title:"), lineToText(record.title()), 255);
    // Tests for a cancelled dialog, not for an empty text: a title cleared by the user is still
    // passed on.
    if (!title)
        return;
    // The old line goes in along with the new text, so editedLine() works from both.
    document->history().setTitle(editedLine(record.title(), *title));
}

void PageOptions::editPageDescription()
{
    PageDocument* document = mPages.documents().currentDocument();
    if (!document)
        return;
    const std::string& description = document->page().properties().value(PageProperty::Description);
    const std::optional<QString> text =
        mInteraction.inputText(mDialogParent, QStringLiteral("Page Description"), QStringLiteral("Page Description:"),
                               lineToText(description), 255);
    if (!text)
        return;
    // As with the title, an empty description counts as an answer and is set.
    document->history().setProperty(PageProperty::Description, editedLine(description, *text));
}

void PageOptions::editPageBackground()
{
    PageDocument* document = mPages.documents().currentDocument();
    if (!document)
        return;
    const PageRecord& record = document->page();
    // Both fields start from the stored lines, so accepting the dialog unchanged hands the same
    // values back.
    PageBackgroundDialog dialog(mInteraction, mDialogParent);
    dialog.picturePath()->setLine(record.backgroundPicture());
    dialog.serverLocation()->setLine(record.backgroundServerLocation());
    if (mInteraction.runDialog(dialog) != QDialog::Accepted)
        return;
    // Picture and server location go in together, in one call on the history.
    document->history().setBackground(dialog.picturePath()->line(), dialog.serverLocation()->line());
}

} // namespace webloom
