/*
 * Turns a line of text into runs that each carry a style and perhaps a link, and turns runs back
 * into a line. Reading scans from left to right: references are decoded, known tags switch the
 * builder's current style or link, and whatever is not recognised stays as visible text, with a
 * flag raised where a browser would see markup. Writing merges the runs first, then opens and
 * closes tags so that they nest, and escapes the text. Both directions use the same tag table and
 * the same test for script addresses.
 */
#include "core/model/textruns.h"

#include "core/check/htmlcharacterreferences.h"
#include "core/model/lineencoding.h"
#include "core/model/textrules.h"

#include <algorithm>
#include <array>

namespace webloom {

namespace {

constexpr std::string_view Replacement = "\xEF\xBF\xBD"; // U+FFFD


// The order counts: walkTextRuns opens missing tags in this order, so a link starting together
// with bold encloses it. Names must be lower case, because tagAt folds what it read before
// comparing.
constexpr std::array<std::pair<std::string_view, RunTag>, 5> TagNames{{
    {"a", RunTag::Link}, {"b", RunTag::Bold}, {"i", RunTag::Italic}, {"u", RunTag::Underline},
    {"code", RunTag::Code}}};

std::uint8_t styleOf(RunTag name)
{
    switch (name) {
    // A link has no style bit; its address travels beside the style, so opening or closing one
    // leaves the style as it was.
    case RunTag::Link: return 0;
    case RunTag::Bold: return StyleBold;
    case RunTag::Italic: return StyleItalic;
    case RunTag::Underline: return StyleUnderline;
    case RunTag::Code: return StyleCode;
    }
    return 0;
}

std::string_view textOf(RunTag name)
{
    for (const auto& [text, tag] : TagNames)
        if (tag == name)
            return text;
    return {};
}

bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
// The blanks between a tag's name, its attribute and its end, as HTML has them.
bool isTagBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r'; }

// Returns i unchanged when no blank stands there, which is how tagAt notices that a tag name and
// its attribute are not separated.
std::size_t skipBlanks(std::string_view text, std::size_t i)
{
    while (i < text.size() && isTagBlank(text[i]))
        ++i;
    return i;
}

// Writes one to four bytes by the size of c: 0x20AC takes the third branch and gives E2 82 AC. It
// does not check for surrogates or for values past U+10FFFF; ownReference refuses those before
// calling.
void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// A character reference at text[i] ("&"): its length and what it stands for.
struct Reference {
    // Counts from the "&" through the ";", so a reader can step over the whole reference by adding
    // it.
    std::size_t length = 0;
    std::string text;
};

// One of the set's references; nothing for any other text. The numeric ones
// are those a browser reads as the character of that number: not 0, not a
// surrogate, not past U+10FFFF and not 0x80..0x9F (which browsers read as
// Windows-1252).
std::optional<Reference> ownReference(std::string_view text, std::size_t i)
{
    const std::string_view rest = text.substr(i);
    // The names include the semicolon and are matched with their case, so "&lt" without one is not
    // taken here and is left for startsOtherReference to judge.
    for (const auto& [name, character] : {std::pair<std::string_view, char>{"&lt;", '<'}, {"&gt;", '>'},
                                          {"&amp;", '&'}, {"&quot;", '"'}}) {
        if (rest.starts_with(name))
            return Reference{name.size(), std::string(1, character)};
    }
    if (!rest.starts_with("&#"))
        return std::nullopt;
    std::size_t at = 2;
    const bool hex = at < rest.size() && (rest[at] == 'x' || rest[at] == 'X');
    if (hex)
        ++at;
    const std::size_t digitsStart = at;
    std::uint32_t value = 0;
    while (at < rest.size()) {
        const int digit = hex ? hexDigitValue(rest[at]) : (isDigit(rest[at]) ? rest[at] - '0' : -1);
        if (digit < 0)
            break;
        // Capping at 0x110000, the first value past the valid range, keeps the next multiplication
        // within 32 bits. A very long row of digits therefore stays out of range instead of
        // wrapping round to a valid character.
        value = std::min<std::uint32_t>(value * (hex ? 16 : 10) + static_cast<std::uint32_t>(digit), 0x110000);
        ++at;
    }
    if (at == digitsStart || at >= rest.size() || rest[at] != ';')
        return std::nullopt;
    if (value == 0 || value >= 0x110000 || (value >= 0xD800 && value <= 0xDFFF) || (value >= 0x80 && value <= 0x9F))
        return std::nullopt;
    // Here at stands on the ";", counted from the "&". For "&#65;" it is 4, so the length is 5 and
    // the text is "A".
    Reference reference{at + 1, {}};
    appendUtf8(reference.text, static_cast<char32_t>(value));
    return reference;
}

// Whether a browser reads a reference at text[i] ("&") that the set does not hold.
bool startsOtherReference(std::string_view text, std::size_t i)
{
    const std::string_view rest = text.substr(i + 1);
    // Numbers that ownReference refused, such as "&#128;", count here, as do those without a
    // semicolon. A bare "&#" or "&#x" with no digit after it is plain text.
    if (rest.starts_with('#'))
        return rest.size() > 1 && (isDigit(rest[1]) || ((rest[1] == 'x' || rest[1] == 'X') && rest.size() > 2 &&
                                                        hexDigitValue(rest[2]) >= 0));
    return longestNamedReference(rest).has_value();
}

// Whether a browser starts markup (a tag, an end tag, a comment or a
// declaration) at text[i] ("<").
bool startsOtherMarkup(std::string_view text, std::size_t i)
{
    if (i + 1 >= text.size())
        return false;
    const char next = text[i + 1];
    if (isAsciiLetter(next) || next == '!' || next == '?')
        return true;
    return next == '/' && i + 2 < text.size() && (isAsciiLetter(text[i + 2]) || text[i + 2] == '>');
}

// An attribute value's characters with the set's references replaced;
// other marks a reference outside the set.
std::string decodedValue(std::string_view raw, bool& other)
{
    // One pass only: a decoded character is never looked at again, so "&amp;lt;" gives "&lt;" and
    // not "<". A reference outside the set keeps its source characters.
    std::string out;
    for (std::size_t i = 0; i < raw.size();) {
        if (raw[i] == '&') {
            if (const std::optional<Reference> reference = ownReference(raw, i)) {
                out += reference->text;
                i += reference->length;
                continue;
            }
            other = other || startsOtherReference(raw, i);
        }
        out += raw[i++];
    }
    return out;
}

// A tag as read from the source. The address is filled only for an opening link, already decoded,
// and the length covers everything from "<" through ">".
struct Tag {
    RunTag name = RunTag::Bold;
    bool closing = false;
    std::string href;
    std::size_t length = 0;
    bool otherReference = false; // in the address
};

// One of the set's tags at text[i] ("<"); nothing for any other text.
std::optional<Tag> tagAt(std::string_view text, std::size_t i)
{
    Tag tag;
    std::size_t at = i + 1;
    if (at < text.size() && text[at] == '/') {
        tag.closing = true;
        ++at;
    }
    std::size_t nameEnd = at;
    // The name is the whole row of letters, so "br" is looked up as "br" and not taken for "b"
    // with something after it.
    while (nameEnd < text.size() && isAsciiLetter(text[nameEnd]))
        ++nameEnd;
    const std::string name = lowerAscii(text.substr(at, nameEnd - at));
    const auto known = std::find_if(TagNames.begin(), TagNames.end(), [&](const auto& entry) { return entry.first == name; });
    if (known == TagNames.end())
        return std::nullopt;
    tag.name = known->second;
    at = nameEnd;
    if (tag.name == RunTag::Link && !tag.closing) {
        const std::size_t attribute = skipBlanks(text, at);
        // An opening link must have at least one blank and then href as its first attribute; any
        // other form is refused as a whole.
        if (attribute == at || lowerAscii(text.substr(attribute, 4)) != "href")
            return std::nullopt;
        at = skipBlanks(text, attribute + 4);
        if (at >= text.size() || text[at] != '=')
            return std::nullopt;
        at = skipBlanks(text, at + 1);
        if (at >= text.size() || (text[at] != '"' && text[at] != '\''))
            return std::nullopt;
        const char quote = text[at];
        // Only the same kind of quote ends the value, so the other kind and ">" may stand inside
        // the address.
        const std::size_t valueEnd = text.find(quote, at + 1);
        if (valueEnd == std::string_view::npos)
            return std::nullopt;
        tag.href = decodedValue(text.substr(at + 1, valueEnd - at - 1), tag.otherReference);
        at = valueEnd + 1;
    }
    // Nothing but blanks may come before the ">". A second attribute after href, or any attribute
    // on another tag, therefore makes the whole tag unrecognised.
    at = skipBlanks(text, at);
    if (at >= text.size() || text[at] != '>')
        return std::nullopt;
    tag.length = at + 1 - i;
    return tag;
}

// Builds the runs as the reader meets characters and tags.
class RunBuilder {
public:
    void add(std::string_view text)
    {
        if (text.empty())
            return;
        // A new run starts only where the style or link differs from the last run's. Text added in
        // pieces, such as "a", a decoded "&" and "b", thus ends up as one run "a&b".
        if (mRuns.empty() || mRuns.back().style != mStyle || mRuns.back().link != mLink)
            mRuns.push_back(TextRun{{}, mStyle, mLink});
        mRuns.back().text += text;
    }

