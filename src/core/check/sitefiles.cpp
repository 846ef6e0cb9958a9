#include "core/check/sitefiles.h"

#include "core/files/pagefilereader.h"
#include "core/html/htmlpaths.h"
#include "core/model/pagelabels.h"

#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

namespace webloom {

namespace fs = std::filesystem;

namespace {

std::string currentFolder()
{
    std::error_code error;
    std::string folder = fs::current_path(error).string();
    return folder.empty() ? "/" : folder;
}

// The labels of the page file that makes the HTML file htmlPath (normalised);
// empty when there is no such readable page file.
std::optional<std::vector<std::string>> labelsOfPageFile(const std::string& htmlPath)
{
    constexpr std::string_view Extension = ".htm";
    if (htmlPath.size() <= Extension.size() || !htmlPath.ends_with(Extension))
        return std::nullopt;
    const std::string pagePath = htmlPath.substr(0, htmlPath.size() - Extension.size()) + ".wbl";
    struct stat status {};
    if (::stat(pagePath.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    const PageFileReadResult read = readPageFile(pagePath);
    if (read.status == PageFileStatus::Invalid)
        return std::nullopt;
    return labelNames(read.page);
}

} // namespace

std::string lexicallyNormalPath(std::string_view path)
{
    // Only slashes: the library keeps them as they are.
    if (path.find_first_not_of('/') == std::string_view::npos)
        return std::string(path);
    // Each name kept is written with a slash after it; ".." takes the last
    // one back ("/.." is "/"). Empty names (doubled slashes) and "." go.
    std::string out = "/";
    out.reserve(path.size() + 1);
    bool endsInFolder = false;
    for (std::size_t start = 1; start <= path.size();) {
        const std::size_t slash = std::min(path.find('/', start), path.size());
        const std::string_view name = path.substr(start, slash - start);
        endsInFolder = name.empty() || name == "." || name == "..";
        if (name == "..") {
            if (out.size() > 1)
                out.resize(out.rfind('/', out.size() - 2) + 1);
        } else if (!endsInFolder) {
            out += name;
            out += '/';
        }
        start = slash + 1;
    }
    if (out.size() > 1 && !endsInFolder)
        out.pop_back();
    return out;
}

SiteFiles::SiteFiles(HtmlAnchorsCache* anchors) : mCurrentFolder(currentFolder()), mAnchorsCache(anchors) {}

std::string SiteFiles::normalised(const std::string& path) const
{
    return lexicallyNormalPath(!path.empty() && path.front() == '/' ? path : mCurrentFolder + '/' + path);
}

const SiteFiles::Labels* SiteFiles::store(Labels labels)
{
    const std::lock_guard lock(mStoreMutex);
    return &mStore.emplace_back(std::move(labels));
}

void SiteFiles::addPage(const std::string& pagePath, const PageRecord& page)
{
    mAddedLabels.replace(normalised(htmlFilePath(pagePath)), store(labelNames(page)));
}

bool SiteFiles::isReadableFile(const std::string& path)
{
    if (const std::optional<bool> known = mReadable.find(path))
        return *known;
    struct stat status {};
    // A folder, FIFO or device is no picture, and opening one could block.
    const bool readable = ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && ::access(path.c_str(), R_OK) == 0;
    return mReadable.keep(path, readable);
}

bool SiteFiles::exists(const std::string& path)
{
    if (const std::optional<bool> known = mExisting.find(path))
        return *known;
    struct stat status {};
    return mExisting.keep(path, ::stat(path.c_str(), &status) == 0);
}

const std::vector<std::string>* SiteFiles::labelsOfPage(const std::string& htmlPath)
{
    const std::string key = normalised(htmlPath);
    if (const std::optional<const Labels*> added = mAddedLabels.find(key))
        return *added;
    if (const std::optional<const Labels*> known = mReadLabels.find(key))
        return *known;
    // Read without a lock held: two threads may both read a page file, and
    // the first answer is kept.
    std::optional<Labels> read = labelsOfPageFile(key);
    return mReadLabels.keep(key, read ? store(std::move(*read)) : nullptr);
}

const HtmlAnchors* SiteFiles::anchorsOfHtmlFile(const std::string& htmlPath)
{
    const std::string key = normalised(htmlPath);
    if (const std::optional<const HtmlAnchors*> known = mHtmlAnchors.find(key))
        return *known;
    // Read and parsed without a lock held, like a page file.
    std::shared_ptr<const HtmlAnchors> read;
    if (mAnchorsCache) {
        read = mAnchorsCache->anchors(key);
    } else if (std::optional<HtmlAnchors> anchors = readHtmlFileAnchors(key)) {
        read = std::make_shared<const HtmlAnchors>(std::move(*anchors));
    }
    const HtmlAnchors* kept = read.get();
    if (read) {
        const std::lock_guard lock(mStoreMutex);
        mAnchorStore.push_back(std::move(read));
    }
    return mHtmlAnchors.keep(key, kept);
}

} // namespace webloom
