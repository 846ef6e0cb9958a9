// The matcher: plain text in either case or the same case, whole words,
// regular expressions, texts that are not UTF-8, and the bounds that stop a
// pattern that would backtrack without end.
#include "core/find/textmatcher.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace webloom;

namespace {

// One search of one text. The row's name becomes part of the test's name, so it must be unique and
// made of letters, digits and underscores.
struct MatchCase {
    const char* name;
    std::string pattern;
    SearchOptions options;
    std::string text;
    std::vector<std::string> expected; // the texts matched, in order
};

// The flags are, in order, same case, whole words and regular expression.
constexpr SearchOptions Plain{};
constexpr SearchOptions Cased{true, false, false};
constexpr SearchOptions Words{false, true, false};
constexpr SearchOptions Regex{false, false, true};
constexpr SearchOptions CasedRegex{true, false, true};

std::vector<MatchCase> matchCases()
{
    // Hits never overlap: "aaaaa" holds "aa" twice and the last letter is left over. An apostrophe
    // ends a word, so "cat's" counts and "scatter" does not. After an empty match the search must
    // step over a whole character, since the middle of the two-byte "é" is no valid place to go
    // on. The literal after \xFF is split because the "c" would otherwise be read as part of the
    // escape.
    return {
        {"either_case", "cat", Plain, "Cat cat CAT", {"Cat", "cat", "CAT"}},
        {"same_case", "cat", Cased, "Cat cat CAT", {"cat"}},
        {"inside_words", "cat", Plain, "concatenate", {"cat"}},
        {"whole_words", "cat", Words, "cat concat cat's scatter CAT", {"cat", "cat", "CAT"}},
        {"whole_words_unicode", "été", Words, "étés été", {"été"}},
        {"unicode_case", "ÉTÉ", Plain, "un été", {"été"}},
        {"apart_not_overlapping", "aa", Cased, "aaaaa", {"aa", "aa"}},
        {"apart_not_overlapping_either_case", "aa", Plain, "aAaa", {"aA", "aa"}},
        {"literal_keeps_regex_characters", "a.b(", Plain, "a.b( axb(", {"a.b("}},
        {"literal_backslashes", "\\E*", Plain, "x\\E*y", {"\\E*"}},
        {"regex_class", "c[aeiou]t", Regex, "cat cot cut cyt", {"cat", "cot", "cut"}},
        {"regex_same_case", "c.t", CasedRegex, "CAT cat", {"cat"}},
        {"regex_empty_matches_are_no_hits", "x*", Regex, "axxbx", {"xx", "x"}},
        {"regex_empty_at_a_letter_of_two_bytes", "y?", Regex, "éyé", {"y"}},
        {"not_utf8_text", "caf", Plain, "caf\xE9 caf", {"caf", "caf"}},
        {"not_utf8_text_regex_dot", "a.c", Regex, "a\xFF" "c abc", {"abc"}},
        {"nothing", "dog", Plain, "cat", {}},
    };
}

class MatcherCases : public testing::TestWithParam<MatchCase> {};

TEST_P(MatcherCases, FindsTheExpectedTexts)
{
    const MatchCase& c = GetParam();
    const CompiledMatcher compiled = TextMatcher::compile(c.pattern, c.options);
    ASSERT_TRUE(compiled) << compiled.error;
    const TextMatches found = compiled.matcher->findAll(c.text);
    ASSERT_TRUE(found) << found.error;
    std::vector<std::string> texts;
    for (const TextMatch& match : found.matches) {
        EXPECT_GT(match.length, 0u);
        // Start and length count bytes of the text as given, not characters, even where it holds
        // accented letters or bytes that are not UTF-8.
        texts.push_back(c.text.substr(match.start, match.length));
    }
    EXPECT_EQ(texts, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, MatcherCases, testing::ValuesIn(matchCases()),
                         [](const testing::TestParamInfo<MatchCase>& info) { return std::string(info.param.name); });

TEST(TextMatcher, RefusesAnInvalidExpressionWithWhereItFails)
{
    const CompiledMatcher compiled = TextMatcher::compile("ab(cd", Regex);
    ASSERT_FALSE(compiled);
    EXPECT_NE(compiled.error.find("The regular expression is not valid: "), std::string::npos) << compiled.error;
    // Places count from 1. The missing parenthesis is noticed only at the end, so the place for
    // the five characters of "ab(cd" is one past the last.
    EXPECT_NE(compiled.error.find("at character 6"), std::string::npos) << compiled.error;
    // Whole words wrap the expression; the place counts in what was typed.
    const CompiledMatcher wrapped = TextMatcher::compile("a[b", SearchOptions{false, true, true});
    ASSERT_FALSE(wrapped);
    EXPECT_NE(wrapped.error.find("at character 4"), std::string::npos) << wrapped.error;
    EXPECT_FALSE(TextMatcher::compile("", Plain));
    EXPECT_EQ(TextMatcher::compile("", Plain).error, "Nothing to find.");
    // A pattern that is not UTF-8 is refused, unlike a text, which is still searched.
    EXPECT_FALSE(TextMatcher::compile("\xFF", Regex));
}

TEST(TextMatcher, StopsAPatternThatBacktracksWithoutEnd)
{
    // A run of letters can be split into ones and twos in a number of ways that grows
    // exponentially: five letters already give 8. The "b" makes "$" fail after each split, so
    // without a bound all of them would be tried for 200 letters.
    const CompiledMatcher compiled = TextMatcher::compile("(a|aa)+$", Regex);
    ASSERT_TRUE(compiled) << compiled.error;
    const auto started = std::chrono::steady_clock::now();
    const TextMatches found = compiled.matcher->findAll(std::string(200, 'a') + "b");
    EXPECT_FALSE(found);
    EXPECT_TRUE(found.matches.empty());
    EXPECT_NE(found.error.find("too complex"), std::string::npos) << found.error;
    // The bound is generous so that slow machines pass; it only tells a search that stops from one
    // that does not.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(30));
}

TEST(TextMatcher, ReplacementTakesGroupsOfARegularExpression)
{
    const CompiledMatcher compiled = TextMatcher::compile("(\\w+) (\\w+)", Regex);
    ASSERT_TRUE(compiled);
    const std::string text = "hello world";
    const TextMatches found = compiled.matcher->findAll(text);
    ASSERT_EQ(found.matches.size(), 1u);
    const TextMatch& match = found.matches.front();
    // Group 1 is "hello" and group 2 is "world". "$10" becomes group 1 followed by "0", as there
    // is no group 10, while "$9" has no shorter reading and gives nothing. "$$" stands for one
    // dollar sign, so the 1 after it is ordinary text. A dollar sign that starts no complete
    // reference stays as typed.
    const struct {
        const char* typed;
        const char* expected;
    } cases[] = {
        {"$2 $1", "world hello"}, {"[$&]", "[hello world]"}, {"$$1", "$1"},     {"${1}0", "hello0"},
        {"$10", "hello0"},        {"$9", ""},                {"a$", "a$"},      {"$x", "$x"},
        {"${1", "${1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(compiled.matcher->replacementFor(match, text, c.typed), c.expected) << c.typed;
    // Plain text replaces as typed.
    const CompiledMatcher plain = TextMatcher::compile("hello", Plain);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain.matcher->replacementFor(plain.matcher->findAll(text).matches.front(), text, "$1 $&"), "$1 $&");
}

} // namespace
