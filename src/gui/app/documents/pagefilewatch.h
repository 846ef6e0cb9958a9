#pragma once

#include "core/files/filestamp.h"
#include "gui/app/documents/filewatchhub.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <optional>

namespace webloom {

// Watches a page's page file for changes made by other programs, and tells
// of them; it asks nothing. The state of the file is noted whenever the
// editor reads or writes it, so its own saves are not taken for changes. A
// change is told as changeWaiting until whoever asks about it takes it
// (takeChange); one the user chose to keep the page's version against
// (keepPageVersion) is not told again, and the next save asks before
// overwriting it. A file deleted while open is told as fileRemoved.
class PageFileWatch : public QObject {
    Q_OBJECT

public:
    PageFileWatch(FileWatchHub& hub, QObject* parent);

    // The page file at path was read or written and is now in state stamp.
    void noteFile(const QString& path, const FileStamp& stamp);
    // The state of the file last read or written, as noted.
    const FileStamp& notedStamp() const { return mNoted; }
    const QString& path() const { return mPath; }
    // Whether the file on disk is no longer the one last read or written
    // (one deleted since is not): a save would overwrite another's work.
    bool changedSinceNoted() const;

    // Takes the change waiting: the state the file is in now, or none when
    // it has come back to a state noted or kept against since it was told.
    // It is not told again.
    std::optional<FileStamp> takeChange();
    // The user keeps the page's version against the file in state stamp.
    void keepPageVersion(const FileStamp& stamp) { mDeclined = stamp; }

signals:
    // A change of the file waits to be asked about: told every RetryMs until
    // it is taken, so that it is asked about at the first right moment.
    void changeWaiting();
    // The file went away.
    void fileRemoved();

private:
    void fileEvent();
    void watchPath();

    // How often a change waiting for the right moment is told again; it also
    // lets a file that another program writes in pieces settle first.
    static constexpr int RetryMs = 200;

    WatchedPaths mWatched; // the file and its folder
    QTimer mRetry;
    QString mPath;
    FileStamp mNoted;
    FileStamp mDeclined; // the state the user chose not to reload
    bool mPending = false;
};

} // namespace webloom
