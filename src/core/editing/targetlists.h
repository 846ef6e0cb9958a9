#pragma once

#include "core/model/pagerecord.h"

#include <string>
#include <vector>

namespace webloom {

// The Anchor dialog's "&Action:" list: the HTML file name of each open page,
// from its window caption (path or generated name), in the given order.
std::vector<std::string> anchorTargets(const std::vector<std::string>& pageCaptions);

// The Jump dialog's "&Jump to:" list: the names of the page's Label objects,
// sorted as the list shows them (A..Z folded, then byte order; equal names
// keep page order).
std::vector<std::string> jumpTargets(const PageRecord& page);

} // namespace webloom
