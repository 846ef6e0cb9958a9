#include "gui/app/commands/compilecommands.h"

#include "gui/app/documents/outputsettings.h"
#include "gui/app/commands/pagesdone.h"
#include "gui/app/windows/pagewindow.h"
#include "gui/app/windows/pagewindows.h"
#include "gui/app/docks/problemsdock.h"

#include <QMainWindow>
#include <QPointer>
#include <QStatusBar>

namespace webloom {

CompileCommands::CompileCommands(PageWindows& pages, OutputSettings& output, QStatusBar& status, QMainWindow& host)
    : mPages(pages), mOutput(output), mStatus(status), mHost(host)
{
}

CompileOutcome CompileCommands::compilePage(PageWindow& page)
{
    QString status;
    const CompileOutcome outcome = page.document().compile(
        [this](const std::string& pagePath) { return mOutput.htmlOutput(mOutput.version(), pagePath); }, status);
    if (outcome == CompileOutcome::Compiled)
        mStatus.showMessage(status);
    return outcome;
}

void CompileCommands::compileActivePage()
{
    if (PageWindow* page = mPages.active())
        compilePage(*page);
}

void CompileCommands::compileAllPages()
{
    const QList<PageWindow*> pages = mPages.all();
    int compiled = 0;
    for (const QPointer<PageWindow>& page : QList<QPointer<PageWindow>>(pages.cbegin(), pages.cend())) {
        if (!page)
            continue;
        const CompileOutcome outcome = compilePage(*page);
        if (outcome == CompileOutcome::NotSaved)
            break;
        if (outcome == CompileOutcome::Compiled)
            ++compiled;
    }
    if (!pages.isEmpty())
        mStatus.showMessage(pagesDone("Compiled", compiled, static_cast<int>(pages.size())));
}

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
    if (mPages.active())
        problems().checkPage();
}

void CompileCommands::checkAllPages()
{
    if (mPages.active())
        problems().checkAll();
}

} // namespace webloom
