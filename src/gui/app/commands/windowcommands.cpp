/*
 * Puts four window arrangements into the action registry and carries them out on the QMdiArea that
 * holds the page windows. Qt does the cascading and tiling; the other two walk the windows
 * themselves. The registered handlers hold this object's address, so it has to outlive their last
 * use.
 */
#include "gui/app/commands/windowcommands.h"

#include "gui/app/commands/actionregistry.h"
#include "gui/app/windows/pagewindow.h"
#include "gui/app/windows/pagewindows.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace webloom {

WindowCommands::WindowCommands(PageWindows& pages) : mPages(pages)
{
}

void WindowCommands::registerActions(ActionRegistry& actions)
{
    actions.add({.id = "window.cascade", .text = "&Cascade", .hint = "Arrange the page windows overlapping"},
                [this] { cascadeWindows(); });
    actions.add({.id = "window.tile", .text = "&Tile", .hint = "Arrange the page windows side by side"},
                [this] { tileWindows(); });
    actions.add({.id = "window.arrangeIcons", .text = "&Arrange Icons", .hint = "Line up the minimised page windows"},
                [this] { arrangeIcons(); });
    actions.add({.id = "window.minimizeAll", .text = "&Minimize All", .hint = "Minimise every page window"},
                [this] { minimizeAllWindows(); });
}

void WindowCommands::cascadeWindows()
{
    mPages.frame().cascadeSubWindows();
}

void WindowCommands::tileWindows()
{
    mPages.frame().tileSubWindows();
}

void WindowCommands::arrangeIcons()
{
    // Minimised page windows in a row along the bottom of the frame.
    QMdiArea& frame = mPages.frame();
    int x = 0;
    // Creation order makes an icon's place in the row independent of how the windows are stacked.
    for (QMdiSubWindow* window : frame.subWindowList(QMdiArea::CreationOrder)) {
        if (!window->isMinimized())
            continue;
        const QSize size = window->size();
        if (x > 0 && x + size.width() > frame.viewport()->width())
            x = 0;
        // Sets the window's lower edge on the viewport's bottom: heights 600 and 30 give y = 570.
        window->move(x, frame.viewport()->height() - size.height());
        x += size.width();
    }
}

void WindowCommands::minimizeAllWindows()
{
    const QList<PageWindow*> pages = mPages.all();
    // The page's parent widget is minimized, not the page inside it; a page without a parent is
    // passed over.
    for (auto it = pages.crbegin(); it != pages.crend(); ++it)
        if (QWidget* frame = (*it)->parentWidget())
            frame->showMinimized();
}

} // namespace webloom
