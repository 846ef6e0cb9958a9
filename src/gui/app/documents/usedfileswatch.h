#pragma once

#include "gui/app/documents/filewatchhub.h"

#include <QObject>
#include <QTimer>

namespace webloom {

class PageDocument;

// Watches the files that a document's page uses (its pictures and the
// files its links lead to, with their folders, so that a file deleted,
// renamed or made is seen as well as one rewritten), and tells of a change
// once the changes pause as they do after an edit. What is watched follows
// the page's edits and its file name.
class UsedFilesWatch : public QObject {
    Q_OBJECT

public:
    static constexpr int PauseMs = 150;

    UsedFilesWatch(PageDocument& document, FileWatchHub& hub);

    // The page's content changed: soon watch what it uses now.
    void pageChanged();
    // Watches what the page uses now.
    void watchNow();

signals:
    void filesChanged();

private:
    void filesChangedOnDisk();

    PageDocument& mDocument;
    WatchedPaths mWatched;
    QTimer mPause;     // gathers a burst of file events into one refresh
    QTimer mRewatch;   // gathers a burst of edits into one new list
};

} // namespace webloom
