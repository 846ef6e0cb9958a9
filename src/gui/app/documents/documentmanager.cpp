#include "gui/app/documents/documentmanager.h"

#include "core/files/profilefile.h"
#include "core/files/recentfiles.h"
#include "gui/app/documents/absolutepath.h"
#include "gui/editing/interaction.h"

#include <QFile>

#include <filesystem>

namespace webloom {

DocumentManager::DocumentManager(Interaction& interaction, ProfileFile& profile, QObject* parent)
    : QObject(parent), mInteraction(interaction), mProfile(profile)
{
}

std::unique_ptr<PageDocument> DocumentManager::create(const QString& name)
{
    auto document = std::make_unique<PageDocument>(mInteraction, mRecovery);
    document->setFileName(name);
    connect(document.get(), &PageDocument::saved, this, &DocumentManager::noteRecentFile);
    mDocuments.removeAll(nullptr);
    mDocuments << document.get();
    emit documentAdded(document.get());
    return document;
}

std::optional<OpenedPage> DocumentManager::open(const QString& given, bool reportInvalid, QWidget* dialogParent)
{
    // However the file was named (the command line, a drop, a dialog, the
    // profile), the page keeps it by its absolute path from now on.
    const QString path = absolutePath(given);
    const std::string file = QFile::encodeName(path).toStdString();
    // Noted before reading, so that a change while it is read is not missed.
    const FileStamp stamp = fileStamp(file);
    PageFileReadResult result = readPageFile(file);
    if (isRefused(result.status)) {
        if (reportInvalid)
            mInteraction.showError(dialogParent, QString::fromLocal8Bit(result.message));
        return std::nullopt;
    }
    return OpenedPage{create(path), stamp, std::move(result)};
}

PageDocument* DocumentManager::documentOfFile(const QString& path) const
{
    // Two spellings of one file (a relative path, a link) are one page.
    const auto realPath = [](const QString& name) {
        std::error_code ignored;
        const std::filesystem::path canonical =
            std::filesystem::weakly_canonical(std::filesystem::path(QFile::encodeName(name).toStdString()), ignored);
        return canonical.empty() ? QFile::encodeName(name).toStdString() : canonical.string();
    };
    const std::string wanted = realPath(path);
    for (PageDocument* document : documents())
        if (!document->page().untitled() && realPath(document->fileName()) == wanted)
            return document;
    return nullptr;
}

QList<PageDocument*> DocumentManager::documents() const
{
    QList<PageDocument*> open;
    for (const QPointer<PageDocument>& document : mDocuments)
        if (document && !document->isClosed())
            open << document.data();
    return open;
}

QStringList DocumentManager::recentFiles() const
{
    QStringList files;
    for (const std::string& path : RecentFiles(mProfile).paths())
        files << QFile::decodeName(QByteArray::fromStdString(path));
    return files;
}

void DocumentManager::noteRecentFile(const QString& path)
{
    // Kept as an absolute path, so the list means the same from any folder.
    RecentFiles(mProfile).add(QFile::encodeName(absolutePath(path)).toStdString());
    emit recentFilesChanged();
}

void DocumentManager::forgetRecentFile(const QString& path)
{
    RecentFiles(mProfile).remove(QFile::encodeName(path).toStdString());
    emit recentFilesChanged();
}

} // namespace webloom
