/*
 * Cuts the path after its last slash, colon or backslash: "C:\Pics\Logo.GIF" gives "logo.gif", and
 * a path without separators is taken whole.
 */
#include "core/editing/browsedpicture.h"

#include "core/model/textrules.h"

namespace webloom {

BrowsedPicture browsedPicture(std::string_view chosenPath)
{
    const std::size_t separator = chosenPath.find_last_of("/:\\");
    const std::string_view bareName =
        separator == std::string_view::npos ? chosenPath : chosenPath.substr(separator + 1);
    return {std::string(chosenPath), lowerAscii(bareName)};
}

} // namespace webloom
