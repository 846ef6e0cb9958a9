/*
 * Takes the indent from level alone: level 1 with "   Home" gives " Home", and negative levels
 * count as 0.
 */
#include "core/editing/listitementry.h"

#include "core/model/textrules.h"

namespace webloom {

std::string listItemEntry(int level, std::string_view caption)
{
    return std::string(static_cast<std::size_t>(level < 0 ? 0 : level), ' ') + removeLeadingBlanks(caption);
}

} // namespace webloom
