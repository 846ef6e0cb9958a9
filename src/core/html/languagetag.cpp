/*
 * Checks whether a text has the form of a language tag, without asking whether its parts are
 * registered. The text is tried against a fixed list of exceptions, then split at the dashes and
 * read as a private tag or from left to right as language, script, region, variants, extensions
 * and private part. An index moves past each part that fits, and the tag is accepted only if
 * nothing is left over.
 */
#include "core/html/languagetag.h"

#include "core/model/textrules.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <vector>

namespace webloom {

namespace {

bool allOf(std::string_view s, int (*test)(int))
{
    // The cast matters: the character tests are undefined for negative values. An empty text
    // passes, so callers check the length themselves.
    return std::all_of(s.begin(), s.end(), [test](char c) { return test(static_cast<unsigned char>(c)) != 0; });
}

bool alpha(std::string_view s, std::size_t low, std::size_t high)
{
    return s.size() >= low && s.size() <= high && allOf(s, std::isalpha);
}

bool alnum(std::string_view s, std::size_t low, std::size_t high)
{
    return s.size() >= low && s.size() <= high && allOf(s, std::isalnum);
}

bool isDigits(std::string_view s, std::size_t count) { return s.size() == count && allOf(s, std::isdigit); }

std::vector<std::string_view> subtagsOf(std::string_view text)
{
    std::vector<std::string_view> subtags;
    std::size_t start = 0;
    while (true) {
        const std::size_t dash = text.find('-', start);
        // Empty pieces are kept on purpose: en--US yields an empty middle subtag, which fails
        // every length test and so gets the tag refused.
        subtags.push_back(text.substr(start, dash == std::string_view::npos ? std::string_view::npos : dash - start));
        if (dash == std::string_view::npos)
            return subtags;
        start = dash + 1;
    }
}

// "x" followed by one or more subtags of 1 to 8 letters or digits.
bool privateUseFrom(const std::vector<std::string_view>& subtags, std::size_t i)
{
    if (i + 1 >= subtags.size())
        return false;
    for (std::size_t k = i + 1; k < subtags.size(); ++k)
        if (!alnum(subtags[k], 1, 8))
            return false;
    return true;
}

bool isSingleton(std::string_view s)
{
    return s.size() == 1 && std::isalnum(static_cast<unsigned char>(s[0])) && s != "x" && s != "X";
}

bool langtag(const std::vector<std::string_view>& subtags)
{
    std::size_t i = 0;
    // Past the end this yields an empty view, which fails each minimum length, so the steps below
    // need no bounds check.
    const auto at = [&](std::size_t k) { return k < subtags.size() ? subtags[k] : std::string_view(); };
    // language: 2-3 letters with up to three extended subtags, or 4 to 8 letters
    if (alpha(at(i), 2, 3)) {
        ++i;
        for (int extlang = 0; extlang < 3 && alpha(at(i), 3, 3); ++extlang)
            ++i;
    } else if (alpha(at(i), 4, 8)) {
        ++i;
    } else {
        return false;
    }
    // Each optional part is tried once, in this order, so en-Latn-US passes but en-US-Latn leaves
    // a subtag over and fails.
    if (alpha(at(i), 4, 4)) // script
        ++i;
    if (alpha(at(i), 2, 2) || isDigits(at(i), 3)) // region
        ++i;
    while (i < subtags.size()) { // variants
        const std::string_view s = subtags[i];
        // A variant of four characters must start with a digit, as in de-1996.
        const bool variant = alnum(s, 5, 8) || (s.size() == 4 && std::isdigit(static_cast<unsigned char>(s[0])) &&
                                                alnum(s, 4, 4));
        if (!variant)
            break;
        ++i;
    }
    while (i < subtags.size() && isSingleton(subtags[i])) { // extensions
        ++i;
        // A singleton needs at least one subtag after it, so en-a is refused. The loop below stops
        // at the next one-character subtag, which may open another extension or the private part.
        if (!alnum(at(i), 2, 8))
            return false;
        while (alnum(at(i), 2, 8))
            ++i;
    }
    if (i < subtags.size() && (subtags[i] == "x" || subtags[i] == "X"))
        return privateUseFrom(subtags, i);
    return i == subtags.size();
}

// These do not fit the pattern in langtag: in en-gb-oed the last subtag is too short for a
// variant. Entries must be lower case, as they are compared with a lowered copy.
constexpr std::array<std::string_view, 17> IrregularTags = {
    "en-gb-oed", "i-ami", "i-bnn", "i-default", "i-enochian", "i-hak", "i-klingon", "i-lux", "i-mingo",
    "i-navajo", "i-pwn", "i-tao", "i-tay", "i-tsu", "sgn-be-fr", "sgn-be-nl", "sgn-ch-de"};

} // namespace

bool isWellFormedLanguageTag(std::string_view text)
{
    if (text.empty() || text.size() > 255)
        return false;
    const std::string lower = lowerAscii(text);
    if (std::find(IrregularTags.begin(), IrregularTags.end(), lower) != IrregularTags.end())
        return true;
    const std::vector<std::string_view> subtags = subtagsOf(text);
    // The subtags come from the text as typed, so both cases of "x" are tested.
    if (subtags.front() == "x" || subtags.front() == "X")
        return privateUseFrom(subtags, 0);
    return langtag(subtags);
}

std::string_view languageTagProblem()
{
    // Starts with a verb, so a message must put its subject in front.
    return "is not a well-formed language tag (such as en, de-CH or pt-BR)";
}

} // namespace webloom
