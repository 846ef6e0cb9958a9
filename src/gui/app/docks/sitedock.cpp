/*
 * Keeps a tree of the site's files in step with the disk. setSite fixes the root and calls
 * refresh, which lists the folder, reads pages with a new stamp into mIndex, refills the tree and
 * renews the watches; the watcher's signals lead back to refresh through mDebounce. Each row
 * carries its path under PathRole in column Name, and opening, renaming and finding a row all work
 * from that path, not from the text shown.
 */
#include "gui/app/docks/sitedock.h"

#include "core/files/pagefilereader.h"
#include "core/html/htmlpaths.h"
#include "core/site/siteentry.h"
#include "core/site/siterename.h"

#include <QKeyEvent>
#include <QHeaderView>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <climits>
#include <cstdlib>
#include <set>

namespace webloom {

namespace {

constexpr int PathRole = Qt::UserRole;

QString text(const std::string& bytes) { return QString::fromStdString(bytes); }

// Whether the HTML file beside the page is missing, older than it, or not.
QString htmlState(const std::string& pagePath, const FileStamp& page)
{
    const FileStamp html = fileStamp(htmlFilePath(pagePath));
    // Only an HTML file strictly older than the page is stale; equal times count as up to date.
    if (!html.exists)
        return QStringLiteral("missing");
    return html.modifiedNs < page.modifiedNs ? QStringLiteral("stale") : QStringLiteral("up to date");
}

} // namespace

SiteDock::SiteDock(QWidget* parent) : QDockWidget(QStringLiteral("Site"), parent)
{
    setObjectName(QStringLiteral("siteDock"));
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    mTools = new QToolBar(body);
    mTools->setObjectName(QStringLiteral("siteTools"));
    mTools->setAccessibleName(QStringLiteral("Site commands"));
    layout->addWidget(mTools);
    mTree = new QTreeWidget(body);
    mTree->setObjectName(QStringLiteral("siteTree"));
    mTree->setAccessibleName(QStringLiteral("Site files"));
    mTree->setColumnCount(ColumnCount);
    mTree->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Title"), QStringLiteral("Objects"),
                            QStringLiteral("HTML"), QStringLiteral("Broken links"), QStringLiteral("Linked from")});
    mTree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mTree->setUniformRowHeights(true);
    mTree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    layout->addWidget(mTree);
    setWidget(body);

    // The path is read from column Name, whichever cell of the row was activated.
    connect(mTree, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        const QString path = item ? item->data(Name, PathRole).toString() : QString();
        if (isPageFileName(path.toStdString()))
            emit openRequested(path);
    });
    mTree->installEventFilter(this);

    mDebounce.setSingleShot(true);
    mDebounce.setInterval(DebounceMs);
    // Each change starts the wait anew, so a burst costs one refresh: with changes at 0, 60 and
    // 120 ms and a wait of 100 ms, it runs at 220 ms.
    connect(&mDebounce, &QTimer::timeout, this, &SiteDock::refresh);
    connect(&mWatcher, &QFileSystemWatcher::directoryChanged, this, [this] { mDebounce.start(); });
    connect(&mWatcher, &QFileSystemWatcher::fileChanged, this, [this] { mDebounce.start(); });
}

void SiteDock::setSite(const QString& folder)
{
    char real[PATH_MAX];
    const std::string given = folder.toStdString();
    // When the path cannot be resolved it is kept as given. The "/" added below matters to
    // folderItem, which compares folders with mRoot as text.
    mRoot = ::realpath(given.c_str(), real) ? std::string(real) : given;
    if (!mRoot.ends_with('/'))
        mRoot += '/';
    mIndex = SiteIndex(mRoot);
    // The new index is empty, so no stamp may stay: a page with a matching stamp would be skipped
    // by refresh and never reach the index.
    mStamps.clear();
    refresh();
}

void SiteDock::refresh()
{
    if (mRoot.empty())
        return;
    mListing = listSite(mRoot);
    std::set<std::string> present(mListing.pages.begin(), mListing.pages.end());
    // A page gone from the listing leaves the index and the stamps together. erase gives the next
    // position, so the loop steps on by itself only for pages that stay.
    for (auto known = mStamps.begin(); known != mStamps.end();) {
        if (present.contains(known->first)) {
            ++known;
            continue;
        }
        mIndex.removePage(known->first);
        known = mStamps.erase(known);
    }
    PageFileReadResult read;
    for (const std::string& page : mListing.pages) {
        const FileStamp stamp = fileStamp(page);
        const auto known = mStamps.find(page);
        if (known != mStamps.end() && known->second == stamp)
            continue;
        // The stamp is taken before the read, so a write during the read shows as a change next
        // time. It is kept for a refused page too, which is then not read again until its file
        // changes.
        mStamps[page] = stamp;
        readPageFile(page, read);
        ++mPagesRead;
        if (isRefused(read.status))
            mIndex.removePage(page);
        else
            mIndex.setPage(sitePageOf(page, read.page));
    }
    fill();
    watchFolders();
    emit refreshed();
}

