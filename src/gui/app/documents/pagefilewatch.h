#pragma once

#include "core/files/filestamp.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

namespace webloom {

class PageDocument;

// Watches a page's page file for changes made by other programs. The
// state of the file is noted whenever the editor reads or writes it, so its
// own saves are not taken for changes. A change is asked about when the
// window is next active and no drag or modal dialog is under way: "Yes"
// reads the file again, "No" keeps the window's version (and the next save
// asks before overwriting). A file deleted while open leaves the window as
// it is, marked modified, so that saving writes it again.
class PageFileWatch : public QObject {
    Q_OBJECT

public:
    explicit PageFileWatch(PageDocument& document);

    // Whether this is the moment to ask (the page's window is the active one
    // and no drag is under way); without it the watch never asks.
    void setAskCondition(std::function<bool()> mayAsk) { mMayAsk = std::move(mayAsk); }

    // The page file at path was read or written and is now in state stamp.
    void noteFile(const QString& path, const FileStamp& stamp);
    // Whether the file on disk is no longer the one last read or written
    // (one deleted since is not): a save would overwrite another's work.
    bool changedSinceNoted() const;

    // Asks about a change seen, if there is one and the moment is right.
    void askIfPending();

private:
    void fileEvent();
    bool readyToAsk() const;
    void watchPath();

    // How often a change waiting for the right moment looks again; it also
    // lets a file that another program writes in pieces settle first.
    static constexpr int RetryMs = 200;

    PageDocument& mDocument;
    std::function<bool()> mMayAsk;
    QFileSystemWatcher mWatcher;
    QTimer mRetry;
    QString mPath;
    FileStamp mNoted;
    FileStamp mDeclined; // the state the user chose not to reload
    bool mPending = false;
    bool mAsking = false;
};

} // namespace webloom
