#pragma once

#include "core/site/sitepage.h"

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace webloom {

// Which page of a site links to which page, label and picture, and from
// which object and item: each page's links read once (sitePageOf) and kept
// up to date page by page, for the site check, the site's tree and renames.
// Paths are absolute and normalised. Not safe to change from two threads.
class SiteIndex {
public:
    // root: the site's folder, absolute, ending in "/".
    explicit SiteIndex(std::string root);

    const std::string& root() const { return mRoot; }

    // Puts page in place of what was known of its file.
    void setPage(SitePage page);
    void removePage(const std::string& path);

    // The page kept for path; nullptr when none.
    const SitePage* page(const std::string& path) const;
    // Every page kept, in path order.
    const std::map<std::string, SitePage>& pages() const { return mPages; }

    // A link of a page and the page that holds it.
    struct LinkFrom {
        const SitePage* page = nullptr;
        const SiteLink* link = nullptr;
    };
    // Every link of every page that leads to the file path (any page, the
    // page itself too), in page order; for a page file, the links to its
    // HTML file.
    std::vector<LinkFrom> linksTo(const std::string& path) const;
    // The pages other than the page at pagePath whose links lead to it, in
    // path order.
    std::vector<std::string> pagesLinkingTo(const std::string& pagePath) const;
    // The pages that no other page links to, the entry page apart, in path
    // order.
    std::vector<std::string> unreachablePages(const std::string& entryPage) const;

private:
    void count(const SitePage& page, int step);

    std::string mRoot;
    std::map<std::string, SitePage> mPages;
    // By file led to: how many links of each page lead there.
    std::unordered_map<std::string, std::map<std::string, int>> mInbound;
};

} // namespace webloom
