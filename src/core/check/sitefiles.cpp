#include "core/check/sitefiles.h"

#include "core/files/pagefilereader.h"
#include "core/html/htmlpaths.h"
#include "core/model/objectkinds.h"

#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

namespace webloom {

namespace fs = std::filesystem;

std::vector<std::string> labelNames(const PageRecord& page)
{
    std::vector<std::string> names;
    for (int i = 0; i < page.count(); ++i)
        if (KindOfTag(page.object(i).line(ObjectLine::Header)) == Kind::Label)
            names.push_back(page.object(i).line(ObjectLine::Name));
    return names;
}

std::string SiteFiles::normalisedLocked(const std::string& path)
{
    if (mCurrentFolder.empty()) {
        std::error_code error;
        mCurrentFolder = fs::current_path(error).string();
        if (mCurrentFolder.empty())
            mCurrentFolder = "/";
    }
    const fs::path full = !path.empty() && path.front() == '/' ? fs::path(path) : fs::path(mCurrentFolder) / path;
    return full.lexically_normal().string();
}

std::string SiteFiles::normalised(const std::string& path)
{
    const std::lock_guard lock(mMutex);
    return normalisedLocked(path);
}

void SiteFiles::addPage(const std::string& pagePath, const PageRecord& page)
{
    const std::lock_guard lock(mMutex);
    mAddedLabels[normalisedLocked(htmlFilePath(pagePath))] = labelNames(page);
}

bool SiteFiles::isReadableFile(const std::string& path)
{
    const std::lock_guard lock(mMutex);
    const auto known = mReadable.find(path);
    if (known != mReadable.end())
        return known->second;
    struct stat status {};
    // A folder, FIFO or device is no picture, and opening one could block.
    const bool readable = ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && ::access(path.c_str(), R_OK) == 0;
    mReadable.emplace(path, readable);
    return readable;
}

bool SiteFiles::exists(const std::string& path)
{
    const std::lock_guard lock(mMutex);
    const auto known = mExisting.find(path);
    if (known != mExisting.end())
        return known->second;
    struct stat status {};
    const bool found = ::stat(path.c_str(), &status) == 0;
    mExisting.emplace(path, found);
    return found;
}

const std::vector<std::string>* SiteFiles::labelsOfPage(const std::string& htmlPath)
{
    const std::lock_guard lock(mMutex);
    const std::string key = normalisedLocked(htmlPath);
    if (const auto added = mAddedLabels.find(key); added != mAddedLabels.end())
        return &added->second;
    auto known = mReadLabels.find(key);
    if (known == mReadLabels.end()) {
        std::optional<std::vector<std::string>> labels;
        constexpr std::string_view Extension = ".htm";
        if (key.size() > Extension.size() && key.ends_with(Extension)) {
            const std::string pagePath = key.substr(0, key.size() - Extension.size()) + ".wbl";
            struct stat status {};
            if (::stat(pagePath.c_str(), &status) == 0 && S_ISREG(status.st_mode)) {
                const PageFileReadResult read = readPageFile(pagePath);
                if (read.status != PageFileStatus::Invalid)
                    labels = labelNames(read.page);
            }
        }
        known = mReadLabels.emplace(key, std::move(labels)).first;
    }
    return known->second ? &*known->second : nullptr;
}

} // namespace webloom