void SiteDock::watchFolders()
{
    // The watcher drops a file that is removed or replaced, so the whole set is renewed after each
    // refresh instead of being patched.
    const QStringList watched = mWatcher.directories() + mWatcher.files();
    if (!watched.isEmpty())
        mWatcher.removePaths(watched);
    QStringList paths{text(mRoot)};
    for (const std::string& folder : mListing.folders)
        paths << text(folder);
    // Watching a folder tells of files that come and go; a page rewritten in place is noticed
    // through its own watch.
    for (const std::string& page : mListing.pages)
        paths << text(page);
    mWatcher.addPaths(paths);
}

QTreeWidgetItem* SiteDock::folderItem(const std::string& folder, std::map<std::string, QTreeWidgetItem*>& folders)
{
    // The recursion ends here or at a folder already made, so folder must lie below mRoot and end
    // in "/".
    if (folder == mRoot)
        return mTree->invisibleRootItem();
    if (const auto known = folders.find(folder); known != folders.end())
        return known->second;
    // For "/s/a/b/" bare is "/s/a/b", parent is "/s/a/" and the row reads "b/". The row's path is
    // bare, without the final "/", while the keys of folders keep it.
    const std::string bare = folder.substr(0, folder.size() - 1);
    const std::string parent = bare.substr(0, bare.rfind('/') + 1);
    auto* item = new QTreeWidgetItem(folderItem(parent, folders));
    item->setText(Name, text(bare.substr(bare.rfind('/') + 1)) + QLatin1Char('/'));
    item->setData(Name, PathRole, text(bare));
    item->setExpanded(true);
    folders.emplace(folder, item);
    return item;
}

void SiteDock::describePage(QTreeWidgetItem& item, const SitePage& page, const std::string& entry)
{
    item.setText(Title, text(page.title));
    item.setText(Objects, QString::number(page.objectCount));
    item.setText(Html, htmlState(page.path, mStamps[page.path]));
    int broken = 0;
    for (const SiteLink& link : page.links) {
        if (link.target.empty() || link.place == LinkPlace::PictureServer || link.place == LinkPlace::BackgroundServer)
            continue;
        // A link to the HTML file of an indexed page is whole even before that HTML is written;
        // any other target must exist on disk.
        const std::string linkedPage = pageFileOfHtml(link.target);
        if (!(linkedPage.size() && mIndex.page(linkedPage)) && !fileStamp(link.target).exists)
            ++broken;
    }
    item.setText(BrokenLinks, broken ? QString::number(broken) : QString());
    const std::size_t linking = mIndex.pagesLinkingTo(page.path).size();
    // The entry page needs no link to it, so with none its cell stays empty.
    if (linking == 0 && page.path != entry)
        item.setText(LinkedFrom, QStringLiteral("unreachable"));
    else
        item.setText(LinkedFrom, linking ? QString::number(linking) : QString());
}

void SiteDock::fill()
{
    // Taken before clear() deletes the rows, and looked up again by path at the end; if that file
    // is gone, no row is restored.
    const QString current = currentPath();
    mTree->clear();
    std::map<std::string, QTreeWidgetItem*> folders;
    // Folders come first, so that empty ones get a row too and subfolders stand above the files
    // beside them.
    for (const std::string& folder : mListing.folders)
        folderItem(folder, folders);
    const std::string entry = entryPage(mRoot);
    const auto addFile = [&](const std::string& path) {
        const std::string folder = path.substr(0, path.rfind('/') + 1);
        auto* item = new QTreeWidgetItem(folderItem(folder, folders));
        item->setText(Name, text(path.substr(path.rfind('/') + 1)));
        item->setData(Name, PathRole, text(path));
        // A page that was refused is not in the index, so its row shows the name alone.
        if (const SitePage* page = mIndex.page(path))
            describePage(*item, *page, entry);
    };
    for (const std::string& page : mListing.pages)
        addFile(page);
    for (const std::string& other : mListing.others)
        addFile(other);
    if (QTreeWidgetItem* item = itemOf(current))
        mTree->setCurrentItem(item);
}

bool SiteDock::eventFilter(QObject* watched, QEvent* event)
{
    // F2 renames, as in a file manager; the tree edits no item text itself.
    if (watched == mTree && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F2 && static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
        if (const QString path = currentPath(); !path.isEmpty())
            emit renameRequested(path);
        // F2 is consumed even when no row is current.
        return true;
    }
    return QDockWidget::eventFilter(watched, event);
}

QString SiteDock::currentPath() const
{
    const QTreeWidgetItem* item = mTree->currentItem();
    return item ? item->data(Name, PathRole).toString() : QString();
}

QTreeWidgetItem* SiteDock::itemOf(const QString& path) const
{
    if (path.isEmpty())
        return nullptr;
    // Paths are compared as exact text, so a folder is found only without its final "/".
    for (QTreeWidgetItemIterator it(mTree); *it; ++it)
        if ((*it)->data(Name, PathRole).toString() == path)
            return *it;
    return nullptr;
}

} // namespace webloom
