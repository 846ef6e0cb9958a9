#pragma once

#include "core/files/filestamp.h"
#include "core/site/siteindex.h"
#include "core/site/sitewalk.h"

#include <QDockWidget>
#include <QFileSystemWatcher>
#include <QTimer>

#include <map>
#include <string>

class QTreeWidget;
class QTreeWidgetItem;
class QToolBar;

namespace webloom {

// The "Site" dock: the files of the site's folder as a tree of folders,
// each page with its title, its object count, whether its HTML file is
// missing, stale (older than the page file) or up to date, its broken links
// and how many other pages link to it; a page nothing links to (the entry
// page apart) is marked "unreachable". Enter or a double-click on a page
// asks for it to be opened; F2 asks to rename the current file or folder.
// The tree follows the file system: a change in a folder of the site reads
// again only the pages whose files changed.
class SiteDock : public QDockWidget {
    Q_OBJECT

public:
    enum Column { Name, Title, Objects, Html, BrokenLinks, LinkedFrom, ColumnCount };
    static constexpr int DebounceMs = 100;

    explicit SiteDock(QWidget* parent = nullptr);

    // Reads the site in folder (made absolute, links resolved) and shows it.
    void setSite(const QString& folder);
    // The site's folder, ending in "/"; empty before setSite.
    QString site() const { return QString::fromStdString(mRoot); }
    // Reads again the pages whose files changed, and what came or went.
    void refresh();

    QTreeWidget& tree() { return *mTree; }
    QToolBar& tools() { return *mTools; }
    const SiteIndex& index() const { return mIndex; }
    // The file or folder of the current row; empty when none.
    QString currentPath() const;
    // The row of a file or folder of the site; nullptr when none.
    QTreeWidgetItem* itemOf(const QString& path) const;
    // How often a page file was read, for the tests that a change reads no
    // unchanged page again.
    int pagesRead() const { return mPagesRead; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void openRequested(const QString& pagePath);
    void renameRequested(const QString& path);
    // The tree shows the site as it is now.
    void refreshed();

private:
    void fill();
    QTreeWidgetItem* folderItem(const std::string& folder, std::map<std::string, QTreeWidgetItem*>& folders);
    void describePage(QTreeWidgetItem& item, const SitePage& page, const std::string& entry);
    void watchFolders();

    QTreeWidget* mTree = nullptr;
    QToolBar* mTools = nullptr;
    std::string mRoot;
    SiteListing mListing;
    SiteIndex mIndex{""};
    std::map<std::string, FileStamp> mStamps; // of each page read
    QFileSystemWatcher mWatcher;
    QTimer mDebounce;
    int mPagesRead = 0;
};

} // namespace webloom
