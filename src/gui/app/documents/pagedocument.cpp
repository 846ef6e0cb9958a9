/*
 * Ties one page's record and undo history to its file on disk. Reading hands a parsed page to the
 * history and the file's stamp to the file watch; writing goes the other way and then marks the
 * history as saved. The record and the history report back through the listener calls, which
 * become Qt signals here. Failures return as a FileResult.
 */
#include "gui/app/documents/pagedocument.h"

#include "core/files/picturepath.h"
#include "core/files/pagefilewriter.h"
#include "core/files/wholefile.h"
#include "core/html/htmlcompiler.h"
#include "core/html/htmlpaths.h"
#include "gui/app/documents/absolutepath.h"
#include "gui/app/documents/pagefilewatch.h"
#include "gui/app/documents/pagerecoverycopy.h"
#include "gui/app/documents/usedfileswatch.h"
#include "gui/display/filenametext.h"

#include <filesystem>

namespace webloom {

namespace {

QString writeFailure(const QString& path, const std::string& reason)
{
    return QStringLiteral("The file ") + path + QStringLiteral(" could not be written: ") +
           QString::fromLocal8Bit(reason);
}

// A file's size for the status bar: bytes below a kilobyte, else whole
// kilobytes, rounded up.
QString sizeText(std::uintmax_t bytes)
{
    if (bytes < 1024)
        return QStringLiteral("%1 %2").arg(bytes).arg(bytes == 1 ? QStringLiteral("byte") : QStringLiteral("bytes"));
    // Adding 1023 before the division rounds up: 1024 bytes give 1 KB, 1025 give 2 KB.
    return QStringLiteral("%1 KB").arg((bytes + 1023) / 1024);
}

} // namespace

PageDocument::PageDocument(RecoverySession* session, FileWatchHub& watches, QObject* parent) : QObject(parent)
{
    mFileWatch = new PageFileWatch(watches, this);
    // Nothing to read again: the page now holds the only copy of itself.
    connect(mFileWatch, &PageFileWatch::fileRemoved, this, [this] { mHistory.markModified(); });
    mUsedFiles = new UsedFilesWatch(*this, watches);
    connect(mUsedFiles, &UsedFilesWatch::filesChanged, this, &PageDocument::usedFilesChanged);
    if (session)
        mRecoveryCopy = new PageRecoveryCopy(*this, *session);
    mPage.addListener(*this);
    mHistory.addListener(*this);
}

PageDocument::~PageDocument()
{
    // Done while both members are still alive: they are destroyed after this body, and by then no
    // note may reach a document that is half gone.
    mHistory.removeListener(*this);
    mPage.removeListener(*this);
}

void PageDocument::historyChanged()
{
    emit historyStepsChanged();
}

void PageDocument::select(int index)
{
    mPage.select(index);
}

void PageDocument::markUntitled()
{
    mPage.markUntitled();
}

void PageDocument::setFileName(const QString& name)
{
    if (name == mFileName)
        return;
    mFileName = name;
    emit fileNameChanged(name);
}

std::string PageDocument::pagePath() const
{
    return fileNameBytes(mFileName);
}

std::string PageDocument::pageFolder() const
{
    // An untitled page's name is no path, so no folder is taken from it.
    return mPage.untitled() ? std::string() : webloom::pageFolder(pagePath());
}

void PageDocument::pageChanged(const PageChange& change)
{
    // The general signal goes first, then the narrower ones that apply; one change can send
    // several of them.
    emit changed(change);
    if (change.modified != PageChange::Transition::None)
        emit modifiedChanged(change.modified == PageChange::Transition::Set);
    if (change.selectionChanged)
        emit selectionChanged();
    if (change.contentChanged() || change.markedModified)
        emit contentChanged();
}

// The path goes to the file watch only; the document's name is not set here, so a caller reading a
// new file has to set it.
FileResult PageDocument::takeReadPage(const QString& path, const FileStamp& stamp, PageFileReadResult result)
{
    const QString warning =
        result.status == PageFileStatus::BadCountLine ? QString::fromLocal8Bit(result.message) : QString();
    mHistory.load(std::move(result.page));
    mFileWatch->noteFile(path, stamp);
    return FileResult::done(warning);
}

FileResult PageDocument::reload()
{
    const std::string file = pagePath();
    // Taken before the read: a write that lands between the two leaves the noted stamp older than
    // the file, instead of hiding that change behind a newer stamp.
    const FileStamp stamp = fileStamp(file);
    PageFileReadResult result = readPageFile(file);
    if (isRefused(result.status))
        return FileResult::failed(QString::fromLocal8Bit(result.message));
    return takeReadPage(mFileName, stamp, std::move(result));
}

bool PageDocument::fileHoldsThePage() const
{
    const FileContents file = readWholeFile(pagePath());
    // A file that can't be read counts as different, and so does one with the same objects but
    // other bytes than a save would write.
    return !file.error && file.bytes == pageFileText(mPage);
}

FileResult PageDocument::writeTo(const QString& chosen)
{
    const QString path = absolutePath(chosen);
    const WriteResult written = writePageFile(fileNameBytes(path), mPage);
    if (!written) {
        // A read-only page's refusal is a whole message of its own.
        return FileResult::failed(written.isReadOnly() ? QString::fromLocal8Bit(written.error())
                                                       : writeFailure(path, written.error()));
    }
    // Reached only after a successful write. The name changes first, so that slots told of the
    // modified flag or of the save already see the new path.
    setFileName(path);
    mHistory.markSaved();
    // Unlike in reload, the stamp is taken afterwards, as it has to describe the file just
    // written.
    mFileWatch->noteFile(path, fileStamp(fileNameBytes(path)));
    if (mRecoveryCopy)
        mRecoveryCopy->pageSaved();
    emit saved(path);
    return FileResult::done();
}

FileResult PageDocument::compile(const std::function<HtmlOutput(const std::string& pagePath)>& output,
                                 QString& compiledStatus)
{
    const std::string htmlFile = htmlFilePath(pagePath());
    const QString htmlPath = fileNameText(htmlFile);
    const WriteResult written = writeHtmlFile(mPage, pagePath(), output(pagePath()));
    if (!written)
        return FileResult::failed(writeFailure(htmlPath, written.error()));
    // With an error code the size query doesn't throw. The HTML is already written by then, so an
    // unknown size still counts as success and shows as "0 bytes".
    std::error_code unknown;
    const std::uintmax_t bytes = std::filesystem::file_size(htmlFile, unknown);
    const int objects = mPage.count();
    compiledStatus = QStringLiteral("Compiled %1 (%2 %3, %4)")
                         .arg(htmlPath)
                         .arg(objects)
                         .arg(objects == 1 ? QStringLiteral("object") : QStringLiteral("objects"))
                         .arg(sizeText(unknown ? 0 : bytes));
    return FileResult::done();
}

} // namespace webloom
