#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace webloom {

// How far a walk through a site's folders goes, so that a huge tree or a
// deep chain of folders cannot make it run without end.
struct SiteWalkLimits {
    std::size_t maxFiles = 200000; // names read: files and folders together
    int maxDepth = 64;             // folders below the site's folder
};

// The files of a site: its folder and every folder below it, in name order
// (a folder's files before its folders). Links are followed for reading: a
// link to a file lists the link's path, a link to a folder is walked once,
// and a folder reached again (a loop of links) is not walked a second time.
// Names starting with "." (the site's own bookkeeping, version control) are
// left out.
struct SiteListing {
    std::string root;                 // the site's folder, absolute, ending in "/"
    std::vector<std::string> pages;   // page files (".wbl"), absolute
    std::vector<std::string> others;  // every other regular file, absolute
    std::vector<std::string> folders; // the folders below the root, absolute, ending in "/"
    // What could not be walked, one sentence each ("The folder X cannot be
    // read: Permission denied").
    std::vector<std::string> problems;
    bool cutShort = false; // a limit was reached: what lies past it is not listed
};

// Walks the folder at root (made absolute from the current folder). A root
// that is no readable folder gives a listing with one problem.
SiteListing listSite(const std::string& root, const SiteWalkLimits& limits = {});

// Whether path names a page file by its extension (".wbl", any case).
bool isPageFileName(const std::string& path);

} // namespace webloom
