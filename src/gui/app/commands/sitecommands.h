#pragma once

#include <QObject>
#include <QString>

#include <string>
#include <utility>
#include <vector>

class QAction;
class QMainWindow;

namespace webloom {

class ActionRegistry;
class CompileCommands;
class FileCommands;
class Interaction;
class PageWindows;
class ProfileFile;
class SiteDock;

// The site's commands: File > "Open Site…" chooses the site's folder,
// Compile > "Check Site" checks all its pages into the Problems dock,
// View > "Site" shows the Site dock (made at its first use), and the dock's
// F2 renames the current page, picture or folder through the core's one
// rename routine, after a question that lists every link it changes; its
// "Undo Rename" takes the last rename back. Open pages whose files the
// rename rewrites or moves are read again from their new files; a page with
// unsaved changes stops the rename before anything changes. The site's
// folder is kept in the profile.
class SiteCommands : public QObject {
    Q_OBJECT

public:
    SiteCommands(PageWindows& pages, FileCommands& files, CompileCommands& compiling, Interaction& interaction,
                 ProfileFile& profile, QMainWindow& host);

    void registerActions(ActionRegistry& actions);

    // Opens the site in folder and shows the dock; a folder that is not
    // there is reported.
    void openSite(const QString& folder);
    // File > Open Site…: asks for the folder, starting at the active page's.
    void chooseSite();
    // The site kept in the profile, unless one was opened already.
    void restore();
    // Renames or moves path (a file or folder of the site) to a name asked
    // for; newPath given, nothing is asked but the question of the changes.
    void rename(const QString& path, const QString& newPath = {});
    void undoRename();
    // Compile > Check Site: every page of the site into the Problems dock.
    void checkSite();

    // The site's folder; empty when none is open.
    QString site() const;
    SiteDock* dock() const { return mDock; }
    // What the session keeps of the site.
    std::vector<std::pair<std::string, std::string>> profileEntries() const;

private:
    SiteDock& makeDock();
    // The open pages a rename of plan's files touches; false (with the
    // message shown) when one has unsaved changes.
    bool openPagesAllow(const std::vector<std::string>& paths);
    void followRename(const std::vector<std::pair<std::string, std::string>>& moved,
                      const std::vector<std::string>& rewritten);

    PageWindows& mPages;
    FileCommands& mFiles;
    CompileCommands& mCompiling;
    bool mProblemsFollowed = false;
    Interaction& mInteraction;
    ProfileFile& mProfile;
    QMainWindow& mHost;
    SiteDock* mDock = nullptr;
    QAction* mShowAction = nullptr;
    QAction* mUndoAction = nullptr;
};

} // namespace webloom
