#pragma once

#include "core/model/pagerecord.h"

#include <string>
#include <vector>

namespace webloom {

// The places of a page that a jump can lead to: the objects whose kind names
// a place (its labels), in page order. Jump lists, the checker, the site's
// label sets and the HTML5 ids all read them here.
std::vector<int> labelIndices(const PageRecord& page);
// Their names (the name lines), in page order, repeats kept.
std::vector<std::string> labelNames(const PageRecord& page);

} // namespace webloom
