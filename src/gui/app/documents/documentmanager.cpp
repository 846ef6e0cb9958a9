#include "gui/app/documents/documentmanager.h"

#include "core/files/interruptedwrites.h"
#include "core/files/profilefile.h"
#include "core/files/recentfiles.h"
#include "gui/app/documents/absolutepath.h"
#include "gui/display/filenametext.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>
#include <filesystem>

namespace webloom {

DocumentManager::DocumentManager(ProfileFile& profile, QObject* parent) : QObject(parent), mProfile(profile)
{
}

DocumentManager::~DocumentManager() = default;

PageDocument& DocumentManager::create(const QString& name)
{
    PageDocument& document = make(name);
    emit documentAdded(&document);
    return document;
}

PageDocument& DocumentManager::make(const QString& name)
{
    auto* document = new PageDocument(mRecovery, mFileWatches);
    mDocuments.emplace_back(document);
    document->setFileName(name);
    connect(document, &PageDocument::saved, this, &DocumentManager::noteRecentFile);
    return *document;
}

bool DocumentManager::isOpen(const PageDocument& document) const
{
    return std::any_of(mDocuments.cbegin(), mDocuments.cend(),
                       [&document](const std::unique_ptr<PageDocument>& open) { return open.get() == &document; });
}

void DocumentManager::closeDocument(PageDocument& document)
{
    const auto found = std::find_if(mDocuments.begin(), mDocuments.end(),
                                    [&document](const std::unique_ptr<PageDocument>& open) { return open.get() == &document; });
    if (found == mDocuments.end())
        return;
    emit documentAboutToClose(&document);
    std::unique_ptr<PageDocument> closing = std::move(*found);
    mDocuments.erase(found);
    if (mCurrent == &document)
        updateCurrent();
    closing.release()->deleteLater();
}

void DocumentManager::followFrame(QMdiArea& frame, DocumentOfWindow documentOf)
{
    mFrame = &frame;
    mDocumentOf = std::move(documentOf);
    connect(&frame, &QMdiArea::subWindowActivated, this, &DocumentManager::updateCurrent);
    // The frame goes with its windows before the manager: nothing is current then.
    connect(&frame, &QObject::destroyed, this, [this] {
        mFrame = nullptr;
        mCurrent = nullptr;
    });
    updateCurrent();
}

PageDocument* DocumentManager::openDocumentOf(QMdiSubWindow* window) const
{
    if (!window)
        return nullptr;
    PageDocument* document = mDocumentOf(window);
    return document && isOpen(*document) ? document : nullptr;
}

void DocumentManager::updateCurrent()
{
    // The frame's own state, not the window the signal named: while the
    // main window is inactive, or a window closes, the frame names none for
    // a moment, and the pages are still there to act on.
    PageDocument* current = nullptr;
    if (mFrame) {
        current = openDocumentOf(mFrame->currentSubWindow());
        const QList<QMdiSubWindow*> windows = mFrame->subWindowList(QMdiArea::StackingOrder);
        for (auto it = windows.crbegin(); !current && it != windows.crend(); ++it)
            current = openDocumentOf(*it);
    }
    if (current == mCurrent)
        return;
    mCurrent = current;
    emit currentDocumentChanged(current);
}

PageDocument& DocumentManager::adopt(const QString& name, PageRecord page)
{
    PageDocument& document = make(name);
    document.history().load(std::move(page));
    emit documentAdded(&document);
    return document;
}

OpenedPage DocumentManager::open(const QString& given)
{
    // However the file was named (the command line, a drop, a dialog, the
    // profile), the page keeps it by its absolute path from now on.
    const QString path = absolutePath(given);
    const std::string file = fileNameBytes(path);
    // A save of this editor killed in the middle of writing a page in place
    // left its journal beside it: finished first, so that the page read is
    // whole and its stamp is that of the finished page.
    finishInterruptedWrites(std::filesystem::path(file).parent_path().string());
    // Noted before reading, so that a change while it is read is not missed.
    const FileStamp stamp = fileStamp(file);
    PageFileReadResult result = readPageFile(file);
    if (isRefused(result.status))
        return {nullptr, QString::fromLocal8Bit(result.message), {}};
    // Told once it holds the page, as a window is then made for it.
    PageDocument& document = make(path);
    const FileResult taken = document.takeReadPage(path, stamp, std::move(result));
    emit documentAdded(&document);
    return {&document, {}, taken.warning()};
}

PageDocument* DocumentManager::documentOfFile(const QString& path) const
{
    // Two spellings of one file (a relative path, a link) are one page.
    const auto realPath = [](const QString& name) {
        std::error_code ignored;
        const std::filesystem::path canonical =
            std::filesystem::weakly_canonical(std::filesystem::path(fileNameBytes(name)), ignored);
        return canonical.empty() ? fileNameBytes(name) : canonical.string();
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
    for (const std::unique_ptr<PageDocument>& document : mDocuments)
        open << document.get();
    return open;
}

QStringList DocumentManager::recentFiles() const
{
    QStringList files;
    for (const std::string& path : RecentFiles(mProfile).paths())
        files << fileNameText(path);
    return files;
}

void DocumentManager::noteRecentFile(const QString& path)
{
    // Kept as an absolute path, so the list means the same from any folder.
    RecentFiles(mProfile).add(fileNameBytes(absolutePath(path)));
    emit recentFilesChanged();
}

void DocumentManager::forgetRecentFile(const QString& path)
{
    RecentFiles(mProfile).remove(fileNameBytes(path));
    emit recentFilesChanged();
}

} // namespace webloom
