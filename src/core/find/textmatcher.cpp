/*
 * Compiles what the user typed into a matcher, finds its matches in a text and builds the text
 * that replaces a match. A plain search that keeps case and ignores word bounds runs on
 * std::string_view::find alone; the others become a PCRE2 pattern, plain text being escaped first.
 * A null mCompiled tells the two ways apart in findAll. The compiled pattern is only read after
 * compile, while the data of a running match belongs to each findAll call, so copies in several
 * threads can share it.
 */
#include "core/find/textmatcher.h"

// Must stand before the include: it selects PCRE2's 8-bit functions, whose offsets count bytes, as
// those of TextMatch do.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <cctype>

namespace webloom {

namespace {

// Bounds on the backtracking of one match, so that a pattern like (a+)+$
// ends with a message instead of running for ages: far past what any
// sensible pattern takes on a line of a page.
constexpr std::uint32_t MatchLimit = 1'000'000;
constexpr std::uint32_t DepthLimit = 10'000;

// The non-capturing group holds an alternation together, so "cat|dog" is bounded on both sides in
// both branches, and it leaves the numbers of the user's own groups as they are.
constexpr std::string_view WordStart = "(?<!\\w)(?:";
constexpr std::string_view WordEnd = ")(?!\\w)";

// The pattern that matches text as it is: every ASCII character but letters
// and digits escaped, which PCRE2 then takes as itself.
std::string escapedLiteral(std::string_view text)
{
    std::string pattern;
    pattern.reserve(text.size() * 2);
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // "a.b" becomes "a\.b". Bytes from 0x80 up are parts of a UTF-8 character, which a
        // backslash in between would tear apart.
        if (byte < 0x80 && !std::isalnum(byte))
            pattern += '\\';
        pattern += c;
    }
    return pattern;
}

std::string pcreMessage(int code)
{
    PCRE2_UCHAR buffer[256];
    if (pcre2_get_error_message(code, buffer, sizeof buffer) < 0)
        return "error " + std::to_string(code);
    return reinterpret_cast<const char*>(buffer);
}

// Bytes after the first of a UTF-8 character have the form 10xxxxxx: in "é", C3 A9, this holds for
// A9 only.
bool isUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

} // namespace

// Owns the PCRE2 objects, which go when the last matcher sharing them does. Both free functions
// accept null, which compile relies on when it gives up before code or context is set.
struct TextMatcher::Compiled {
    pcre2_code* code = nullptr;
    pcre2_match_context* context = nullptr;
    std::uint32_t groups = 0;
    bool jit = false;
    ~Compiled()
    {
        pcre2_match_context_free(context);
        pcre2_code_free(code);
    }
};

TextMatcher::TextMatcher(std::shared_ptr<const Compiled> compiled, std::string literal, SearchOptions options)
    : mCompiled(std::move(compiled)), mLiteral(std::move(literal)), mOptions(options)
{
}

CompiledMatcher TextMatcher::compile(std::string_view pattern, const SearchOptions& options)
{
    if (pattern.empty())
        return {std::nullopt, "Nothing to find."};
    if (!options.regex && options.matchCase && !options.wholeWords)
        return {TextMatcher(nullptr, std::string(pattern), options), {}};

    std::string source = options.regex ? std::string(pattern) : escapedLiteral(pattern);
    // PCRE2 reports an error's offset in the wrapped source. WordStart is 10 bytes long, so offset
    // 13 there is offset 3 in what the user typed, shown as character 4. An error in the added end
    // is held to just past the pattern.
    std::size_t shift = 0;
    if (options.wholeWords) {
        source = std::string(WordStart) + source + std::string(WordEnd);
        shift = WordStart.size();
    }
    // UCP makes \w, and so the whole-word test, know letters beyond ASCII. MATCH_INVALID_UTF lets
    // a text with broken bytes be searched instead of refused.
    std::uint32_t flags = PCRE2_UTF | PCRE2_MATCH_INVALID_UTF | PCRE2_UCP;
    if (!options.matchCase)
        flags |= PCRE2_CASELESS;
    int errorCode = 0;
    PCRE2_SIZE errorOffset = 0;
    auto compiled = std::make_shared<Compiled>();
    compiled->code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(source.data()), source.size(), flags, &errorCode,
                                   &errorOffset, nullptr);
    if (!compiled->code) {
        const std::size_t at = errorOffset > shift ? errorOffset - shift : 0;
        const std::string what = options.regex ? "The regular expression is not valid: " : "The text to find is not valid: ";
        return {std::nullopt, what + pcreMessage(errorCode) + " at character " +
                                  std::to_string(std::min(at, pattern.size()) + 1) + "."};
    }
    pcre2_pattern_info(compiled->code, PCRE2_INFO_CAPTURECOUNT, &compiled->groups);
    // A failure here is no error: pcre2_match then interprets the pattern, only slower.
    compiled->jit = pcre2_jit_compile(compiled->code, PCRE2_JIT_COMPLETE) == 0;
    compiled->context = pcre2_match_context_create(nullptr);
    if (!compiled->context)
        return {std::nullopt, "The regular expression is too large to be matched."};
    pcre2_set_match_limit(compiled->context, MatchLimit);
    pcre2_set_depth_limit(compiled->context, DepthLimit);
    return {TextMatcher(std::move(compiled), std::string(pattern), options), {}};
}

