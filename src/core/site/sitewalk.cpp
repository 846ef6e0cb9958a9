/*
 * Lists a site's files by walking its folder tree and sorting what it finds into page files, other
 * files and folders. listSite makes the root absolute and hands one listing to a SiteWalk, whose
 * walk reads a folder's names, files the entries, then calls itself for the subfolders. A folder
 * that cannot be read leaves a sentence in the listing's problems and the walk goes on elsewhere.
 * The set of folders seen, the count of names and the full flag belong to the whole recursion, so
 * a SiteWalk serves one listing.
 */
#include "core/site/sitewalk.h"

#include "core/check/sitefiles.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>
#include <utility>

#include <dirent.h>
#include <sys/stat.h>

namespace webloom {

namespace {

std::string absoluteFolder(const std::string& path)
{
    // The closing slash lets walk join a name by plain concatenation: "/srv/site" becomes
    // "/srv/site/", and a page in it "/srv/site/a.wbl".
    std::string absolute = path;
    if (absolute.empty() || absolute.front() != '/') {
        std::error_code error;
        absolute = std::filesystem::current_path(error).string() + "/" + absolute;
    }
    std::string normal = lexicallyNormalPath(absolute);
    if (!normal.ends_with('/'))
        normal += '/';
    return normal;
}

class SiteWalk {
public:
    SiteWalk(SiteListing& listing, const SiteWalkLimits& limits) : mListing(listing), mLimits(limits) {}

    void walk(const std::string& folder, int depth)
    {
        struct stat status {};
        if (::stat(folder.c_str(), &status) != 0) {
            problem("The folder " + folder + " cannot be read: " + std::strerror(errno));
            return;
        }
        // Device and inode name a folder whatever path leads to it, so a link back to a parent
        // ends here and does not run on to the depth limit.
        if (!mSeen.insert({status.st_dev, status.st_ino}).second)
            return; // reached again through a link
        std::vector<std::string> names;
        if (!readNames(folder, names))
            return;
        std::vector<std::string> subfolders;
        for (const std::string& name : names) {
            const std::string path = folder + name;
            struct stat entry {};
            if (::stat(path.c_str(), &entry) != 0)
                continue; // a dangling link or a file gone meanwhile: nothing to list
            if (S_ISDIR(entry.st_mode)) {
                subfolders.push_back(path + "/");
            } else if (S_ISREG(entry.st_mode)) {
                (isPageFileName(name) ? mListing.pages : mListing.others).push_back(path);
            }
        }
        for (const std::string& subfolder : subfolders) {
            // When the name limit is hit, the names read before it are still filed by the loop
            // above; only the descent stops.
            if (mFull)
                return;
            // The root has depth 0. With maxDepth 64, a folder 64 levels down is still walked and
            // one at level 65 is reported and skipped.
            if (depth + 1 > mLimits.maxDepth) {
                cut("The folder " + subfolder + " lies more than " + std::to_string(mLimits.maxDepth) +
                    " folders deep; it is left out");
                continue;
            }
            mListing.folders.push_back(subfolder);
            walk(subfolder, depth + 1);
        }
    }

private:
    bool readNames(const std::string& folder, std::vector<std::string>& names)
    {
        DIR* dir = ::opendir(folder.c_str());
        if (!dir) {
            problem("The folder " + folder + " cannot be read: " + std::strerror(errno));
            return false;
        }
        while (const dirent* entry = ::readdir(dir)) {
            if (entry->d_name[0] == '.')
                continue;
            // The count runs over the whole walk, not one folder, and leaves out the dot names
            // skipped above.
            if (++mCount > mLimits.maxFiles) {
                mFull = true;
                cut("The site holds more than " + std::to_string(mLimits.maxFiles) +
                    " files and folders; those past them are left out");
                break;
            }
            names.emplace_back(entry->d_name);
        }
        ::closedir(dir);
        // readdir promises no order; the sort gives the name order of the listing.
        std::sort(names.begin(), names.end());
        return true;
    }

    void problem(std::string text) { mListing.problems.push_back(std::move(text)); }
    void cut(std::string text)
    {
        problem(std::move(text));
        mListing.cutShort = true;
    }

    SiteListing& mListing;
    const SiteWalkLimits& mLimits;
    std::set<std::pair<dev_t, ino_t>> mSeen;
    std::size_t mCount = 0;
    bool mFull = false; // maxFiles reached: no further folder is walked
};

} // namespace

bool isPageFileName(const std::string& path)
{
    if (path.size() < 4)
        return false;
    std::string extension = path.substr(path.size() - 4);
    // Only ASCII capitals are folded, whatever the locale: "Index.WBL" counts as a page.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    return extension == ".wbl";
}

SiteListing listSite(const std::string& root, const SiteWalkLimits& limits)
{
    SiteListing listing;
    listing.root = absoluteFolder(root);
    SiteWalk(listing, limits).walk(listing.root, 0);
    return listing;
}

} // namespace webloom
