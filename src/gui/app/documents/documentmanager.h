#pragma once

#include "gui/app/documents/pagedocument.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace webloom {

class Interaction;
class ProfileFile;
class RecoverySession;

// A page file read into a new document, which takes the page once it is
// shown (takeReadPage), so that it is measured for its window.
struct OpenedPage {
    std::unique_ptr<PageDocument> document;
    FileStamp stamp;
    PageFileReadResult read;

    void takeInto(PageDocument& shown) { shown.takeReadPage(shown.fileName(), stamp, std::move(read)); }
};

// The open pages: makes their documents, reads page files into them, finds
// the document of a file under any spelling of its path, and keeps File >
// Recent Files up to date with the files opened and saved.
class DocumentManager : public QObject {
    Q_OBJECT

public:
    DocumentManager(Interaction& interaction, ProfileFile& profile, QObject* parent = nullptr);

    // Copies are kept in the session's folder from now on; null keeps none.
    void setRecoverySession(RecoverySession* session) { mRecovery = session; }

    // A new document named name, untitled or not as the caller marks it; the
    // caller (its window) owns it.
    std::unique_ptr<PageDocument> create(const QString& name);
    // Reads a page file; an invalid or refused file gives nothing, its
    // message shown only with reportInvalid. A bad count line keeps what was
    // read and reports the conversion error.
    std::optional<OpenedPage> open(const QString& path, bool reportInvalid, QWidget* dialogParent);
    // The open document of a page file, found by its file's real path.
    PageDocument* documentOfFile(const QString& path) const;
    // The documents not yet closed, in the order they were made.
    QList<PageDocument*> documents() const;

    // The page files of File > Recent Files, most recent first.
    QStringList recentFiles() const;
    // Puts a page file opened or saved at the top of File > Recent Files.
    void noteRecentFile(const QString& path);
    void forgetRecentFile(const QString& path);

signals:
    void documentAdded(PageDocument* document);
    // A file went onto File > Recent Files or off it.
    void recentFilesChanged();

private:
    Interaction& mInteraction;
    ProfileFile& mProfile;
    RecoverySession* mRecovery = nullptr;
    QList<QPointer<PageDocument>> mDocuments;
};

} // namespace webloom
