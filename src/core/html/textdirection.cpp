/*
 * Decides the writing direction from the language tag alone, by lower-casing its subtags and
 * looking them up in two fixed lists. A script subtag settles the answer at once; the language
 * list is consulted only when the walk over the subtags finds none.
 */
#include "core/html/textdirection.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace webloom {

namespace {

// Entries must be lower case, since the lookup compares them exactly with a lowered subtag. Hebrew
// stands under both he and iw.
constexpr std::array<std::string_view, 13> RightToLeftLanguages = {
    "ar", "ckb", "dv", "fa", "he", "iw", "ks", "ps", "sd", "syr", "ug", "ur", "yi",
};

constexpr std::array<std::string_view, 6> RightToLeftScripts = {"adlm", "arab", "hebr", "nkoo", "syrc", "thaa"};

std::string lowered(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

template <std::size_t N>
bool holds(const std::array<std::string_view, N>& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool isScriptSubtag(std::string_view subtag)
{
    return subtag.size() == 4 &&
           std::all_of(subtag.begin(), subtag.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
}

} // namespace

bool isWrittenRightToLeft(std::string_view tag)
{
    const std::size_t dash = tag.find('-');
    // Without a dash the count is npos, which takes the whole tag.
    const std::string language = lowered(tag.substr(0, dash));
    // The script, when given, is the subtag after the language (and after
    // up to three extended language subtags of three letters).
    for (std::size_t at = dash; at != std::string_view::npos && at + 1 < tag.size();) {
        const std::size_t next = tag.find('-', at + 1);
        const std::string_view subtag = tag.substr(at + 1, next == std::string_view::npos ? next : next - at - 1);
        if (isScriptSubtag(subtag))
            return holds(RightToLeftScripts, lowered(subtag));
        // Stops at a region or other subtag, so a later four-letter one is not taken for a script:
        // en-x-arab ends at x. The letter test stops numeric regions such as 419.
        if (subtag.size() != 3 || !std::isalpha(static_cast<unsigned char>(subtag[0])))
            break;
        at = next;
    }
    return holds(RightToLeftLanguages, language);
}

} // namespace webloom
