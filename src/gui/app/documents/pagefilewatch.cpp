#include "gui/app/documents/pagefilewatch.h"

#include "gui/display/filenametext.h"

#include <QFileInfo>

namespace webloom {

PageFileWatch::PageFileWatch(QObject* parent) : QObject(parent)
{
    mRetry.setInterval(RetryMs);
    connect(&mRetry, &QTimer::timeout, this, [this] {
        if (mPending)
            emit changeWaiting();
    });
    connect(&mWatcher, &QFileSystemWatcher::fileChanged, this, &PageFileWatch::fileEvent);
    // The folder too: a file replaced by a rename, or made again after it
    // was deleted, is no longer the one the file watch was on.
    connect(&mWatcher, &QFileSystemWatcher::directoryChanged, this, &PageFileWatch::fileEvent);
}

void PageFileWatch::noteFile(const QString& path, const FileStamp& stamp)
{
    mNoted = stamp;
    mDeclined = {};
    mPending = false;
    mRetry.stop();
    if (path != mPath) {
        if (!mWatcher.files().isEmpty())
            mWatcher.removePaths(mWatcher.files());
        if (!mWatcher.directories().isEmpty())
            mWatcher.removePaths(mWatcher.directories());
        mPath = path;
    }
    watchPath();
}

void PageFileWatch::watchPath()
{
    if (mPath.isEmpty())
        return;
    if (!mWatcher.files().contains(mPath) && QFileInfo::exists(mPath))
        mWatcher.addPath(mPath);
    const QString folder = QFileInfo(mPath).absolutePath();
    if (!mWatcher.directories().contains(folder))
        mWatcher.addPath(folder);
}

bool PageFileWatch::changedSinceNoted() const
{
    if (mPath.isEmpty())
        return false;
    const FileStamp now = fileStamp(fileNameBytes(mPath));
    return now.exists && now != mNoted;
}

void PageFileWatch::fileEvent()
{
    watchPath();
    const FileStamp now = fileStamp(fileNameBytes(mPath));
    if (now == mNoted || (mDeclined.exists && now == mDeclined))
        return;
    if (!now.exists) {
        mNoted = now;
        emit fileRemoved();
        return;
    }
    mPending = true;
    mRetry.start();
}

std::optional<FileStamp> PageFileWatch::takeChange()
{
    mPending = false;
    mRetry.stop();
    const FileStamp now = fileStamp(fileNameBytes(mPath));
    if (!now.exists || now == mNoted || (mDeclined.exists && now == mDeclined))
        return std::nullopt;
    return now;
}

} // namespace webloom
