/*
 * Turns raw file events into a removal told at once or a change held pending, by comparing the
 * stamp on disk with the one last noted. noteFile sets that baseline and drops what was pending,
 * fileEvent measures against it and starts the repeating timer, and takeChange stops the timer and
 * reads the stamp afresh.
 */
#include "gui/app/documents/pagefilewatch.h"

#include "gui/display/filenametext.h"

#include <QFileInfo>

namespace webloom {

PageFileWatch::PageFileWatch(FileWatchHub& hub, QObject* parent) : QObject(parent), mWatched(hub, this)
{
    mRetry.setInterval(RetryMs);
    connect(&mRetry, &QTimer::timeout, this, [this] {
        if (mPending)
            emit changeWaiting();
    });
    // The folder is watched too: a file replaced by a rename, or made again
    // after it was deleted, is no longer the one the file watch was on.
    connect(&mWatched, &WatchedPaths::pathChanged, this, &PageFileWatch::fileEvent);
}

void PageFileWatch::noteFile(const QString& path, const FileStamp& stamp)
{
    mNoted = stamp;
    mDeclined = {};
    mPending = false;
    mRetry.stop();
    if (path != mPath) {
        mPath = path;
        mWatched.setPaths(mPath.isEmpty() ? QSet<QString>{} : QSet<QString>{mPath, QFileInfo(mPath).absolutePath()});
    }
    watchPath();
}

void PageFileWatch::watchPath()
{
    mWatched.rewatch();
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
    // A declined stamp counts only when its file existed, so an unset one cannot swallow a
    // removal.
    if (now == mNoted || (mDeclined.exists && now == mDeclined))
        return;
    if (!now.exists) {
        // Noting the absence makes later events for it return above, so the removal is told once.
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
