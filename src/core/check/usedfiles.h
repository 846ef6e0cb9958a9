#pragma once

#include "core/model/pagerecord.h"

#include <string>
#include <vector>

namespace webloom {

// The files on this computer that what a page shows and what the checker
// finds in it depend on: its pictures and background picture, the files its
// links lead to and, for a link to an HTML file, the page file beside it
// whose labels the link may name. Relative paths are looked up in folder
// (see pageFolder). Each path once, in page order.
std::vector<std::string> filesUsedByPage(const PageRecord& page, const std::string& folder);

} // namespace webloom
