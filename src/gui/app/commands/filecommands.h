#pragma once

#include "gui/app/windows/openprogress.h"

#include <QString>

class QMenu;
class QStatusBar;
class QWidget;

namespace webloom {

class ActionRegistry;
class Interaction;
class PageWindow;
class PageWindows;

// The File menu's commands on page files: new, open (also from Recent
// Files and dropped files), save, save as, save all, close and close all.
// Questions and messages are shown over dialogParent; the outcome of a
// command on every page goes to the status bar.
class FileCommands {
public:
    FileCommands(PageWindows& pages, Interaction& interaction, QStatusBar& status, QWidget* dialogParent);

    // Adds the File menu's actions, Exit apart, each running its command
    // below; Recent Files is a submenu that lists the files when it opens.
    void registerActions(ActionRegistry& actions);

    // Reads a page file into a new page window. An invalid or refused file
    // makes no window; its message is shown only with reportInvalid. A bad
    // count line keeps what was read and reports the conversion error.
    // A page that takes longer than a moment to open shows its progress
    // with Cancel; a cancelled open makes no window and gives null.
    PageWindow* openPageFile(const QString& path, bool reportInvalid);
    // Reads a page file that was open when the program last ended, as
    // openPageFile does without reporting, but measured only when the
    // editor comes to it.
    PageWindow* reopenPageFile(const QString& path);
    // How long an open may take before its progress is shown, in
    // milliseconds (OpenProgressDelay unless set).
    void setOpenProgressDelay(int milliseconds) { mOpenProgressDelay = milliseconds; }
    // Opens a page file as File > Open does, or brings its window to the
    // front when it is already open. The window, or none when the file could
    // not be read.
    PageWindow* openOrActivate(const QString& path);
    // Opens a page file chosen from File > Recent Files; one that no longer
    // exists is reported and taken off the list.
    void openRecentFile(const QString& path);

    void newPage();
    void openPage();
    void saveActivePage();
    void saveActivePageAs();
    void saveAllPages();
    // Reads the active page's file again in place of the page, once the
    // user has agreed to lose its changes; for a page that has a file and
    // is modified (a recovered page, one changed since it was read).
    void revertActivePage();
    void closeActivePage();
    void closeAllPages();

private:
    PageWindow* read(const QString& path, bool reportInvalid, bool withProgress);
    // The recent page files, most recent first, numbered for the keyboard.
    void listRecentFiles();

    PageWindows& mPages;
    Interaction& mInteraction;
    QStatusBar& mStatus;
    QWidget* mDialogParent;
    int mOpenProgressDelay = OpenProgressDelay;
    QMenu* mRecentMenu = nullptr;
};

} // namespace webloom
