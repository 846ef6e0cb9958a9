/*
 * Gives reports the lowercase word for a finding's level.
 */
#include "core/check/finding.h"

namespace webloom {

std::string_view levelName(FindingLevel level)
{
    return level == FindingLevel::Error ? "error" : "warning";
}

} // namespace webloom
