/*
 * Shares one QFileSystemWatcher among many listeners by keeping, for each path, the list of those
 * that asked for it. WatchedPaths turns a new set of paths into add and remove calls for the
 * differences alone, and events come back through pathEvent.
 */
#include "gui/app/documents/filewatchhub.h"

#include <QFileInfo>

namespace webloom {

FileWatchHub::FileWatchHub(QObject* parent) : QObject(parent)
{
    connect(&mWatcher, &QFileSystemWatcher::fileChanged, this, &FileWatchHub::pathEvent);
    connect(&mWatcher, &QFileSystemWatcher::directoryChanged, this, &FileWatchHub::pathEvent);
}

void FileWatchHub::add(WatchedPaths& listener, const QString& path)
{
    QList<WatchedPaths*>& listeners = mListeners[path];
    listeners.append(&listener);
    // Only the first listener starts the system's watch. A path with nothing at it stays listed,
    // so that a later rewatch can pick it up.
    if (listeners.size() == 1)
        rewatch(path);
}

void FileWatchHub::remove(WatchedPaths& listener, const QString& path)
{
    const auto found = mListeners.find(path);
    if (found == mListeners.end())
        return;
    found->removeOne(&listener);
    if (!found->isEmpty())
        return;
    mListeners.erase(found);
    // The system may have dropped a deleted file already, while its listener was still listed.
    if (mWatcher.files().contains(path) || mWatcher.directories().contains(path))
        mWatcher.removePath(path);
}

void FileWatchHub::rewatch(const QString& path)
{
    // A path already watched is left as it is by addPath.
    if (mListeners.contains(path) && QFileInfo::exists(path))
        mWatcher.addPath(path);
}

void FileWatchHub::pathEvent(const QString& path)
{
    // Copied: a listener told may change what it watches.
    const QList<WatchedPaths*> listeners = mListeners.value(path);
    // Looked up again before each signal, since an earlier listener's slot may have removed or
    // destroyed this one, leaving its pointer in the copy dangling.
    for (WatchedPaths* listener : listeners)
        if (mListeners.value(path).contains(listener))
            emit listener->pathChanged(path);
}

WatchedPaths::WatchedPaths(FileWatchHub& hub, QObject* parent) : QObject(parent), mHub(&hub)
{
}

WatchedPaths::~WatchedPaths()
{
    setPaths({});
}

void WatchedPaths::setPaths(const QSet<QString>& paths)
{
    if (!mHub) {
        mPaths = paths;
        return;
    }
    for (const QString& path : mPaths)
        if (!paths.contains(path))
            mHub->remove(*this, path);
    for (const QString& path : paths)
        if (!mPaths.contains(path))
            mHub->add(*this, path);
    mPaths = paths;
}

void WatchedPaths::rewatch()
{
    if (mHub)
        for (const QString& path : mPaths)
            mHub->rewatch(path);
}

} // namespace webloom
