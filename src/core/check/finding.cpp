/*
 * Maps a finding's level to its fixed lower-case word.
 */
#include "core/check/finding.h"

namespace webloom {

std::string_view levelName(FindingLevel level)
{
    switch (level) {
    case FindingLevel::Error:
        return "error";
    case FindingLevel::Warning:
        return "warning";
    case FindingLevel::Info:
        return "info";
    }
    // Reached only for a value outside the three enumerators.
    return "error";
}

} // namespace webloom
