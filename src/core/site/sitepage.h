#pragma once

#include "core/check/pagelinks.h"
#include "core/model/pagerecord.h"

#include <string>
#include <vector>

namespace webloom {

// One stored address of a page, and where it leads on this computer.
struct SiteLink {
    LinkPlace place = LinkPlace::Anchor;
    int object = -1; // -1 for the background
    int item = -1;   // the list item for ListItem
    std::size_t line = 0;
    std::string text;   // as stored
    // The file it leads to, absolute and normalised; empty when it leads to
    // no file here (empty, a network address, a path from the server's root,
    // the page itself).
    std::string target;
    bool hasFragment = false;
    std::string label; // the fragment, decoded
};

// What the site knows of one page file.
struct SitePage {
    std::string path; // absolute and normalised
    std::string title;
    int objectCount = 0;
    std::vector<SiteLink> links;       // every non-empty address, in page order
    std::vector<std::string> labels;   // the places a jump can lead to
};

// The site's view of page, whose file is pagePath (absolute).
SitePage sitePageOf(const std::string& pagePath, const PageRecord& page);

// The file a stored address leads to for a page in folder (absolute, ending
// in "/"), as sitePageOf reads it: empty when none here. Sets hasFragment
// and label for a link's fragment.
std::string linkedFile(LinkPlace place, const std::string& text, const std::string& folder, bool* hasFragment = nullptr,
                       std::string* label = nullptr);

// The page file whose compiled HTML file is path ("x.htm" gives "x.wbl");
// empty when path is no ".htm" file.
std::string pageFileOfHtml(const std::string& path);

} // namespace webloom
