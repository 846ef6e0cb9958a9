#pragma once

#include "core/html/outputversion.h"

#include <string>

namespace webloom {

// Which HTML a compilation writes. The version decides how pictures are
// addressed; html5 chooses between the legacy form (the same bytes as ever)
// and the HTML5 form (valid, in standards mode, escaped text).
struct HtmlOutput {
    HtmlOutput(OutputVersion outputVersion = OutputVersion::Server) : version(outputVersion) {}

    OutputVersion version;
    bool html5 = false;
    // The page's language for the HTML5 form, a well-formed language tag.
    std::string language = "en";
    // The page file's name (without its folder): the HTML5 title of a page
    // whose title is empty.
    std::string pageName;
    // The site's icon beside the page (siteIconBeside), which the HTML5 form
    // names in a <link rel="icon">; empty for none, and no link is written,
    // so the browser asks for no icon that is not there.
    std::string siteIcon;
    // Where the HTML5 form looks up the page's pictures for their sizes
    // (see pageFolder); empty means the current folder.
    std::string pageFolder;
};

} // namespace webloom
