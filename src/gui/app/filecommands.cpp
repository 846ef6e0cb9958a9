// The file and compile commands of the main window.
#include "core/files/pagefilereader.h"
#include "core/files/pagefilewriter.h"
#include "core/files/recentfiles.h"
#include "core/html/htmlcompiler.h"
#include "core/html/htmlpaths.h"
#include "core/model/textrules.h"
#include "gui/app/pagefilewatch.h"
#include "gui/app/pagerecoverycopy.h"
#include "gui/app/mainwindow.h"
#include "gui/app/pagewindow.h"
#include "gui/editing/interaction.h"

#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include <filesystem>

namespace webloom {

namespace {

FileDialogRequest pageFileRequest(const QString& title, const QString& proposedName)
{
    return {title, QStringLiteral("Webloom Files(*.wbl)|*.wbl|All files(*.*)|*.*"), QStringLiteral("wbl"),
            proposedName};
}

QString writeFailure(const QString& path, const std::string& reason)
{
    return QStringLiteral("The file ") + path + QStringLiteral(" could not be written: ") +
           QString::fromLocal8Bit(reason);
}

} // namespace

PageWindow* MainWindow::openPageFile(const QString& path, bool reportInvalid)
{
    const std::string file = QFile::encodeName(path).toStdString();
    // Noted before reading, so that a change while it is read is not missed.
    const FileStamp stamp = fileStamp(file);
    PageFileReadResult result = readPageFile(file);
    if (isRefused(result.status)) {
        if (reportInvalid)
            mInteraction.showError(this, QString::fromLocal8Bit(result.message));
        return nullptr;
    }
    PageWindow* page = NewPage(path);
    showReadPage(*page, path, stamp, std::move(result));
    return page;
}

bool MainWindow::reloadPage(PageWindow& page)
{
    const std::string file = page.pagePath();
    const FileStamp stamp = fileStamp(file);
    PageFileReadResult result = readPageFile(file);
    if (isRefused(result.status)) {
        mInteraction.showError(this, QString::fromLocal8Bit(result.message));
        return false;
    }
    showReadPage(page, page.caption(), stamp, std::move(result));
    return true;
}

void MainWindow::showReadPage(PageWindow& page, const QString& path, const FileStamp& stamp, PageFileReadResult result)
{
    page.setPage(std::move(result.page));
    page.fileWatch().noteFile(path, stamp);
    if (result.status == PageFileStatus::BadCountLine)
        mInteraction.reportError(this, QString::fromLocal8Bit(result.message));
}

PageWindow* MainWindow::windowOfFile(const QString& path) const
{
    // Two spellings of one file (a relative path, a link) are one page.
    const auto realPath = [](const QString& name) {
        std::error_code ignored;
        const std::filesystem::path canonical =
            std::filesystem::weakly_canonical(std::filesystem::path(QFile::encodeName(name).toStdString()), ignored);
        return canonical.empty() ? QFile::encodeName(name).toStdString() : canonical.string();
    };
    const std::string wanted = realPath(path);
    for (PageWindow* page : pageWindows())
        if (!page->page().untitled() && realPath(page->caption()) == wanted)
            return page;
    return nullptr;
}

PageWindow* MainWindow::openOrActivate(const QString& path)
{
    PageWindow* page = windowOfFile(path);
    if (page) {
        QMdiSubWindow* frame = qobject_cast<QMdiSubWindow*>(page->parentWidget());
        if (frame) {
            if (frame->isMinimized())
                frame->showNormal();
            mMdiArea->setActiveSubWindow(frame);
        }
    } else {
        page = openPageFile(path, true);
    }
    if (page)
        noteRecentFile(page->caption());
    return page;
}

void MainWindow::openRecentFile(const QString& path)
{
    std::error_code ignored;
    if (!windowOfFile(path) && !std::filesystem::exists(QFile::encodeName(path).toStdString(), ignored)) {
        mInteraction.showError(this, QStringLiteral("The file ") + path +
                                         QStringLiteral(" no longer exists. It is removed from Recent Files."));
        RecentFiles(mProfile).remove(QFile::encodeName(path).toStdString());
        return;
    }
    openOrActivate(path);
}

void MainWindow::noteRecentFile(const QString& path)
{
    // Kept as an absolute path, so the list means the same from any folder.
    RecentFiles(mProfile).add(std::filesystem::absolute(QFile::encodeName(path).toStdString()).lexically_normal().string());
}

bool MainWindow::writePageTo(PageWindow& page, const QString& path)
{
    const WriteResult written = writePageFile(QFile::encodeName(path).toStdString(), page.page());
    if (!written) {
        mInteraction.showError(this, writeFailure(path, written.error()));
        return false;
    }
    page.setCaption(path);
    page.page().markSaved();
    page.fileWatch().noteFile(path, fileStamp(QFile::encodeName(path).toStdString()));
    noteRecentFile(path);
    if (PageRecoveryCopy* copy = page.recoveryCopy())
        copy->pageSaved();
    showStatus(QStringLiteral("Saved ") + path);
    return true;
}

SaveOutcome MainWindow::savePage(PageWindow& page, bool alwaysAsk)
{
    QString path = page.caption();
    if (alwaysAsk || page.page().untitled()) {
        const std::optional<QString> chosen =
            mInteraction.saveFileName(this, pageFileRequest(QStringLiteral("Save File As"), page.caption()));
        if (!chosen)
            return SaveOutcome::Cancelled;
        path = *chosen;
    } else if (page.fileWatch().changedSinceNoted()) {
        const QString question =
            QStringLiteral("The file ") + path + QStringLiteral(" has been changed on disk. Overwrite it?");
        if (mInteraction.confirm(this, question) != Answer::Yes)
            return SaveOutcome::Refused;
    }
    return writePageTo(page, path) ? SaveOutcome::Saved : SaveOutcome::Failed;
}

void MainWindow::newPage()
{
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
    for (const QPointer<PageWindow>& page : QList<QPointer<PageWindow>>(pages.cbegin(), pages.cend()))
        if (page)
            savePage(*page, false);
}

void MainWindow::closeActivePage()
{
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

MainWindow::CompileOutcome MainWindow::compilePage(PageWindow& page)
{
    if (page.page().untitled() && savePage(page, false) != SaveOutcome::Saved)
        return CompileOutcome::NotSaved;
    const std::string htmlFile = htmlFilePath(page.pagePath());
    const QString htmlPath = QFile::decodeName(QByteArray::fromStdString(htmlFile));
    const WriteResult written = writeHtmlFile(page.page(), page.pagePath(), htmlOutput(mVersion, page.pagePath()));
    if (!written) {
        mInteraction.showError(this, writeFailure(htmlPath, written.error()));
        return CompileOutcome::Failed;
    }
    std::error_code unknown;
    const std::uintmax_t bytes = std::filesystem::file_size(htmlFile, unknown);
    const int objects = page.page().count();
    showStatus(QStringLiteral("Compiled %1 (%2 %3, %4 KB)")
                   .arg(htmlPath)
                   .arg(objects)
                   .arg(objects == 1 ? QStringLiteral("object") : QStringLiteral("objects"))
                   .arg(unknown ? 0 : (bytes + 1023) / 1024));
    return CompileOutcome::Compiled;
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
        if (outcome == CompileOutcome::NotSaved)
            break;
        if (outcome == CompileOutcome::Compiled)
            ++compiled;
    }
    if (!pages.isEmpty())
        showStatus(QStringLiteral("Compiled %1 of %2 %3").arg(compiled).arg(pages.size())
                       .arg(pages.size() == 1 ? QStringLiteral("page") : QStringLiteral("pages")));
}

} // namespace webloom
