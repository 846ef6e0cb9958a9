#pragma once

#include "core/check/finding.h"
#include "core/check/sitefiles.h"
#include "core/html/htmloutput.h"
#include "core/model/pagerecord.h"

#include <string>
#include <vector>

namespace webloom {

// One page to check and where it stands.
struct PageToCheck {
    const PageRecord& page;
    // The page file's path; empty for an untitled page, whose relative paths
    // are looked up from the current folder.
    std::string pagePath;
    // The count line of each object in the page file (from the reader); when
    // it holds fewer entries than the page has objects, the lines are counted
    // as the page-file writer would write the page.
    std::vector<int> objectLines;
};

// What will go wrong when the page is shown in a browser: findings in page
// order (title, background, then the objects). output.version chooses
// whether the Server pictures' rule applies; output.html5 checks the HTML5
// output (labels matched exactly, as in standards mode; pictures without
// text). Reads only what site tells of the disk.
std::vector<Finding> checkPage(const PageToCheck& page, const HtmlOutput& output, SiteFiles& site);

// The count line of each object as the page-file writer writes the page.
std::vector<int> writtenObjectLines(const PageRecord& page);

} // namespace webloom