    bool isOpen(RunTag name) const { return std::find(mOpen.begin(), mOpen.end(), name) != mOpen.end(); }

    // The tag must not be open already. With each name open at most once, one style bit and one
    // address are enough to hold the state, and closing can simply clear them.
    void open(RunTag name, std::string href)
    {
        mOpen.push_back(name);
        if (name == RunTag::Link)
            mLink = std::move(href);
        mStyle = static_cast<std::uint8_t>(mStyle | styleOf(name));
    }

    // Closes the tag; false when it was not the last one open.
    bool close(RunTag name)
    {
        // The tag must be open, which the reader checks with isOpen: for a missing name the step
        // past the found entry would leave the list.
        const auto at = std::find(mOpen.rbegin(), mOpen.rend(), name);
        const bool last = at == mOpen.rbegin();
        // The base of a reverse iterator points one element further on, so it takes one more step
        // to name the found entry itself.
        mOpen.erase(std::next(at).base());
        if (name == RunTag::Link)
            mLink.reset();
        // Tags opened later stay in force: with bold then italic open, closing bold leaves italic
        // for the text that follows.
        mStyle = static_cast<std::uint8_t>(mStyle & ~styleOf(name));
        return last;
    }

    bool anyOpen() const { return !mOpen.empty(); }
    TextRuns take() { return std::move(mRuns); }

private:
    TextRuns mRuns;
    std::vector<RunTag> mOpen;
    std::uint8_t mStyle = 0;
    std::optional<std::string> mLink;
};

// Escapes text so that readTextRuns decodes it again: byte 10 becomes "&#10;", for example, which
// also keeps a line feed out of the line. NUL cannot be kept this way, since a reference to 0 is
// refused. Double quotes need escaping only in an address, where they would end the value.
void appendEscaped(std::string& out, std::string_view text, bool inAddress)
{
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\0')
            out += Replacement;
        else if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (c == '"' && inAddress)
            out += "&quot;";
        else if ((byte < 0x20 && c != '\t') || byte == 0x7F)
            out += "&#" + std::to_string(byte) + ';';
        else
            out += c;
    }
}

// The runs merged where adjacent ones match, without empty ones, and with
// links to scripts as plain text.
TextRuns normalised(const TextRuns& runs)
{
    TextRuns out;
    for (const TextRun& run : runs) {
        if (run.text.empty())
            continue;
        std::optional<std::string> link = run.link;
        // Dropping the link before the comparison below lets the run merge with a plain neighbour
        // of the same style.
        if (link && isScriptAddress(*link))
            link.reset();
        if (!out.empty() && out.back().style == run.style && out.back().link == link)
            out.back().text += run.text;
        else
            out.push_back(TextRun{run.text, run.style, std::move(link)});
    }
    return out;
}

} // namespace

