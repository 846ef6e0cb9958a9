/*
 * Finds, replaces and removes a page's named texts by linear search in a vector, so that entries
 * keep the order they came in.
 */
#include "core/model/pageproperties.h"

#include <algorithm>

namespace webloom {

const std::string& PageProperties::value(std::string_view name) const
{
    // Static, because the returned reference must still be valid after the call when no entry
    // matches.
    static const std::string None;
    const auto found = std::find_if(mEntries.begin(), mEntries.end(), [&](const Entry& e) { return e.first == name; });
    return found == mEntries.end() ? None : found->second;
}

void PageProperties::set(std::string_view name, std::string value)
{
    const auto found = std::find_if(mEntries.begin(), mEntries.end(), [&](const Entry& e) { return e.first == name; });
    if (value.empty()) {
        if (found != mEntries.end())
            mEntries.erase(found);
    } else if (found != mEntries.end()) {
        found->second = std::move(value);
    } else {
        mEntries.emplace_back(std::string(name), std::move(value));
    }
}

} // namespace webloom
