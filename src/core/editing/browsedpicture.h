#pragma once

#include <string>
#include <string_view>

namespace webloom {

// The two picture fields that a Browse button fills from a chosen file.
struct BrowsedPicture {
    std::string picture;        // the full path, case kept: paths are case-sensitive here
    std::string serverLocation; // the bare file name, lower-cased (A..Z only)
};

BrowsedPicture browsedPicture(std::string_view chosenPath);

} // namespace webloom