bool mayHoldMarkup(std::string_view line) { return line.find_first_of("<&") != std::string_view::npos; }

ReadTextRuns readTextRuns(std::string_view line)
{
    std::string text = lineAsUtf8(line);
    // No reference stands for a NUL; the browser shows U+FFFD for it.
    for (std::size_t at = text.find('\0'); at != std::string::npos; at = text.find('\0', at))
        text.replace(at, 1, Replacement);
    ReadTextRuns result;
    RunBuilder builder;
    std::size_t plainFrom = 0;
    std::size_t i = 0;
    // Adds the pending source text from plainFrom up to i. It must run before i moves past a
    // reference or tag, or their source characters would be added as text too.
    auto flushPlain = [&] { builder.add(std::string_view(text).substr(plainFrom, i - plainFrom)); };
    while (i < text.size()) {
        const char c = text[i];
        if (c == '&') {
            if (const std::optional<Reference> reference = ownReference(text, i)) {
                flushPlain();
                builder.add(reference->text);
                i += reference->length;
                plainFrom = i;
                continue;
            }
            result.foreignMarkup = result.foreignMarkup || startsOtherReference(text, i);
        } else if (c == '<') {
            std::optional<Tag> tag = tagAt(text, i);
            // The opening tag stays as visible text, and since no link was opened, its end tag
            // does too. Both then also count as foreign markup below.
            if (tag && !tag->closing && tag->name == RunTag::Link && isScriptAddress(tag->href)) {
                result.scriptLink = true;
                tag.reset();
            }
            if (tag && tag->closing != builder.isOpen(tag->name))
                tag.reset(); // opened twice, or closed while not open
            if (tag) {
                flushPlain();
                if (tag->closing) {
                    if (!builder.close(tag->name))
                        result.foreignMarkup = true; // out of order: the browser's nesting differs
                } else {
                    result.foreignMarkup = result.foreignMarkup || tag->otherReference;
                    builder.open(tag->name, std::move(tag->href));
                }
                i += tag->length;
                plainFrom = i;
                continue;
            }
            result.foreignMarkup = result.foreignMarkup || startsOtherMarkup(text, i);
        }
        ++i;
    }
    flushPlain();
    // A tag left open reaches past the line in the browser.
    result.foreignMarkup = result.foreignMarkup || builder.anyOpen();
    result.runs = builder.take();
    return result;
}

