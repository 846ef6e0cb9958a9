#include "gui/app/documents/pagefilewatch.h"

#include "gui/app/documents/pagedocument.h"
#include "gui/editing/interaction.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>

namespace webloom {

PageFileWatch::PageFileWatch(PageDocument& document) : QObject(&document), mDocument(document)
{
    mRetry.setInterval(RetryMs);
    connect(&mRetry, &QTimer::timeout, this, &PageFileWatch::askIfPending);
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
    const FileStamp now = fileStamp(QFile::encodeName(mPath).toStdString());
    return now.exists && now != mNoted;
}

void PageFileWatch::fileEvent()
{
    watchPath();
    const FileStamp now = fileStamp(QFile::encodeName(mPath).toStdString());
    if (now == mNoted || (mDeclined.exists && now == mDeclined))
        return;
    if (!now.exists) {
        // Nothing to reload; the window now holds the only copy of the page.
        mNoted = now;
        mDocument.history().markModified();
        return;
    }
    mPending = true;
    mRetry.start();
}

bool PageFileWatch::readyToAsk() const
{
    return !mAsking && mMayAsk && mMayAsk() && !QApplication::activeModalWidget() &&
           !QApplication::activePopupWidget() && QGuiApplication::mouseButtons() == Qt::NoButton;
}

void PageFileWatch::askIfPending()
{
    if (!mPending || !readyToAsk())
        return;
    mPending = false;
    mRetry.stop();
    const FileStamp now = fileStamp(QFile::encodeName(mPath).toStdString());
    if (!now.exists || now == mNoted || (mDeclined.exists && now == mDeclined))
        return;

    QString question = QStringLiteral("The file ") + mPath + QStringLiteral(" has been changed on disk. Reload it?");
    if (mDocument.page().modified())
        question += QStringLiteral(" The changes made in this window will be lost.");
    mAsking = true;
    const Answer answer = mDocument.interaction().confirm(mDocument.dialogParent(), question);
    mAsking = false;
    // A file that cannot be read again is reported and the window keeps its
    // version, as with "No".
    if (answer != Answer::Yes || !mDocument.reload())
        mDeclined = now;
}

} // namespace webloom
