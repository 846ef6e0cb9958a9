/*
 * Keeps a site's links in two maps that must agree: the pages by path, and for each file led to,
 * how many links each page has to it. Both maps change through setPage and removePage, which call
 * count with a step of 1 or -1. linksTo and pagesLinkingTo start from the inbound map, so they
 * need no scan of all the pages.
 */
#include "core/site/siteindex.h"

#include "core/html/htmlpaths.h"

#include <utility>

namespace webloom {

SiteIndex::SiteIndex(std::string root) : mRoot(std::move(root)) {}

void SiteIndex::count(const SitePage& page, int step)
{
    for (const SiteLink& link : page.links) {
        if (link.target.empty())
            continue;
        std::map<std::string, int>& from = mInbound[link.target];
        // A page with three links to one file reaches 3 here, and taking it away steps back to 0.
        // Entries at 0 go, so a page listed under a target has at least one link to it.
        if ((from[page.path] += step) <= 0)
            from.erase(page.path);
        if (from.empty())
            mInbound.erase(link.target);
    }
}

void SiteIndex::setPage(SitePage page)
{
    // The old links must be uncounted while they are still stored; emplace alone would also leave
    // a known page unreplaced.
    removePage(page.path);
    count(page, 1);
    std::string path = page.path;
    mPages.emplace(std::move(path), std::move(page));
}

void SiteIndex::removePage(const std::string& path)
{
    const auto known = mPages.find(path);
    if (known == mPages.end())
        return;
    // Works from the stored links, so it has to come before the erase.
    count(known->second, -1);
    mPages.erase(known);
}

const SitePage* SiteIndex::page(const std::string& path) const
{
    const auto known = mPages.find(path);
    return known == mPages.end() ? nullptr : &known->second;
}

std::vector<SiteIndex::LinkFrom> SiteIndex::linksTo(const std::string& path) const
{
    const std::string target = mPages.contains(path) ? htmlFilePath(path) : path;
    std::vector<LinkFrom> links;
    const auto inbound = mInbound.find(target);
    if (inbound == mInbound.end())
        return links;
    for (const auto& [from, count] : inbound->second) {
        const SitePage* source = page(from);
        if (!source)
            continue;
        for (const SiteLink& link : source->links)
            if (link.target == target)
                links.push_back({source, &link});
    }
    return links;
}

std::vector<std::string> SiteIndex::pagesLinkingTo(const std::string& pagePath) const
{
    std::vector<std::string> pages;
    const auto inbound = mInbound.find(htmlFilePath(pagePath));
    if (inbound == mInbound.end())
        return pages;
    for (const auto& [from, count] : inbound->second)
        if (from != pagePath)
            pages.push_back(from);
    return pages;
}

std::vector<std::string> SiteIndex::unreachablePages(const std::string& entryPage) const
{
    std::vector<std::string> pages;
    for (const auto& [path, page] : mPages)
        if (path != entryPage && pagesLinkingTo(path).empty())
            pages.push_back(path);
    return pages;
}

} // namespace webloom
