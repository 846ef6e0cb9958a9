#pragma once

#include <string_view>

namespace webloom {

// Whether a page in the language of tag is written right to left: a script
// subtag says so where there is one ("ku-Arab", "az-Arab", "ug-Latn"), else
// the language does (Arabic, Hebrew, Persian, Urdu, Yiddish and the other
// common ones written in the Arabic, Hebrew or Thaana script). Letters in
// any case.
bool isWrittenRightToLeft(std::string_view tag);

} // namespace webloom
