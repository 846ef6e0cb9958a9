#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

namespace webloom {

class PageWindow;

// Watches the files that a page window's page uses (its pictures and the
// files its links lead to, with their folders, so that a file deleted,
// renamed or made is seen as well as one rewritten). After a change the
// page window measures and shows its objects again, and the preview and the
// findings follow, once the changes pause as they do after an edit. What
// is watched follows the page's edits.
class UsedFilesWatch : public QObject {
    Q_OBJECT

public:
    static constexpr int PauseMs = 150;

    explicit UsedFilesWatch(PageWindow& page);

    // The page's content changed: soon watch what it uses now.
    void pageChanged();
    // Watches what the page uses now.
    void watchNow();

private:
    void filesChanged();

    PageWindow& mPage;
    QFileSystemWatcher mWatcher;
    QTimer mPause;     // gathers a burst of file events into one refresh
    QTimer mRewatch;   // gathers a burst of edits into one new list
};

} // namespace webloom
