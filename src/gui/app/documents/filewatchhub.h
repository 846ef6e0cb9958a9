#pragma once

#include <QFileSystemWatcher>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

namespace webloom {

class WatchedPaths;

// The one file system watcher of the whole editor: every open page's watches
// share it, so that fifty pages hold one watch of the system rather than a
// hundred, and closing a page frees no more than the paths only it watched.
// A path watched by several stays watched until the last lets go, and a
// change is told only to those that watch its path.
class FileWatchHub : public QObject {
    Q_OBJECT

public:
    explicit FileWatchHub(QObject* parent = nullptr);

    // How many distinct paths are watched, for whoever checks the sharing.
    int watchedCount() const { return static_cast<int>(mListeners.size()); }

private:
    friend class WatchedPaths;

    void add(WatchedPaths& listener, const QString& path);
    void remove(WatchedPaths& listener, const QString& path);
    // A path the system stopped watching (its file was deleted or replaced)
    // is watched again once there is something at it.
    void rewatch(const QString& path);
    void pathEvent(const QString& path);

    QFileSystemWatcher mWatcher;
    QHash<QString, QList<WatchedPaths*>> mListeners;
};

// One listener's set of watched paths (a file's or a folder's) on the
// editor's shared watcher; told of changes to its own paths only. Lets go
// of them all when it goes, even after the hub.
class WatchedPaths : public QObject {
    Q_OBJECT

public:
    WatchedPaths(FileWatchHub& hub, QObject* parent);
    ~WatchedPaths() override;

    // Watches exactly paths from now on.
    void setPaths(const QSet<QString>& paths);
    const QSet<QString>& paths() const { return mPaths; }
    // Watches again those of its paths the system has stopped watching.
    void rewatch();

signals:
    void pathChanged(const QString& path);

private:
    QPointer<FileWatchHub> mHub;
    QSet<QString> mPaths;
};

} // namespace webloom
