#include "gui/app/documents/usedfileswatch.h"

#include "core/check/usedfiles.h"
#include "gui/app/documents/pagedocument.h"
#include "gui/display/filenametext.h"

#include <QFileInfo>
#include <QSet>
#include <QStringList>

namespace webloom {

UsedFilesWatch::UsedFilesWatch(PageDocument& document, FileWatchHub& hub)
    : QObject(&document), mDocument(document), mWatched(hub, this)
{
    mPause.setSingleShot(true);
    mPause.setInterval(PauseMs);
    connect(&mPause, &QTimer::timeout, this, &UsedFilesWatch::filesChangedOnDisk);
    mRewatch.setSingleShot(true);
    mRewatch.setInterval(PauseMs);
    connect(&mRewatch, &QTimer::timeout, this, &UsedFilesWatch::watchNow);
    connect(&mWatched, &WatchedPaths::pathChanged, &mPause, qOverload<>(&QTimer::start));
    connect(&document, &PageDocument::contentChanged, this, &UsedFilesWatch::pageChanged);
    connect(&document, &PageDocument::fileNameChanged, this, &UsedFilesWatch::pageChanged);
}

void UsedFilesWatch::pageChanged()
{
    // The first list at once, so that a change right after the page is
    // read is seen; later ones once the edits pause.
    if (mWatched.paths().isEmpty())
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
    mWatched.setPaths(files.unite(folders));
    mWatched.rewatch();
}

void UsedFilesWatch::filesChangedOnDisk()
{
    // A file deleted and made again is no longer the one watched.
    watchNow();
    emit filesChanged();
}

} // namespace webloom
