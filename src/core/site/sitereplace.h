#pragma once

#include "core/find/pagesearch.h"
#include "core/site/sitewalk.h"

#include <functional>
#include <string>
#include <vector>

namespace webloom {

// One hit in a page of a site, as a list of hits shows it.
struct SiteHit {
    std::string page;     // the page file, absolute
    PageHit hit;
    std::string object;   // the object's name, or "object N"
    int fileLine = 0;     // the page file's line (from 1) that holds it
    std::string before;   // the line's shown text now
    std::string after;    // and after the replace of every chosen hit of the line
};

// A page file's bytes before and after a replace.
struct PageFileChange {
    std::string path;
    std::string oldBytes;
    std::string newBytes;
};

// Everything a replace across a site changes, worked out before anything
// changes.
struct SiteReplacePlan {
    std::vector<SiteHit> hits;  // the chosen hits, in page order
    std::vector<PageFileChange> pages;
    int replaced = 0;
};

struct PlannedSiteReplace {
    SiteReplacePlan plan;
    // Why the replace cannot be made (a bad pattern, a page that cannot be
    // read or written, a line that would grow too long); nothing may be
    // written then.
    std::string error;
    // Pages left out because they are not page files the reader keeps whole
    // (one sentence each); the replace goes on without them.
    std::vector<std::string> problems;
    explicit operator bool() const { return error.empty(); }
};

// Decides which hits a replace takes: all when not given.
using HitChoice = std::function<bool(const SiteHit&)>;

// Finds every hit of matcher in the pages listed and works out each page's
// new bytes (replaceHitsInObjects; every line not replaced in stays byte for
// byte). Refused when a page to change is a symbolic link or lies in a
// folder others may write or this user cannot.
[[nodiscard]] PlannedSiteReplace planSiteReplace(const std::vector<std::string>& pages, const TextMatcher& matcher,
                                                 std::string_view replacement, const HitChoice& choose = {});

struct SiteReplaceResult {
    bool ok = true;
    std::string error;
    explicit operator bool() const { return ok; }
};

// Writes the plan's pages with the atomic writer, all or nothing: refused,
// with nothing written, when a page is not as it was planned from any more;
// a write that fails takes back the pages written before it.
[[nodiscard]] SiteReplaceResult applySiteReplace(const SiteReplacePlan& plan);

} // namespace webloom
