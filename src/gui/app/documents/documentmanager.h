#pragma once

#include "gui/app/documents/filewatchhub.h"
#include "gui/app/documents/pagedocument.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QMdiArea;
class QMdiSubWindow;

namespace webloom {

class ProfileFile;
class RecoverySession;

// A page file read into a new document, or why it could not be: the
// reader's message, for the caller to show. A page read with a bad count
// line is opened, with the conversion error as its warning.
struct [[nodiscard]] OpenedPage {
    PageDocument* document = nullptr;
    QString error;
    QString warning;

    explicit operator bool() const { return document; }
};

// The open pages: owns their documents, makes them, reads page files into
// them and closes them; names the current one, the document of the page
// window that the frame has active; finds the document of a file under any
// spelling of its path, and keeps File > Recent Files up to date with the
// files opened and saved.
class DocumentManager : public QObject {
    Q_OBJECT

public:
    // The document that a frame's sub-window shows; null for one that shows none.
    using DocumentOfWindow = std::function<PageDocument*(QMdiSubWindow* window)>;

    explicit DocumentManager(ProfileFile& profile, QObject* parent = nullptr);
    ~DocumentManager() override;

    // Copies are kept in the session's folder from now on; null keeps none.
    void setRecoverySession(RecoverySession* session) { mRecovery = session; }

    // A new document named name, untitled or not as the caller marks it,
    // kept until it is closed.
    PageDocument& create(const QString& name);
    // Reads a page file into a new document, kept as create's are and told
    // as added once it holds the page; an invalid or refused file makes none.
    OpenedPage open(const QString& path);
    // A new document named name that takes page as it stands (a recovered
    // copy, flags and all), kept as create's are and told as added once it
    // holds the page; its history starts with it.
    PageDocument& adopt(const QString& name, PageRecord page);
    // The open document of a page file, found by its file's real path.
    PageDocument* documentOfFile(const QString& path) const;
    // The documents not yet closed, in the order they were made.
    QList<PageDocument*> documents() const;
    bool isOpen(const PageDocument& document) const;
    // Takes the document off the list at once, after documentAboutToClose,
    // and frees it once the events under way have run (its window may still
    // be finishing its close). A current document that closes gives way to
    // the front-most other one, or to none.
    void closeDocument(PageDocument& document);

    // The document of the frame's active page window, else of its front-most
    // one; null when no page is open.
    PageDocument* currentDocument() const { return mCurrent; }
    // Follows the frame's activation of its sub-windows to name the current
    // document; documentOf tells which document a sub-window shows.
    void followFrame(QMdiArea& frame, DocumentOfWindow documentOf);

    // The page files of File > Recent Files, most recent first.
    QStringList recentFiles() const;
    // Puts a page file opened or saved at the top of File > Recent Files.
    void noteRecentFile(const QString& path);
    void forgetRecentFile(const QString& path);

    // The watcher that every open document's file watches share.
    const FileWatchHub& fileWatches() const { return mFileWatches; }

signals:
    // A new document, holding its page when it was read from a file.
    void documentAdded(PageDocument* document);
    // The document is still on the list and whole; it goes next.
    void documentAboutToClose(PageDocument* document);
    // Another document (or none, null) became the current one.
    void currentDocumentChanged(PageDocument* document);
    // A file went onto File > Recent Files or off it.
    void recentFilesChanged();

private:
    // A new document, listed but not yet told.
    PageDocument& make(const QString& name);
    void updateCurrent();
    PageDocument* openDocumentOf(QMdiSubWindow* window) const;

    ProfileFile& mProfile;
    RecoverySession* mRecovery = nullptr;
    // Before the documents, so that it outlives those freed with the manager.
    FileWatchHub mFileWatches;
    std::vector<std::unique_ptr<PageDocument>> mDocuments;
    PageDocument* mCurrent = nullptr;
    QMdiArea* mFrame = nullptr;
    DocumentOfWindow mDocumentOf;
};

} // namespace webloom
