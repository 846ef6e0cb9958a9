#include "gui/app/documents/pagedocument.h"

#include "core/files/picturepath.h"
#include "core/files/pagefilewriter.h"
#include "core/html/htmlcompiler.h"
#include "core/html/htmlpaths.h"
#include "gui/app/documents/absolutepath.h"
#include "gui/app/documents/pagefilewatch.h"
#include "gui/app/documents/pagerecoverycopy.h"
#include "gui/app/documents/usedfileswatch.h"
#include "gui/editing/interaction.h"

#include <QFile>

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
    return QStringLiteral("%1 KB").arg((bytes + 1023) / 1024);
}

} // namespace

FileDialogRequest pageFileRequest(const QString& title, const QString& proposedName)
{
    return {title, QStringLiteral("Webloom Files(*.wbl)|*.wbl|All files(*.*)|*.*"), QStringLiteral("wbl"),
            proposedName};
}

PageDocument::PageDocument(Interaction& interaction, RecoverySession* session, QObject* parent)
    : QObject(parent), mInteraction(interaction)
{
    mFileWatch = new PageFileWatch(*this);
    mUsedFiles = new UsedFilesWatch(*this);
    connect(mUsedFiles, &UsedFilesWatch::filesChanged, this, &PageDocument::usedFilesChanged);
    if (session)
        mRecoveryCopy = new PageRecoveryCopy(*this, *session);
    mPage.addListener(*this);
    mHistory.addListener(*this);
}

PageDocument::~PageDocument()
{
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
    return QFile::encodeName(mFileName).toStdString();
}

std::string PageDocument::pageFolder() const
{
    return mPage.untitled() ? std::string() : webloom::pageFolder(pagePath());
}

void PageDocument::pageChanged(const PageChange& change)
{
    emit changed(change);
    if (change.modified != PageChange::Transition::None)
        emit modifiedChanged(change.modified == PageChange::Transition::Set);
    if (change.selectionChanged)
        emit selectionChanged();
    if (change.contentChanged() || change.markedModified)
        emit contentChanged();
}

void PageDocument::takeReadPage(const QString& path, const FileStamp& stamp, PageFileReadResult result)
{
    mHistory.load(std::move(result.page));
    mFileWatch->noteFile(path, stamp);
    if (result.status == PageFileStatus::BadCountLine)
        mInteraction.reportError(mDialogParent, QString::fromLocal8Bit(result.message));
}

bool PageDocument::reload()
{
    const std::string file = pagePath();
    const FileStamp stamp = fileStamp(file);
    PageFileReadResult result = readPageFile(file);
    if (isRefused(result.status)) {
        mInteraction.showError(mDialogParent, QString::fromLocal8Bit(result.message));
        return false;
    }
    takeReadPage(mFileName, stamp, std::move(result));
    return true;
}

bool PageDocument::writeTo(const QString& chosen)
{
    const QString path = absolutePath(chosen);
    const WriteResult written = writePageFile(QFile::encodeName(path).toStdString(), mPage);
    if (!written) {
        // A read-only page's refusal is a whole message of its own.
        mInteraction.showError(mDialogParent, written.isReadOnly() ? QString::fromLocal8Bit(written.error())
                                                                   : writeFailure(path, written.error()));
        return false;
    }
    setFileName(path);
    mHistory.markSaved();
    mFileWatch->noteFile(path, fileStamp(QFile::encodeName(path).toStdString()));
    if (mRecoveryCopy)
        mRecoveryCopy->pageSaved();
    emit saved(path);
    return true;
}

SaveOutcome PageDocument::save(bool alwaysAsk)
{
    QString path = mFileName;
    if (alwaysAsk || mPage.untitled()) {
        const std::optional<QString> chosen =
            mInteraction.saveFileName(mDialogParent, pageFileRequest(QStringLiteral("Save File As"), mFileName));
        if (!chosen)
            return SaveOutcome::Cancelled;
        path = *chosen;
    } else if (mFileWatch->changedSinceNoted()) {
        const QString question =
            QStringLiteral("The file ") + path + QStringLiteral(" has been changed on disk. Overwrite it?");
        if (mInteraction.confirm(mDialogParent, question) != Answer::Yes)
            return SaveOutcome::Refused;
    }
    return writeTo(path) ? SaveOutcome::Saved : SaveOutcome::Failed;
}

CompileOutcome PageDocument::compile(const std::function<HtmlOutput(const std::string& pagePath)>& output,
                                     QString& compiledStatus)
{
    if (mPage.untitled() && save(false) != SaveOutcome::Saved)
        return CompileOutcome::NotSaved;
    const std::string htmlFile = htmlFilePath(pagePath());
    const QString htmlPath = QFile::decodeName(QByteArray::fromStdString(htmlFile));
    const WriteResult written = writeHtmlFile(mPage, pagePath(), output(pagePath()));
    if (!written) {
        mInteraction.showError(mDialogParent, writeFailure(htmlPath, written.error()));
        return CompileOutcome::Failed;
    }
    std::error_code unknown;
    const std::uintmax_t bytes = std::filesystem::file_size(htmlFile, unknown);
    const int objects = mPage.count();
    compiledStatus = QStringLiteral("Compiled %1 (%2 %3, %4)")
                         .arg(htmlPath)
                         .arg(objects)
                         .arg(objects == 1 ? QStringLiteral("object") : QStringLiteral("objects"))
                         .arg(sizeText(unknown ? 0 : bytes));
    return CompileOutcome::Compiled;
}

} // namespace webloom
