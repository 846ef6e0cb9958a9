#include "gui/app/documents/usedfileswatch.h"

#include "core/check/usedfiles.h"
#include "gui/app/documents/pagedocument.h"
#include "gui/display/filenametext.h"

#include <QFileInfo>
#include <QSet>
#include <QStringList>

namespace webloom {

UsedFilesWatch::UsedFilesWatch(PageDocument& document) : QObject(&document), mDocument(document)
{
    mPause.setSingleShot(true);
    mPause.setInterval(PauseMs);
    connect(&mPause, &QTimer::timeout, this, &UsedFilesWatch::filesChangedOnDisk);
    mRewatch.setSingleShot(true);
    mRewatch.setInterval(PauseMs);
    connect(&mRewatch, &QTimer::timeout, this, &UsedFilesWatch::watchNow);
    connect(&mWatcher, &QFileSystemWatcher::fileChanged, &mPause, qOverload<>(&QTimer::start));
    connect(&mWatcher, &QFileSystemWatcher::directoryChanged, &mPause, qOverload<>(&QTimer::start));
    connect(&document, &PageDocument::contentChanged, this, &UsedFilesWatch::pageChanged);
    connect(&document, &PageDocument::fileNameChanged, this, &UsedFilesWatch::pageChanged);
}

void UsedFilesWatch::pageChanged()
{
    // The first list at once, so that a change right after the page is
    // read is seen; later ones once the edits pause.
    if (mWatcher.files().isEmpty() && mWatcher.directories().isEmpty())
        watchNow();
    else
        mRewatch.start();
}

void UsedFilesWatch::watchNow()
{
    mRewatch.stop();
    QSet<QString> files;
    QSet<QString> folders;
    for (const std::string& path : filesUsedByPage(mDocument.page(), mDocument.pageFolder())) {
        const QFileInfo file(fileNameText(path));
        if (file.isFile())
            files.insert(file.absoluteFilePath());
        if (const QFileInfo folder(file.absolutePath()); folder.isDir())
            folders.insert(folder.absoluteFilePath());
    }
    const QStringList watchedFiles = mWatcher.files();
    const QStringList watchedFolders = mWatcher.directories();
    QStringList gone;
    for (const QString& path : watchedFiles)
        if (!files.remove(path))
            gone << path;
    for (const QString& path : watchedFolders)
        if (!folders.remove(path))
            gone << path;
    if (!gone.isEmpty())
        mWatcher.removePaths(gone);
    QStringList added(files.cbegin(), files.cend());
    added << QStringList(folders.cbegin(), folders.cend());
    if (!added.isEmpty())
        mWatcher.addPaths(added);
}

void UsedFilesWatch::filesChangedOnDisk()
{
    // A file deleted and made again is no longer the one watched.
    watchNow();
    emit filesChanged();
}

} // namespace webloom
