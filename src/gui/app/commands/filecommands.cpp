#include "gui/app/commands/filecommands.h"

#include "core/model/textrules.h"
#include "gui/app/documents/documentmanager.h"
#include "gui/app/commands/pagesdone.h"
#include "gui/app/windows/pagewindow.h"
#include "gui/app/windows/pagewindows.h"
#include "gui/editing/interaction.h"

#include <QFile>
#include <QPointer>
#include <QStatusBar>

#include <filesystem>

namespace webloom {

FileCommands::FileCommands(PageWindows& pages, Interaction& interaction, QStatusBar& status, QWidget* dialogParent)
    : mPages(pages), mInteraction(interaction), mStatus(status), mDialogParent(dialogParent)
{
}

PageWindow* FileCommands::openPageFile(const QString& path, bool reportInvalid)
{
    return read(path, reportInvalid, true);
}

PageWindow* FileCommands::reopenPageFile(const QString& path)
{
    return read(path, false, false);
}

PageWindow* FileCommands::read(const QString& path, bool reportInvalid, bool withProgress)
{
    std::optional<OpenedPage> opened = mPages.documents().open(path, reportInvalid, mDialogParent);
    if (!opened)
        return nullptr;
    PageWindow* page = mPages.show(std::move(opened->document));
    // Measured after it is read: in slices, so that a huge page shows its
    // progress and can be cancelled, or, for the pages reopened at start,
    // when their turn comes.
    page->measureWhenSeen();
    // The bad count line is reported over the main window, as the file was opened there.
    page->document().setDialogParent(mDialogParent);
    opened->takeInto(page->document());
    page->document().setDialogParent(page);
    const QPointer<PageWindow> guarded(page);
    if (withProgress && !measureWithProgress(*page, mDialogParent, mOpenProgressDelay)) {
        // Cancelled: the page goes as if it had never been opened.
        if (guarded) {
            page->document().markClosed();
            delete page->parentWidget();
        }
        return nullptr;
    }
    return page;
}

PageWindow* FileCommands::openOrActivate(const QString& path)
{
    PageWindow* page = mPages.windowOfFile(path);
    if (page)
        mPages.bringForward(*page, true);
    else
        page = openPageFile(path, true);
    if (page)
        mPages.documents().noteRecentFile(page->caption());
    return page;
}

void FileCommands::openRecentFile(const QString& path)
{
    std::error_code ignored;
    if (!mPages.windowOfFile(path) && !std::filesystem::exists(QFile::encodeName(path).toStdString(), ignored)) {
        mInteraction.showError(mDialogParent, QStringLiteral("The file ") + path +
                                                  QStringLiteral(" no longer exists. It is removed from Recent Files."));
        mPages.documents().forgetRecentFile(path);
        return;
    }
    openOrActivate(path);
}

void FileCommands::newPage()
{
    int number = 1;
    for (const PageWindow* page : mPages.all())
        if (lowerAscii(page->caption().toStdString()).starts_with("page"))
            ++number;
    PageWindow* page = mPages.NewPage(QStringLiteral("page%1").arg(number));
    page->document().markUntitled();
}

void FileCommands::openPage()
{
    const std::optional<QString> path =
        mInteraction.openFileName(mDialogParent, pageFileRequest(QStringLiteral("Open File"), QString()));
    if (path)
        openOrActivate(*path);
}

void FileCommands::saveActivePage()
{
    if (PageWindow* page = mPages.active())
        page->document().save(false);
}

void FileCommands::saveActivePageAs()
{
    if (PageWindow* page = mPages.active())
        page->document().save(true);
}

void FileCommands::saveAllPages()
{
    const QList<PageWindow*> pages = mPages.all();
    int saved = 0;
    for (const QPointer<PageWindow>& page : QList<QPointer<PageWindow>>(pages.cbegin(), pages.cend()))
        if (page && page->document().save(false) == SaveOutcome::Saved)
            ++saved;
    if (!pages.isEmpty())
        mStatus.showMessage(pagesDone("Saved", saved, static_cast<int>(pages.size())));
}

void FileCommands::closeActivePage()
{
    if (PageWindow* page = mPages.active())
        PageWindows::close(*page);
}

void FileCommands::closeAllPages()
{
    // A copy of the list, so that windows freed during a save prompt cannot
    // make the walk skip any.
    QList<QPointer<QWidget>> frames;
    for (PageWindow* page : mPages.all())
        frames << QPointer<QWidget>(page->parentWidget());
    for (const QPointer<QWidget>& frame : frames)
        if (frame)
            frame->close();
}

} // namespace webloom
