#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace webloom {

// How a search reads what the user typed.
struct SearchOptions {
    bool matchCase = false;  // else letters match in either case (Unicode case folding)
    bool wholeWords = false; // a hit neither starts nor ends inside a word
    bool regex = false;      // what is typed is a regular expression (PCRE2, Perl's syntax)
};

// One stretch of a text that matches, in bytes of the UTF-8 text searched,
// and for a regular expression the text of each group (empty for a group
// that took no part).
struct TextMatch {
    std::size_t start = 0;
    std::size_t length = 0;
    std::vector<std::string> groups; // group 1 first
};

// What searching one text gave: the matches in order, never overlapping and
// never empty, or the user's message when the pattern proved too complex
// for the text (a bound on its backtracking was reached).
struct TextMatches {
    std::vector<TextMatch> matches;
    std::string error;
    explicit operator bool() const { return error.empty(); }
};

struct CompiledMatcher;

// A pattern compiled once and matched against many texts. Texts are UTF-8;
// a text that is not valid UTF-8 is searched too, its invalid bytes matching
// nothing. Copies share the compiled pattern; matching is safe from several
// threads at once.
class TextMatcher {
public:
    // An empty pattern is refused ("Nothing to find.").
    static CompiledMatcher compile(std::string_view pattern, const SearchOptions& options);

    [[nodiscard]] TextMatches findAll(std::string_view text) const;

    const SearchOptions& options() const { return mOptions; }
    // The text to find when it is matched as typed, byte for byte (plain
    // text, case kept, not whole words); empty otherwise.
    std::string_view exactText() const { return mCompiled ? std::string_view() : std::string_view(mLiteral); }

    // The text a match is replaced by: replacement as typed, or for a regular
    // expression with "$&" the whole match, "$1".."$99" (or "${N}") its
    // groups and "$$" a dollar sign.
    std::string replacementFor(const TextMatch& match, std::string_view text, std::string_view replacement) const;

private:
    struct Compiled;
    TextMatcher(std::shared_ptr<const Compiled> compiled, std::string literal, SearchOptions options);

    std::shared_ptr<const Compiled> mCompiled; // null for a plain, case-sensitive search
    std::string mLiteral;
    SearchOptions mOptions;
};

// A compiled matcher, or the user's message why the pattern cannot be one
// ("The regular expression is not valid: missing closing parenthesis at
// character 4").
struct CompiledMatcher {
    std::optional<TextMatcher> matcher;
    std::string error;
    explicit operator bool() const { return matcher.has_value(); }
};


} // namespace webloom
