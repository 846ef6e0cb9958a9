#include "gui/preview/previewrequestfilter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace webloom {

namespace {

// The path with its links and "." and ".." resolved, so that a link inside
// the folder to a file outside it counts as outside.
QString resolvedPath(const QString& path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(path) : canonical;
}

bool insideFolder(const QString& path, const QString& folder)
{
    if (folder.isEmpty())
        return false;
    const QString root = resolvedPath(folder);
    const QString resolved = resolvedPath(path);
    return resolved == root || resolved.startsWith(root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/'));
}

// A file with a second name may be one placed in the folder as a hard link
// to a file anywhere else on the same disk; by its name alone it cannot be
// told from the folder's own.
bool hasOtherNames(const QString& path)
{
    struct stat info{};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return false; // nothing there to load
    return info.st_nlink > 1;
}

} // namespace

bool previewMayLoad(const QUrl& url, QWebEngineUrlRequestInfo::ResourceType type, const QString& pageFolder)
{
    using Info = QWebEngineUrlRequestInfo;
    // The page itself comes as a data address; pictures may be given so too.
    if (url.scheme() == QLatin1String("data"))
        return type == Info::ResourceTypeMainFrame || type == Info::ResourceTypeSubFrame ||
               type == Info::ResourceTypeImage || type == Info::ResourceTypeStylesheet ||
               type == Info::ResourceTypeFontResource;
    if (!url.isLocalFile())
        return false;
    // A folder would be listed; a device or a pipe may never end.
    const QFileInfo file(url.toLocalFile());
    if (file.exists() && !file.isFile())
        return false;
    if (type == Info::ResourceTypeImage)
        return true;
    switch (type) {
    case Info::ResourceTypeMainFrame:
    case Info::ResourceTypeSubFrame:
    case Info::ResourceTypeStylesheet:
    case Info::ResourceTypeFontResource:
    case Info::ResourceTypeMedia:
        return insideFolder(url.toLocalFile(), pageFolder) && !hasOtherNames(url.toLocalFile());
    default:
        return false;
    }
}

void PreviewRequestFilter::interceptRequest(QWebEngineUrlRequestInfo& info)
{
    if (!previewMayLoad(info.requestUrl(), info.resourceType(), mPageFolder))
        info.block(true);
}

} // namespace webloom
