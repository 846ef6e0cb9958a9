#pragma once

#include "core/check/finding.h"
#include "core/html/htmloutput.h"

#include <string>
#include <vector>

namespace webloom {

// The findings of one page file of a site.
struct PageFindings {
    std::string page;
    std::vector<Finding> findings;
    std::string readError; // the reader's message when the page cannot be read
};

// What the check finds in the pages of a site before it is published.
struct SiteCheck {
    std::vector<PageFindings> pages; // only pages with findings or a read error, in the given order
    std::size_t errors = 0;          // error findings and pages that cannot be read
    std::size_t warnings = 0;
};

// Checks each page file as webloom-check does, for output in the Server version.
SiteCheck checkSitePages(const std::vector<std::string>& pagePaths, const HtmlOutput& output);

} // namespace webloom
