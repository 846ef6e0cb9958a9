#pragma once

#include <QObject>

class QAction;
class QMenu;
class QMenuBar;

namespace webloom {

class MainWindow;

// The main window's menu bar. Each menu marked for enabling computes its
// items' enabled state when it opens and enables them all again when it
// closes, so that the short-cuts always reach the commands, which check
// their own conditions.
class MainMenu : public QObject {
    Q_OBJECT

public:
    MainMenu(MainWindow& form, QMenuBar& bar);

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

public slots:
    void fileMenuShow();
    // The recent page files, most recent first, numbered for the keyboard.
    void recentMenuShow();
    void editMenuShow();
    void compileMenuShow();
    void optionsMenuShow();
    // The window list under the fixed items: one checkable item per page
    // window, the active one ticked.
    void windowMenuShow();
    void enableAll();

signals:
    // A page file was chosen from File > Recent Files.
    void recentFileChosen(const QString& path);

private:
    MainWindow& mForm;
    QList<QAction*> mWindowItems;
};

} // namespace webloom
