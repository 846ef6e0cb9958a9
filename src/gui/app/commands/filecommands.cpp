/*
 * Opens, makes, saves, reverts and closes pages for the File menu, working through the page
 * windows and their document manager. Files chosen in the dialog or from Recent Files pass
 * openOrActivate, which brings forward a window that is already there, and otherwise reach read,
 * where the document is opened before its window is made and measured. Commands on one page act on
 * the document manager's current document. Those on every page walk guarded pointers, because a
 * prompt shown on the way can free windows. registerActions has to run before the recent files can
 * be listed, since it makes their submenu.
 */
#include "gui/app/commands/filecommands.h"

#include "core/model/textrules.h"
#include "gui/app/commands/actionregistry.h"
#include "gui/app/documents/documentmanager.h"
#include "gui/app/commands/pagesdone.h"
#include "gui/app/windows/pagesaving.h"
#include "gui/app/windows/pagewindow.h"
#include "gui/app/windows/pagewindows.h"
#include "gui/display/filenametext.h"
#include "gui/editing/interaction.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QStatusBar>

#include <filesystem>

namespace webloom {

FileCommands::FileCommands(PageWindows& pages, Interaction& interaction, QStatusBar& status, QWidget* dialogParent)
    : mPages(pages), mInteraction(interaction), mStatus(status), mDialogParent(dialogParent)
{
}

void FileCommands::registerActions(ActionRegistry& actions)
{
    actions.add({.id = "file.new",
                 .text = "New &File",
                 .keys = {QKeySequence(Qt::CTRL | Qt::Key_N)},
                 .hint = "Make a new, empty page",
                 .glyph = ToolGlyph::New},
                [this] { newPage(); });
    actions.add({.id = "file.open",
                 .text = "&Open File...",
                 .keys = {QKeySequence(Qt::CTRL | Qt::Key_O)},
                 .hint = "Open a page file",
                 .glyph = ToolGlyph::Open},
                [this] { openPage(); });
    // The action has no command of its own, hence the empty handler: its submenu does the work.
    QAction& recent = actions.add({.id = "file.recent",
                                   .text = "Recent Files",
                                   .hint = "Open one of the page files opened or saved last",
                                   .state = Command::RecentFiles},
                                  {});
    // The dialog parent owns the menu, as QAction::setMenu does not take ownership.
    mRecentMenu = new QMenu(recent.text(), mDialogParent);
    recent.setMenu(mRecentMenu);
    // The list is built each time the submenu opens, so it needs no update when a file is opened,
    // saved or forgotten.
    QObject::connect(mRecentMenu, &QMenu::aboutToShow, mRecentMenu, [this] { listRecentFiles(); });
    actions.add({.id = "file.save",
                 .text = "&Save File",
                 .keys = {QKeySequence(Qt::CTRL | Qt::Key_S)},
                 .hint = "Save the active page",
                 .state = Command::SaveFile,
                 .glyph = ToolGlyph::Save},
                [this] { saveActivePage(); });
    actions.add({.id = "file.saveAs",
                 .text = "Save File &As...",
                 .hint = "Save the active page under another name",
                 .state = Command::SaveFileAs},
                [this] { saveActivePageAs(); });
    actions.add({.id = "file.saveAll", .text = "Sa&ve All", .hint = "Save every open page", .state = Command::SaveAll},
                [this] { saveAllPages(); });
    actions.add({.id = "file.revert",
                 .text = "&Revert to Saved",
                 .hint = "Read the active page's file again, giving up its changes",
                 .state = Command::RevertToSaved},
                [this] { revertActivePage(); });
    actions.add({.id = "file.close",
                 .text = "&Close File",
                 .hint = "Close the active page",
                 .state = Command::CloseFile,
                 .glyph = ToolGlyph::Close},
                [this] { closeActivePage(); });
    actions.add({.id = "file.closeAll", .text = "Close A&ll", .hint = "Close every page", .state = Command::CloseAll},
                [this] { closeAllPages(); });
}

// Clearing the menu deletes the entries it made last time, and their connections go with them.
void FileCommands::listRecentFiles()
{
    mRecentMenu->clear();
    int number = 1;
    for (const QString& file : mPages.documents().recentFiles()) {
        QString caption = file;
        // Qt reads a single & in a caption as the mark of a keyboard letter: a&b.htm would show as
        // ab.htm. Doubled, it is shown as it stands. Only the caption is changed; file keeps the
        // real path.
        caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // The path is filled in last, so a %1 inside a file name is not taken for a place to fill.
        // The first entry reads "&1 " and its path, which makes 1 its key.
        QAction* item = mRecentMenu->addAction(QStringLiteral("&%1 %2").arg(number++).arg(caption));
        // The lambda holds its own copy of the path, as the list of recent files may change before
        // the entry is chosen.
        QObject::connect(item, &QAction::triggered, mRecentMenu, [this, file] { openRecentFile(file); });
    }
}

PageWindow* FileCommands::openPageFile(const QString& path, bool reportInvalid)
{
    return read(path, reportInvalid, true);
}

// Only a failed open is passed over in silence; the warning for a bad count line is still reported
// by read.
PageWindow* FileCommands::reopenPageFile(const QString& path)
{
    return read(path, false, false);
}

// Gives null when the file cannot be opened or the user cancels. It does not look for a window
// that already shows the file; openOrActivate does that before coming here.
PageWindow* FileCommands::read(const QString& path, bool reportInvalid, bool withProgress)
{
    const OpenedPage opened = mPages.documents().open(path);
    if (!opened) {
        if (reportInvalid)
            mInteraction.showError(mDialogParent, opened.error);
        return nullptr;
    }
    // The page is in its document; its window is made for it as it stands,
    // and measured in slices, so that a huge page shows its progress and can
    // be cancelled, or, for the pages reopened at start, when their turn comes.
    PageWindow* page = mPages.show(*opened.document);
    // The bad count line is reported over the main window, as the file was opened there.
    if (!opened.warning.isEmpty())
        mInteraction.reportError(mDialogParent, opened.warning);
    // The window may be closed and freed while the progress is showing. The guarded pointer is
    // then null, and page must not be touched.
    const QPointer<PageWindow> guarded(page);
    if (withProgress && !measureWithProgress(*page, mDialogParent, mOpenProgressDelay)) {
        // Cancelled: the page goes as if it had never been opened.
        if (guarded) {
            // The document is closed first, while the page window is still there to give it.
            // Deleting the parent widget, the frame around the page, then deletes the page as its
            // child.
            mPages.documents().closeDocument(page->document());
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
    // Noted for a window brought forward as well as for a file just read, and under the window's
    // caption rather than the path passed in. A failed or cancelled open leaves the list as it
    // was.
    if (page)
        mPages.documents().noteRecentFile(page->caption());
    return page;
}

void FileCommands::openRecentFile(const QString& path)
{
    std::error_code ignored;
    // A file that is gone from the disk but still open in a window is not reported: its window is
    // brought forward. With the error code passed, exists returns false where it would otherwise
    // throw.
    if (!mPages.windowOfFile(path) && !std::filesystem::exists(fileNameBytes(path), ignored)) {
        mInteraction.showError(mDialogParent, QStringLiteral("The file ") + path +
                                                  QStringLiteral(" no longer exists. It is removed from Recent Files."));
        mPages.documents().forgetRecentFile(path);
        return;
    }
    openOrActivate(path);
}

// The number is one more than the count of open pages whose caption begins with "page" in capitals
// or small letters. With page1 and Page7 open the new page is page3; with none it is page1.
void FileCommands::newPage()
{
    int number = 1;
    for (const PageWindow* page : mPages.all())
        if (lowerAscii(page->caption().toStdString()).starts_with("page"))
            ++number;
    PageWindow* page = mPages.NewPage(QStringLiteral("page%1").arg(number));
    // Marks that no file stands behind the page, which revertActivePage goes by.
    page->document().markUntitled();
}

void FileCommands::openPage()
{
    // Several files may be chosen at once; each opens as if chosen alone, the
    // last one in front.
    const QStringList paths =
        mInteraction.openFileNames(mDialogParent, pageFileRequest(QStringLiteral("Open File"), QString()));
    for (const QString& path : paths)
        openOrActivate(path);
}

void FileCommands::saveActivePage()
{
    // The second argument tells Save from Save As: false here and in saveAllPages, true in
    // saveActivePageAs.
    if (PageDocument* document = mPages.documents().currentDocument())
        savePage(*document, false, mInteraction, mPages.windowOf(document));
}

void FileCommands::saveActivePageAs()
{
    if (PageDocument* document = mPages.documents().currentDocument())
        savePage(*document, true, mInteraction, mPages.windowOf(document));
}

void FileCommands::saveAllPages()
{
    const QList<PageWindow*> pages = mPages.all();
    int saved = 0;
    // Saving may ask the user something, and a window can go meanwhile; its guarded pointer is
    // then null and the page is skipped. Only the outcome Saved is counted.
    for (const QPointer<PageWindow>& page : QList<QPointer<PageWindow>>(pages.cbegin(), pages.cend()))
        if (page && savePage(page->document(), false, mInteraction, page) == SaveOutcome::Saved)
            ++saved;
    // The total is the number of pages at the start, so three pages with one save declined are
    // told as 2 of 3. The plain pointers in pages are only counted here, as some may have been
    // freed.
    if (!pages.isEmpty())
        mStatus.showMessage(pagesDone("Saved", saved, static_cast<int>(pages.size())));
}

void FileCommands::revertActivePage()
{
    PageDocument* document = mPages.documents().currentDocument();
    PageWindow* page = mPages.windowOf(document);
    // Reached by the menu only when it holds; a short-cut could come at any time.
    if (!page || document->untitled() || !document->modified())
        return;
    // Reading the file starts the page's history again: the question says so.
    const QString question = QStringLiteral("Revert ") + document->fileName() +
                             QStringLiteral(" to the file as saved? The changes made in this window will be lost, "
                                            "and Undo cannot bring them back.");
    if (mInteraction.confirm(page, question) != Answer::Yes)
        return;
    // The file is read into the same document, so the page keeps its window. An error ends the
    // command before the status bar can say Reverted, while a warning is shown and the page still
    // counts as reverted.
    const FileResult read = document->reload();
    if (!read) {
        mInteraction.showError(page, read.error());
        return;
    }
    if (!read.warning().isEmpty())
        mInteraction.reportError(page, read.warning());
    mStatus.showMessage(QStringLiteral("Reverted to ") + document->fileName());
}

void FileCommands::closeActivePage()
{
    if (PageWindow* page = mPages.windowOf(mPages.documents().currentDocument()))
        PageWindows::close(*page);
}

void FileCommands::closeAllPages()
{
    // A copy of the list, so that windows freed during a save prompt cannot
    // make the walk skip any.
    QList<QPointer<QWidget>> frames;
    // The frame around each page is kept, not the page, since the frame is what gets closed.
    for (PageWindow* page : mPages.all())
        frames << QPointer<QWidget>(page->parentWidget());
    for (const QPointer<QWidget>& frame : frames)
        if (frame)
            frame->close();
}

} // namespace webloom
