#pragma once

#include <QObject>
#include <QTimer>

#include "core/files/filestamp.h"

#include <optional>
#include <string>

namespace webloom {

class RecoverySession;
class PageDocument;

// The recovery copy of one unsaved page: written shortly after each change
// of its content that leaves the page modified, removed when the page is saved,
// when its window closes and at a clean exit; a run that ends any other way
// leaves it for the next start. Writing it never touches the page file and never
// marks the page saved.
class PageRecoveryCopy : public QObject {
    Q_OBJECT

public:
    PageRecoveryCopy(PageDocument& document, RecoverySession& session);

    // The page changed: a copy is written within DelayMs when it is modified.
    void pageChanged();
    // The page is in its file: the copy is no longer needed.
    void pageSaved();
    // Writes the copy now; false when it could not be written.
    bool writeNow();
    // The copy is no longer needed: the user gave up the changes.
    void remove();

signals:
    // The copy could not be written; told once per run, never during a drag,
    // for the page's window to show.
    void writeFailed(const QString& message);

private:
    // Short enough that a copy is on disk within a second of a change; the
    // changes of that time are written once.
    static constexpr int DelayMs = 500;

    PageDocument& mPage;
    RecoverySession& mSession;
    QTimer mDelay;
    std::string mName;
    bool mWritten = false;
    // The digest of the page file in the state last read or saved, worked
    // out once for that state: a recovered page's first save asks when the
    // file's content is no longer that.
    std::optional<FileStamp> mDigestOf;
    std::optional<std::string> mDigest;
};

} // namespace webloom
