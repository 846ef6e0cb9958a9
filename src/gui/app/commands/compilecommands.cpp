/*
 * Runs the compile and check commands on open pages, and the check of a site. Compiling goes
 * through compilePage(), which gives an untitled page a file first, lets the document write its
 * output and reports the result; the command for all pages repeats it and counts the successes.
 * Checking is handed to one problems dock, made when first needed and shared by the three checks.
 */
#include "gui/app/commands/compilecommands.h"

#include "gui/app/commands/actionregistry.h"
#include "gui/app/documents/documentmanager.h"
#include "gui/app/documents/outputsettings.h"
#include "gui/app/documents/pagedocument.h"
#include "gui/app/commands/pagesdone.h"
#include "gui/app/windows/pagesaving.h"
#include "gui/app/windows/pagewindow.h"
#include "gui/app/windows/pagewindows.h"
#include "gui/app/docks/problemsdock.h"
#include "gui/editing/interaction.h"

#include <QMainWindow>
#include <QPointer>
#include <QStatusBar>

namespace webloom {

CompileCommands::CompileCommands(PageWindows& pages, OutputSettings& output, Interaction& interaction,
                                 QStatusBar& status, QMainWindow& host)
    : mPages(pages), mOutput(output), mInteraction(interaction), mStatus(status), mHost(host)
{
}

void CompileCommands::registerActions(ActionRegistry& actions)
{
    // The functions given to the registry hold this object's address, so it must live as long as
    // its actions can be triggered.
    actions.add({.id = "compile.file",
                 .text = "&Compile File",
                 .keys = {QKeySequence(Qt::CTRL | Qt::Key_F9)},
                 .hint = "Compile the active page to its HTML file",
                 .state = Command::CompileFile,
                 .glyph = ToolGlyph::CompileFile},
                [this] { compileActivePage(); });
    actions.add({.id = "compile.all",
                 .text = "Compile &All",
                 .hint = "Compile every open page to its HTML file",
                 .state = Command::CompileAll,
                 .glyph = ToolGlyph::CompileAll},
                [this] { compileAllPages(); });
    actions.add({.id = "compile.checkPage",
                 .text = "Check Page",
                 .hint = "Look for problems in the active page",
                 .state = Command::CheckPage},
                [this] { checkActivePage(); });
    actions.add({.id = "compile.checkAll",
                 .text = "Check All",
                 .hint = "Look for problems in every open page",
                 .state = Command::CheckAll},
                [this] { checkAllPages(); });
}

CompileOutcome CompileCommands::compilePage(PageDocument& document)
{
    // Asked and shown over the page's own window.
    QWidget* window = mPages.windowOf(&document);
    // Only an untitled page is saved here; a page that has a file goes straight on to compiling.
    // Any outcome but Saved ends the command without a message from this method.
    if (document.untitled() && savePage(document, false, mInteraction, window) != SaveOutcome::Saved)
        return CompileOutcome::NotSaved;
    // The output is asked for once the page has its file.
    QString status;
    const FileResult compiled = document.compile(
        [this](const std::string& pagePath) { return mOutput.htmlOutput(mOutput.version(), pagePath); }, status);
    if (!compiled) {
        mInteraction.showError(window, compiled.error());
        return CompileOutcome::Failed;
    }
    mStatus.showMessage(status);
    return CompileOutcome::Compiled;
}

void CompileCommands::compileActivePage()
{
    // The outcome can be dropped, since compilePage() has already shown an error or the status.
    if (PageDocument* document = mPages.documents().currentDocument())
        compilePage(*document);
}

void CompileCommands::compileAllPages()
{
    const QList<PageWindow*> pages = mPages.all();
    int compiled = 0;
    // Saving or an error message can let other events run, and a window may be closed meanwhile.
    // The guarded pointers turn null then and the page is skipped; of the plain list only the size
    // is used afterwards.
    for (const QPointer<PageWindow>& page : QList<QPointer<PageWindow>>(pages.cbegin(), pages.cend())) {
        if (!page)
            continue;
        const CompileOutcome outcome = compilePage(page->document());
        // A page left unsaved stops the whole run, while a failed one only goes uncounted. With
        // four pages, where the first compiles, the second fails and the third is not saved, the
        // fourth is never tried and the message gets 1 of 4.
        if (outcome == CompileOutcome::NotSaved)
            break;
        if (outcome == CompileOutcome::Compiled)
            ++compiled;
    }
    // Replaces the message of the last single page. The total is the number of pages open at the
    // start, including those closed or not reached.
    if (!pages.isEmpty())
        mStatus.showMessage(pagesDone("Compiled", compiled, static_cast<int>(pages.size())));
}

// The dock is created by the first check, with the main window as its parent, and later checks use
// the same one.
ProblemsDock& CompileCommands::problems()
{
    if (!mProblemsDock) {
        mProblemsDock = new ProblemsDock(mPages, mOutput, &mHost);
        mHost.addDockWidget(Qt::BottomDockWidgetArea, mProblemsDock);
    }
    return *mProblemsDock;
}

void CompileCommands::checkActivePage()
{
    // Tested first so that a check without a page does not bring up an empty dock.
    if (mPages.documents().currentDocument())
        problems().checkPage();
}

void CompileCommands::checkSite(const QString& root)
{
    // Needs no current document, unlike the two page checks, because it works from the folder
    // passed in.
    problems().checkSite(root);
}

void CompileCommands::checkAllPages()
{
    if (mPages.documents().currentDocument())
        problems().checkAll();
}

} // namespace webloom
