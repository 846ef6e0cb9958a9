#pragma once

#include "gui/app/commands/commandstates.h"

#include <QList>
#include <QObject>
#include <QString>

#include <vector>

class QAction;
class QMenu;
class QMdiArea;
class QMenuBar;

namespace webloom {

class ActionRegistry;

// The main window's menu bar, built from lists of action ids: each item is
// the action its command added to the registry. While a menu is open, its
// items that have a command state are enabled as the states say, following
// them as they change; when it closes they are all enabled again, so that
// the short-cuts and the tool bar buttons (which share the items) always
// reach the commands, which check the same states themselves.
class MainMenu : public QObject {
    Q_OBJECT

public:
    // An id in the lists that no command added is refused with
    // std::out_of_range (ActionRegistry::action).
    MainMenu(QObject& owner, QMenuBar& bar, const ActionRegistry& actions);

    // The menu of id: "file", "edit", "view", "compile", "options", "window"
    // or "help"; any other id is refused with std::out_of_range.
    QMenu& menu(const QString& id) const;

    // The states the menus show while open.
    void showStatesOf(CommandStates& states);
    // The frame whose page windows the Window menu lists.
    void listWindowsOf(QMdiArea& frame) { mFrame = &frame; }

private:
    struct StatedItem {
        QMenu* menu;
        QAction* item;
        Command command;
    };
    // The menu opens: its items show the command states.
    void showStates(QMenu* menu);
    void stateChanged(Command command, bool holds);
    // A menu closed: every item that shows a state is enabled.
    void enableAll();
    // The window list under the fixed items: one checkable item per page
    // window, the active one ticked.
    void listWindows();

    std::vector<std::pair<QString, QMenu*>> mMenus;
    QMdiArea* mFrame = nullptr;
    QList<QAction*> mWindowItems;
    CommandStates* mStates = nullptr;
    std::vector<StatedItem> mStatedItems;
    QList<QMenu*> mOpenMenus; // the menus showing states now
};

} // namespace webloom
