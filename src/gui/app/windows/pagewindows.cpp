/*
 * Puts documents into sub-windows of the MDI frame and finds those windows again through the
 * document manager. No list of windows is kept here: lookups go from a document to windowOf, which
 * walks the frame's sub-windows by way of all(). A new page runs from NewPage into show, which
 * wires up closing and the reload question before the window enters the frame.
 */
#include "gui/app/windows/pagewindows.h"

#include "gui/app/documents/documentmanager.h"
#include "gui/app/documents/pagefilewatch.h"
#include "gui/app/windows/pageview.h"
#include "gui/app/windows/pagewindow.h"
#include "gui/app/windows/reloadquestion.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace webloom {

PageWindows::PageWindows(QMdiArea& frame, DocumentManager& documents, Interaction& interaction, WindowMaker makeWindow)
    : mFrame(frame), mDocuments(documents), mInteraction(interaction), mMakeWindow(std::move(makeWindow))
{
    // documentOf is static, so the callback handed over does not depend on this object.
    mDocuments.followFrame(mFrame, &PageWindows::documentOf);
}

PageDocument* PageWindows::documentOf(QMdiSubWindow* window)
{
    auto* page = window ? qobject_cast<PageWindow*>(window->widget()) : nullptr;
    return page ? &page->document() : nullptr;
}

QList<PageWindow*> PageWindows::all() const
{
    QList<PageWindow*> pages;
    const QList<QMdiSubWindow*> windows = mFrame.subWindowList(QMdiArea::StackingOrder);
    // StackingOrder lists the sub-windows from the back to the front, so walking it backwards puts
    // the front-most first.
    for (auto it = windows.crbegin(); it != windows.crend(); ++it) {
        auto* page = qobject_cast<PageWindow*>((*it)->widget());
        // A window that closed stays in the frame until it is freed.
        if (page && mDocuments.isOpen(page->document()))
            pages << page;
    }
    return pages;
}

PageWindow* PageWindows::active() const
{
    return windowOf(mDocuments.currentDocument());
}

PageWindow* PageWindows::windowOfFile(const QString& path) const
{
    return windowOf(mDocuments.documentOfFile(path));
}

PageWindow* PageWindows::windowOf(const PageDocument* document) const
{
    if (!document)
        return nullptr;
    for (PageWindow* page : all())
        if (&page->document() == document)
            return page;
    return nullptr;
}

PageWindow* PageWindows::NewPage(const QString& caption)
{
    return show(mDocuments.create(caption));
}

PageWindow* PageWindows::show(PageDocument& document)
{
    PageWindow* page = mMakeWindow(document);
    // With the manager as context object, the connection ends when either the page or the manager
    // is destroyed.
    QObject::connect(page, &PageWindow::closed, &mDocuments, [this, &document] { mDocuments.closeDocument(document); });
    // A change of the file is asked about when its window is the one in use;
    // the question goes with the window.
    new ReloadQuestion(document, *page, mInteraction, [this, page] {
        // page->window() is the top-level window, so the active page of a main window in the
        // background does not count as in use.
        return active() == page && page->window()->isActiveWindow() && !page->view().isDragging();
    });
    QMdiSubWindow* frame = mFrame.addSubWindow(page);
    // Closing then frees the frame together with the page and its reload question. The deletion is
    // deferred, which is why all() checks isOpen.
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->show();
    mFrame.setActiveSubWindow(frame);
    page->showTitle();
    // Laid out from the page as it stands, at the width its frame gives it.
    if (document.page().count() > 0)
        page->measureWhenSeen();
    return page;
}

void PageWindows::bringForward(PageWindow& page, bool restoreMinimized)
{
    if (auto* frame = qobject_cast<QMdiSubWindow*>(page.parentWidget())) {
        if (restoreMinimized && frame->isMinimized())
            frame->showNormal();
        mFrame.setActiveSubWindow(frame);
    }
}

void PageWindows::close(PageWindow& page)
{
    // The frame is what carries WA_DeleteOnClose, so it is closed rather than the page inside it.
    // A page without a parent is left alone.
    if (QWidget* frame = page.parentWidget())
        frame->close();
}

} // namespace webloom
