#pragma once

#include <string>

namespace webloom {

// The file in a site's folder that holds what the user set for the site:
// lines of "key=value"; "entry=PATH" names the entry page, relative to the
// site's folder.
inline constexpr const char* SiteSettingsName = ".webloom-site";

// The site's entry page, which needs no link to it: the page that the
// settings file names, else the folder's "index.wbl". root is absolute and
// ends in "/"; the path given back is absolute and normalised.
std::string entryPage(const std::string& root);

} // namespace webloom
