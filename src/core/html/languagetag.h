#pragma once

#include <string_view>

namespace webloom {

// Whether text is a well-formed language tag ("en", "de-CH", "sr-Latn-RS",
// "x-private", ...): the syntax of BCP 47, letters in any case, including
// the irregular grandfathered tags. Whether the subtags are registered is
// not asked.
bool isWellFormedLanguageTag(std::string_view text);

// The message that refuses a tag that is not well-formed.
std::string_view languageTagProblem();

} // namespace webloom