TextMatches TextMatcher::findAll(std::string_view text) const
{
    TextMatches found;
    if (!mCompiled) {
        // Going on after the whole literal keeps matches apart: "aa" is found once in "aaa". The
        // literal cannot be empty, as compile refuses that; otherwise this loop would not move on.
        for (std::size_t at = text.find(mLiteral); at != std::string_view::npos;
             at = text.find(mLiteral, at + mLiteral.size()))
            found.matches.push_back({at, mLiteral.size(), {}});
        return found;
    }
    const auto subject = reinterpret_cast<PCRE2_SPTR>(text.data());
    std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> data(
        pcre2_match_data_create_from_pattern(mCompiled->code, nullptr), &pcre2_match_data_free);
    if (!data) {
        found.error = "There is not enough memory to search.";
        return found;
    }
    std::size_t offset = 0;
    while (offset <= text.size()) {
        // The whole text is passed with an offset, not its remainder, so that a lookbehind such as
        // the one in WordStart still sees the characters before the offset.
        const int rc = pcre2_match(mCompiled->code, subject, text.size(), offset, 0, data.get(), mCompiled->context);
        if (rc == PCRE2_ERROR_NOMATCH)
            break;
        if (rc < 0) {
            found.matches.clear();
            if (rc == PCRE2_ERROR_MATCHLIMIT || rc == PCRE2_ERROR_DEPTHLIMIT || rc == PCRE2_ERROR_HEAPLIMIT ||
                rc == PCRE2_ERROR_JIT_STACKLIMIT || rc == PCRE2_ERROR_NOMEMORY)
                found.error = "The regular expression is too complex to search this text with; try a simpler one.";
            else
                found.error = "The text cannot be searched: " + pcreMessage(rc) + ".";
            return found;
        }
        const PCRE2_SIZE* vector = pcre2_get_ovector_pointer(data.get());
        const std::size_t start = vector[0];
        const std::size_t end = vector[1];
        if (end <= start) {
            // An empty match is no hit; the search goes on past one character.
            offset = std::max(end, offset) + 1;
            // Without this the next try would start inside a character: after an empty match
            // before "é" the offset goes from 0 to 1 and here on to 2.
            while (offset < text.size() && isUtf8Continuation(text[offset]))
                ++offset;
            continue;
        }
        TextMatch match{start, end - start, {}};
        // Sized for all groups of the pattern, as rc is only one more than the highest group that
        // took part. For "(a)|(b)" on "a", rc is 2 and group 2 stays empty, yet can be looked up.
        match.groups.resize(mCompiled->groups);
        for (std::uint32_t group = 1; group <= mCompiled->groups && static_cast<int>(group) < rc; ++group)
            if (vector[2 * group] != PCRE2_UNSET)
                match.groups[group - 1] = std::string(text.substr(vector[2 * group], vector[2 * group + 1] - vector[2 * group]));
        found.matches.push_back(std::move(match));
        offset = end;
    }
    return found;
}

std::string TextMatcher::replacementFor(const TextMatch& match, std::string_view text, std::string_view replacement) const
{
    if (!mOptions.regex)
        return std::string(replacement);
    std::string out;
    for (std::size_t i = 0; i < replacement.size(); ++i) {
        const char c = replacement[i];
        if (c != '$' || i + 1 == replacement.size()) {
            out += c;
            continue;
        }
        const char next = replacement[i + 1];
        if (next == '$') {
            out += '$';
            ++i;
        } else if (next == '&') {
            out += text.substr(match.start, match.length);
            ++i;
        } else if (std::isdigit(static_cast<unsigned char>(next)) ||
                   (next == '{' && replacement.find('}', i + 2) != std::string_view::npos)) {
            std::size_t j = i + 1;
            const bool braced = next == '{';
            if (braced)
                ++j;
            // Without braces at most two digits are read. The bound on number prevents an
            // overflow: "${1234567}" stops after the 6, finds no "}" there and is kept as typed.
            std::size_t number = 0;
            const std::size_t digitsFrom = j;
            while (j < replacement.size() && std::isdigit(static_cast<unsigned char>(replacement[j])) &&
                   (braced || j - digitsFrom < 2) && number < 100000)
                number = number * 10 + static_cast<std::size_t>(replacement[j++] - '0');
            if (j == digitsFrom || (braced && (j >= replacement.size() || replacement[j] != '}'))) {
                out += c;
                continue;
            }
            if (!braced && number > match.groups.size() && j - digitsFrom == 2) {
                // "$12" with one group: group 1 and a "2".
                --j;
                number /= 10;
            }
            // Number 0 stands for the whole match, and a number past the last group adds nothing.
            if (number == 0)
                out += text.substr(match.start, match.length);
            else if (number <= match.groups.size())
                out += match.groups[number - 1];
            // Leaves i on the last character used, the "}" or the last digit, since the loop adds
            // one.
            i = braced ? j : j - 1;
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace webloom
