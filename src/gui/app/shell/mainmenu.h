#pragma once

#include "gui/app/commands/commandstates.h"

#include <QList>
#include <QObject>

#include <vector>

class QAction;
class QMenu;
class QMdiArea;
class QMenuBar;

namespace webloom {

class ProfileFile;

// The main window's menu bar: its items, with their captions and keys; the
// main window connects each item to its command. While a menu that shows command states is
// open, its items are enabled as the command states say, following them as
// they change; when it closes they are all enabled again, so that the
// short-cuts and the tool bar buttons (which share the items) always reach
// the commands, which check the same states themselves.
class MainMenu : public QObject {
    Q_OBJECT

public:
    // Recent Files lists the profile's; html5Checked is the HTML5 switch's first check.
    MainMenu(QObject& owner, QMenuBar& bar, ProfileFile& profile, bool html5Checked);

    QMenu* fileMenu = nullptr;
    QAction* fileNew = nullptr;
    QAction* fileOpen = nullptr;
    QMenu* fileRecent = nullptr;
    QAction* fileSave = nullptr;
    QAction* fileSaveAs = nullptr;
    QAction* fileSaveAll = nullptr;
    QAction* fileClose = nullptr;
    QAction* fileCloseAll = nullptr;
    QAction* fileExit = nullptr;

    QMenu* editMenu = nullptr;
    // Enabled as the active page's history allows, whether the menu is open
    // or not.
    QAction* editUndo = nullptr;
    QAction* editRedo = nullptr;
    QAction* editUndelete = nullptr;
    QAction* editCut = nullptr;
    QAction* editCopy = nullptr;
    QAction* editPaste = nullptr;
    QAction* editDelete = nullptr;
    QAction* editProperties = nullptr;

    QMenu* viewMenu = nullptr;
    QAction* Non1 = nullptr;
    QAction* viewBrowserPreview = nullptr;

    QMenu* compileMenu = nullptr;
    QAction* compileFile = nullptr;
    QAction* compileAll = nullptr;
    QAction* compileCheckPage = nullptr;
    QAction* compileCheckAll = nullptr;
    QAction* Version1 = nullptr;

    QMenu* optionsMenu = nullptr;
    QAction* pageTitle = nullptr;
    QAction* pageBackground = nullptr;
    QAction* html5Output = nullptr;
    QAction* pageLanguage = nullptr;

    QMenu* windowMenu = nullptr;
    QAction* windowCascade = nullptr;
    QAction* windowTile = nullptr;
    QAction* windowArrangeIcons = nullptr;
    QAction* windowMinimizeAll = nullptr;

    QMenu* helpMenu = nullptr;
    QAction* helpContents = nullptr;
    QAction* helpAbout = nullptr;

    // The command whose key is Ctrl with key, whatever other modifiers are
    // held, unless a command has Ctrl+Shift with key and Shift is held (Redo's
    // Ctrl+Shift+Z beside Undo's Ctrl+Z); null when no command has that key.
    QAction* commandOfControlKey(int key, Qt::KeyboardModifiers modifiers = {}) const;

    // The states the menus show while open.
    void showStatesOf(CommandStates& states);
    // The frame whose page windows the Window menu lists.
    void listWindowsOf(QMdiArea& frame) { mFrame = &frame; }

public slots:
    // The menu opens: its items show the command states.
    void fileMenuShow();
    // The recent page files, most recent first, numbered for the keyboard.
    void recentMenuShow();
    void editMenuShow();
    void compileMenuShow();
    void optionsMenuShow();
    // The window list under the fixed items: one checkable item per page
    // window, the active one ticked.
    void windowMenuShow();
    // A menu closed: every item of the menus that show states is enabled.
    void enableAll();

signals:
    // A page file was chosen from File > Recent Files.
    void recentFileChosen(const QString& path);

private:
    struct StatedItem {
        QMenu* menu;
        QAction* item;
        Command command;
    };
    void showStates(QMenu* menu);
    void stateChanged(Command command, bool holds);

    ProfileFile& mProfile;
    QMdiArea* mFrame = nullptr;
    QList<QAction*> mWindowItems;
    CommandStates* mStates = nullptr;
    std::vector<StatedItem> mStatedItems;
    QList<QMenu*> mOpenMenus; // the menus showing states now
};

} // namespace webloom
