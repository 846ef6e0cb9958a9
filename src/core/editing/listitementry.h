#pragma once

#include <string>
#include <string_view>

namespace webloom {

// An entry of a list object's item list: one space per nesting level, then
// the caption without its leading blanks.
std::string listItemEntry(int level, std::string_view caption);

} // namespace webloom