// Keeps a stack of open tags and changes as little of it as each run needs. Bold "x", bold italic
// "y", italic "z" opens bold for x, adds italic for y, then closes both and opens italic again for
// z.
void walkTextRuns(const TextRuns& runs, RunMarkup& markup)
{
    struct Open {
        RunTag name;
        std::string href;
    };
    std::vector<Open> open;
    auto wanted = [](const Open& tag, const TextRun& run) {
        // A link is kept only for the same address, so two neighbouring links with different
        // addresses become two separate tags.
        return tag.name == RunTag::Link ? run.link && *run.link == tag.href : (run.style & styleOf(tag.name)) != 0;
    };
    auto closeTop = [&] {
        markup.close(open.back().name);
        open.pop_back();
    };
    for (const TextRun& run : normalised(runs)) {
        const auto unwanted = std::find_if(open.begin(), open.end(), [&](const Open& tag) { return !wanted(tag, run); });
        const auto keep = static_cast<std::size_t>(unwanted - open.begin());
        // Everything opened after the first unwanted tag is closed with it, even if this run wants
        // it, because tags must close innermost first. The loop below opens those again.
        while (open.size() > keep)
            closeTop();
        for (const auto& entry : TagNames) {
            const RunTag tagName = entry.second;
            // Comparing names is enough for links as well: one still open here has already matched
            // this run's address.
            const bool isOpen = std::any_of(open.begin(), open.end(), [&](const Open& tag) { return tag.name == tagName; });
            const bool want = tagName == RunTag::Link ? run.link.has_value() : (run.style & styleOf(tagName)) != 0;
            if (isOpen || !want)
                continue;
            open.push_back(Open{tagName, tagName == RunTag::Link ? *run.link : std::string()});
            markup.open(tagName, open.back().href);
        }
        markup.text(run.text);
    }
    while (!open.empty())
        closeTop();
}

// Passes the walk to a writer that appends to one string. The walk hands over raw text and
// addresses, so all escaping happens in this writer.
std::string writeTextRuns(const TextRuns& runs)
{
    class LineMarkup : public RunMarkup {
    public:
        std::string out;
        void open(RunTag tag, const std::string& link) override
        {
            out += '<';
            out += runTagName(tag);
            if (tag == RunTag::Link) {
                out += " href=\"";
                appendEscaped(out, link, true);
                out += '"';
            }
            out += '>';
        }
        void close(RunTag tag) override
        {
            out += "</";
            out += runTagName(tag);
            out += '>';
        }
        void text(std::string_view text) override { appendEscaped(out, text, false); }
    };
    LineMarkup markup;
    walkTextRuns(runs, markup);
    return std::move(markup.out);
}

std::string_view runTagName(RunTag tag) { return textOf(tag); }

std::string plainText(const TextRuns& runs)
{
    std::string out;
    for (const TextRun& run : runs)
        out += run.text;
    return out;
}

// Gathers what stands before the first colon, skipping tabs and line breaks anywhere and blanks or
// control characters at the start, as browsers do. A script scheme broken up by a tab is thus
// still recognised.
bool isScriptAddress(std::string_view address)
{
    std::string scheme;
    bool colon = false;
    for (const char c : address) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\t' || c == '\n' || c == '\r' || (scheme.empty() && byte <= 0x20))
            continue;
        if (c == ':') {
            colon = true;
            break;
        }
        scheme += c;
        // The longest scheme looked for, "javascript", has 10 characters, so an eleventh settles
        // the answer without reading the rest of the address.
        if (scheme.size() > 10)
            return false;
    }
    const std::string lower = lowerAscii(scheme);
    // Without a colon there is no scheme: the bare word "javascript" is a relative address.
    if (!colon)
        return false;
    return lower == "javascript" || lower == "vbscript";
}

} // namespace webloom
