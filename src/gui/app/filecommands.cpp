// The file and compile commands of the main window.
#include "core/model/textrules.h"
#include "gui/app/documentmanager.h"
#include "gui/app/mainwindow.h"
#include "gui/app/openprogress.h"
#include "gui/app/pagewindow.h"
#include "gui/editing/interaction.h"

#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include <filesystem>

namespace webloom {

// Reads the file first and makes a window only when that succeeds, so a failed open leaves no
// empty window behind. Returns null when the file could not be opened or the user cancelled the
// measuring.
PageWindow* MainWindow::openPageFile(const QString& path, bool reportInvalid)
{
    std::optional<OpenedPage> opened = mDocuments->open(path, reportInvalid, this);
    if (!opened)
        return nullptr;
    PageWindow* page = showDocument(std::move(opened->document));
    // Measured after it is read, in slices, so that a huge page shows its
    // progress and can be cancelled (the pages reopened at start wait for
    // their turn instead).
    const bool sliced = !mReopening;
    if (sliced)
        page->measureWhenSeen();
    // The bad count line is reported over the main window, as the file was opened there.
    page->document().setDialogParent(this);
    opened->takeInto(page->document());
    page->document().setDialogParent(page);
    // The window may be destroyed while the measuring runs; the guard then turns null and the
    // cleanup below is skipped instead of using a dead pointer.
    const QPointer<PageWindow> guarded(page);
    if (sliced && !measureWithProgress(*page, this, mOpenProgressDelay)) {
        // Cancelled: the page goes as if it had never been opened.
        if (guarded) {
            // The document is marked closed while it still exists; deleting the frame then takes
            // the page window, its child, with it.
            page->document().markClosed();
            delete page->parentWidget();
        }
        return nullptr;
    }
    return page;
}

bool MainWindow::reloadPage(PageWindow& page)
{
    return page.document().reload();
}

// The document manager decides which document belongs to the path, and the window is found by the
// document's address. With no such document the pointer is null, matches no window, and the result
// is null.
PageWindow* MainWindow::windowOfFile(const QString& path) const
{
    const PageDocument* document = mDocuments->documentOfFile(path);
    for (PageWindow* page : pageWindows())
        if (&page->document() == document)
            return page;
    return nullptr;
}

// A file already open is brought to the front instead of being read a second time, so its unsaved
// changes stay.
PageWindow* MainWindow::openOrActivate(const QString& path)
{
    PageWindow* page = windowOfFile(path);
    if (page) {
        QMdiSubWindow* frame = qobject_cast<QMdiSubWindow*>(page->parentWidget());
        if (frame) {
            // Restored first, since activating alone would leave a minimized window minimized.
            if (frame->isMinimized())
                frame->showNormal();
            mMdiArea->setActiveSubWindow(frame);
        }
    } else {
        page = openPageFile(path, true);
    }
    // A failed or cancelled open leaves the recent files as they were. The page's caption is
    // noted, not the path passed in.
    if (page)
        mDocuments->noteRecentFile(page->caption());
    return page;
}

void MainWindow::openRecentFile(const QString& path)
{
    std::error_code ignored;
    // An open page is looked for first, so one whose file has been deleted can still be activated
    // from the list. With the error code, a path that cannot be examined counts as missing instead
    // of throwing.
    if (!windowOfFile(path) && !std::filesystem::exists(QFile::encodeName(path).toStdString(), ignored)) {
        mInteraction.showError(this, QStringLiteral("The file ") + path +
                                         QStringLiteral(" no longer exists. It is removed from Recent Files."));
        mDocuments->forgetRecentFile(path);
        return;
    }
    openOrActivate(path);
}

SaveOutcome MainWindow::savePage(PageWindow& page, bool alwaysAsk)
{
    return page.document().save(alwaysAsk);
}

void MainWindow::newPage()
{
    // Starts at 1 and adds one for each open caption that begins with "page" in upper or lower
    // case: none gives page1, two give page3.
    int number = 1;
    for (const PageWindow* page : pageWindows())
        if (lowerAscii(page->caption().toStdString()).starts_with("page"))
            ++number;
    PageWindow* page = NewPage(QStringLiteral("page%1").arg(number));
    page->page().markUntitled();
}

void MainWindow::openPage()
{
    const std::optional<QString> path =
        mInteraction.openFileName(this, pageFileRequest(QStringLiteral("Open File"), QString()));
    if (path)
        openOrActivate(*path);
}

void MainWindow::saveActivePage()
{
    if (PageWindow* page = ActivePageWindow())
        savePage(*page, false);
}

void MainWindow::saveActivePageAs()
{
    if (PageWindow* page = ActivePageWindow())
        savePage(*page, true);
}

void MainWindow::saveAllPages()
{
    const QList<PageWindow*> pages = pageWindows();
    int saved = 0;
    // Saving can open a dialog, during which other windows may close; the guarded copies turn null
    // for those and they are passed over. They still count in the total, so the status can read
    // "Saved 2 of 3 pages".
    for (const QPointer<PageWindow>& page : QList<QPointer<PageWindow>>(pages.cbegin(), pages.cend()))
        if (page && savePage(*page, false) == SaveOutcome::Saved)
            ++saved;
    if (!pages.isEmpty())
        showStatus(QStringLiteral("Saved %1 of %2 %3").arg(saved).arg(pages.size())
                       .arg(pages.size() == 1 ? QStringLiteral("page") : QStringLiteral("pages")));
}

void MainWindow::closeActivePage()
{
    // Closing the frame, not deleting it, lets the window answer the close event and refuse it.
    if (PageWindow* page = ActivePageWindow())
        if (QWidget* frame = page->parentWidget())
            frame->close();
}

void MainWindow::closeAllPages()
{
    // A copy of the list, so that windows freed during a save prompt cannot
    // make the walk skip any.
    QList<QPointer<QWidget>> frames;
    for (PageWindow* page : pageWindows())
        frames << QPointer<QWidget>(page->parentWidget());
    for (const QPointer<QWidget>& frame : frames)
        if (frame)
            frame->close();
}

// The document does the compiling and calls back for the output belonging to the page path it
// supplies. The status text is shown only on success; callers learn of other outcomes from the
// result.
CompileOutcome MainWindow::compilePage(PageWindow& page)
{
    QString status;
    const CompileOutcome outcome = page.document().compile(
        [this](const std::string& pagePath) { return htmlOutput(mVersion, pagePath); }, status);
    if (outcome == CompileOutcome::Compiled)
        showStatus(status);
    return outcome;
}

void MainWindow::compileActivePage()
{
    if (PageWindow* page = ActivePageWindow())
        compilePage(*page);
}

void MainWindow::compileAllPages()
{
    const QList<PageWindow*> pages = pageWindows();
    int compiled = 0;
    for (const QPointer<PageWindow>& page : QList<QPointer<PageWindow>>(pages.cbegin(), pages.cend())) {
        if (!page)
            continue;
        const CompileOutcome outcome = compilePage(*page);
        // A page left unsaved ends the whole round, while other failures only go uncounted. If the
        // second of three pages is not saved after the first compiled, the status reads "Compiled
        // 1 of 3 pages".
        if (outcome == CompileOutcome::NotSaved)
            break;
        if (outcome == CompileOutcome::Compiled)
            ++compiled;
    }
    // Replaces the status that compilePage showed for the last page compiled.
    if (!pages.isEmpty())
        showStatus(QStringLiteral("Compiled %1 of %2 %3").arg(compiled).arg(pages.size())
                       .arg(pages.size() == 1 ? QStringLiteral("page") : QStringLiteral("pages")));
}

} // namespace webloom
