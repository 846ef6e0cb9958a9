#pragma once

#include <string>
#include <string_view>

namespace webloom {

// The site's icon for a page's HTML5 form: the first of favicon.ico,
// favicon.png and favicon.svg that is a file (or a link to one) in the page
// file's folder, as a name the HTML file beside it reaches; empty when the
// folder has none, and for an untitled page (an empty path), which has no
// folder yet. Looked up anew on each call, so an icon added or removed is
// seen at the next compile.
std::string siteIconBeside(std::string_view pagePath);

} // namespace webloom
