#pragma once

#include "core/check/finding.h"
#include "core/model/pagerecord.h"
#include "core/spelling/spellchecker.h"

#include <vector>

namespace webloom {

// The most suggestions a finding names.
inline constexpr std::size_t MaxSpellingSuggestions = 3;

// Info findings "spelling", in page order, for each word of the page's
// shown text (pageSpellingWords) that checker does not know, with up to
// MaxSpellingSuggestions suggestions; a word misspelt twice in one object
// is told once. objectLines as PageToCheck holds them.
std::vector<Finding> spellingFindings(const PageRecord& page, const std::vector<int>& objectLines,
                                      SpellChecker& checker);

} // namespace webloom
