/*
 * Leads from the current page to the publish dialog: the page's file gives the site folder and the
 * HTML output, and the home folder gives the SSH settings. Each is read anew whenever the dialog
 * opens, and the dialog does the rest.
 */
#include "gui/app/commands/publishcommands.h"

#include "core/publish/sitecontents.h"
#include "gui/app/commands/actionregistry.h"
#include "gui/app/commands/publishdialog.h"
#include "gui/app/documents/documentmanager.h"
#include "gui/app/documents/outputsettings.h"
#include "gui/app/documents/pagedocument.h"
#include "gui/app/windows/pagewindows.h"
#include "gui/editing/interaction.h"

#include <QDir>
#include <QStatusBar>

namespace webloom {

PublishCommands::PublishCommands(PageWindows& pages, OutputSettings& output, Interaction& interaction,
                                 QStatusBar& status, QWidget& host)
    : mPages(pages), mOutput(output), mInteraction(interaction), mStatus(status), mHost(host)
{
}

void PublishCommands::registerActions(ActionRegistry& actions)
{
    actions.add({.id = "file.publish",
                 .text = "&Publish Site…",
                 .hint = "Put the site of the active page on a web server or into a folder, sending only what changed"},
                [this] { publishSite(); });
}

void PublishCommands::publishSite()
{
    PageDocument* document = mPages.documents().currentDocument();
    // A page without a file has no folder to publish, so the command ends here with a message.
    if (!document || document->untitled() || document->fileName().isEmpty()) {
        mInteraction.showError(&mHost, QStringLiteral("Save the page first: its site is the folder of its page file."));
        return;
    }
    const std::string pagePath = document->fileName().toStdString();
    const std::string site = siteFolderOfPages({pagePath});
    // The dialog lives on the stack, so runDialog must not return before the user is done with it.
    PublishDialog dialog(site, mOutput.htmlOutput(OutputVersion::Server, pagePath),
                         sshSettingsOfHome(QDir::homePath().toStdString()), mInteraction, &mHost);
    // Connected before the dialog runs, because published is emitted while it is still open.
    QObject::connect(&dialog, &PublishDialog::published, &mStatus,
                     [this](const QString& summary) { mStatus.showMessage(summary); });
    mInteraction.runDialog(dialog);
}

} // namespace webloom
