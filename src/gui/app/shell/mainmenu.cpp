/*
 * Builds the menu bar from a fixed table of action ids and keeps its items in step with the
 * editor's state. Items whose action has a Command are enabled or disabled only while their menu
 * is open: opening asks CommandStates for the current values, stateChanged then follows changes,
 * and closing enables them all again. A disabled QAction would not answer its shortcut either, so
 * no such state is left behind. The window menu also gets a fresh list of the open windows each
 * time it is shown.
 */
#include "gui/app/shell/mainmenu.h"

#include "gui/app/commands/actionregistry.h"
#include "gui/app/windows/pagewindow.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include <stdexcept>

namespace webloom {

namespace {

struct MenuLayout {
    // The key that MainMenu::menu looks up; the user sees only the title.
    const char* id;
    const char* title;
    // Action ids in their order; "-" is a separator.
    std::vector<const char*> items;
};

// The order here is the order on screen. Each id except "-" is looked up in the ActionRegistry by
// the constructor, so a new item needs an action there.
std::vector<MenuLayout> menuLayout()
{
    return {
        {"file",
         "&File",
         {"file.new", "file.open", "file.recent", "-", "file.openSite", "site.undoRename", "-", "file.save", "file.saveAs", "file.saveAll", "file.revert", "-", "file.publish", "-", "file.close",
          "file.closeAll", "-", "file.exit"}},
        {"edit",
         "&Edit",
         {"edit.undo", "edit.redo", "edit.undelete", "-", "edit.cut", "edit.copy", "edit.paste", "edit.delete", "-",
          "edit.properties", "-", "edit.find", "edit.findNext", "edit.findPrevious", "edit.replace"}},
        {"view", "&View", {"view.nonVisual", "view.browserPreview", "view.site"}},
        {"compile",
         "&Compile",
         {"compile.file", "compile.all", "-", "compile.checkPage", "compile.checkAll", "compile.checkSite", "-", "compile.version"}},
        {"options",
         "&Options",
         {"options.pageTitle", "options.pageDescription", "options.pageBackground", "-", "options.html5Output",
          "options.pageLanguage"}},
        {"window", "&Window", {"window.cascade", "window.tile", "window.arrangeIcons", "window.minimizeAll"}},
        {"help", "&Help", {"help.contents", "help.about"}},
    };
}

} // namespace

MainMenu::MainMenu(QObject& owner, QMenuBar& bar, const ActionRegistry& actions) : QObject(&owner)
{
    for (const MenuLayout& layout : menuLayout()) {
        QMenu* menu = bar.addMenu(QString::fromLatin1(layout.title));
        mMenus.emplace_back(QString::fromLatin1(layout.id), menu);
        bool showsStates = false;
        for (const char* item : layout.items) {
            const QString id = QString::fromLatin1(item);
            if (id == QLatin1String("-")) {
                menu->addSeparator();
                continue;
            }
            QAction& action = actions.action(id);
            menu->addAction(&action);
            // Only items with a Command are recorded; the others are never enabled or disabled
            // here.
            if (const std::optional<Command> command = actions.state(id)) {
                mStatedItems.push_back({menu, &action, *command});
                showsStates = true;
            }
        }
        if (showsStates) {
            connect(menu, &QMenu::aboutToShow, this, [this, menu] { showStates(menu); });
            connect(menu, &QMenu::aboutToHide, this, &MainMenu::enableAll);
        }
    }
    // The lookup throws if the table has no "window" menu, so that id must stay.
    QMenu* windows = &menu(QStringLiteral("window"));
    connect(windows, &QMenu::aboutToShow, this, &MainMenu::listWindows);
}

QMenu& MainMenu::menu(const QString& id) const
{
    for (const auto& [menuId, menu] : mMenus)
        if (menuId == id)
            return *menu;
    throw std::out_of_range("The menu bar has no menu \"" + id.toStdString() + "\"");
}

void MainMenu::showStatesOf(CommandStates& states)
{
    // Until this is called, showStates does nothing and opening a menu disables no item.
    mStates = &states;
    connect(&states, &CommandStates::stateChanged, this, &MainMenu::stateChanged);
}

void MainMenu::showStates(QMenu* menu)
{
    if (!mStates)
        return;
    // stateChanged touches only items of menus in this list, so the menu is entered before its
    // items are set, and just once.
    if (!mOpenMenus.contains(menu))
        mOpenMenus << menu;
    for (const StatedItem& stated : mStatedItems)
        if (stated.menu == menu)
            stated.item->setEnabled(mStates->holds(stated.command));
}

void MainMenu::stateChanged(Command command, bool holds)
{
    // One command may stand behind several items, so the search does not stop at the first. Items
    // of closed menus are passed over and stay enabled.
    for (const StatedItem& stated : mStatedItems)
        if (stated.command == command && mOpenMenus.contains(stated.menu))
            stated.item->setEnabled(holds);
}

void MainMenu::listWindows()
{
    QMenu& windowMenu = menu(QStringLiteral("window"));
    // The separator is in this list too, so nothing of the previous listing remains. removeAction
    // only detaches an item; deleteLater then frees it from the event loop.
    for (QAction* item : mWindowItems) {
        windowMenu.removeAction(item);
        item->deleteLater();
    }
    mWindowItems.clear();
    if (!mFrame)
        return;
    // Creation order keeps a window's number from changing when another one is activated.
    const QList<QMdiSubWindow*> windows = mFrame->subWindowList(QMdiArea::CreationOrder);
    if (windows.isEmpty())
        return;
    mWindowItems << windowMenu.addSeparator();
    QMdiSubWindow* active = mFrame->currentSubWindow();
    int number = 1;
    for (QMdiSubWindow* window : windows) {
        auto* page = qobject_cast<PageWindow*>(window->widget());
        QString caption = page ? page->markedCaption() : window->windowTitle();
        // A single "&" would be read as a mnemonic mark; doubled, it is shown as one.
        caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // Only 1 to 9 get a digit as mnemonic: the third window, captioned "a&b", becomes "&3
        // a&&b", while a tenth shows its caption alone. The number goes in first, so a "%1" within
        // a caption is not replaced.
        QAction* item = windowMenu.addAction(number < 10 ? QStringLiteral("&%1 %2").arg(number).arg(caption) : caption);
        item->setCheckable(true);
        item->setChecked(window == active);
        QMdiArea* area = mFrame;
        // The window may be gone by the time its item is chosen; the QPointer is null then and the
        // click does nothing.
        QPointer<QMdiSubWindow> target(window);
        connect(item, &QAction::triggered, area, [area, target] {
            if (target)
                area->setActiveSubWindow(target);
        });
        mWindowItems << item;
        ++number;
    }
}

void MainMenu::enableAll()
{
    // Emptied first, so that later state changes leave the items enabled until a menu opens again.
    mOpenMenus.clear();
    for (const StatedItem& stated : mStatedItems)
        stated.item->setEnabled(true);
}

} // namespace webloom
