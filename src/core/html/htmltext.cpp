/*
 * Converts property lines and typed addresses into text that can stand in an HTML document, an
 * attribute or a URL. The text functions start from documentCharacters, which leaves valid UTF-8
 * without forbidden characters, and then test or escape it. The address functions work on the
 * UTF-8 bytes from lineAsUtf8 instead, because what may not stand in a URL is percent-encoded
 * there rather than replaced. cssUrlOf builds on urlOf and adds a stricter rule for schemes.
 */
#include "core/html/htmltext.h"

#include "core/html/typedaddress.h"
#include "core/model/lineencoding.h"
#include "core/model/textrules.h"

#include <algorithm>
#include <cctype>

namespace webloom {

namespace {

constexpr std::string_view Replacement = "\xEF\xBF\xBD"; // U+FFFD

// Decodes the UTF-8 character at bytes[i] (valid UTF-8), advancing i.
char32_t nextCharacter(std::string_view bytes, std::size_t& i)
{
    const auto b = static_cast<unsigned char>(bytes[i++]);
    if (b < 0x80)
        return b;
    const int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : 1;
    char32_t c = b & (0x3F >> extra);
    for (int k = 0; k < extra && i < bytes.size(); ++k)
        c = (c << 6) | (static_cast<unsigned char>(bytes[i++]) & 0x3F);
    return c;
}

bool forbiddenInHtml(char32_t c)
{
    if (c < 0x20)
        return c != '\t' && c != '\n';
    // The last test catches the final two code points of every plane, such as U+FFFE and U+1FFFF.
    // U+FFFD, the replacement itself, passes, so text already converted is not changed again.
    return (c >= 0x7F && c <= 0x9F) || (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE;
}

void appendPercent(std::string& out, unsigned char byte)
{
    out += '%';
    appendHexByte(out, byte);
}

// Judges a byte on its own. "%" and "#" pass here, so callers must handle them first where their
// position or meaning matters, as they must the brackets of a host.
bool mayStandInUrl(unsigned char c)
{
    if (c <= 0x20 || c >= 0x7F)
        return false;
    switch (c) {
    case '"': case '<': case '>': case '\\': case '^': case '`': case '{': case '|': case '}': case '[': case ']':
        return false;
    default:
        return true;
    }
}

// Whether address[0..colon) is a scheme: a letter, then letters, digits, "+", "-", ".".
bool isScheme(std::string_view address, std::size_t colon)
{
    // The test for 0 comes first, so that address[0] is not read from an empty address.
    if (colon == 0 || !std::isalpha(static_cast<unsigned char>(address[0])))
        return false;
    for (std::size_t i = 1; i < colon; ++i) {
        const auto c = static_cast<unsigned char>(address[i]);
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.')
            return false;
    }
    return true;
}

// The combining marks of the scripts a page is likely to hold.
bool isCombiningMark(char32_t c)
{
    struct Range {
        char32_t first;
        char32_t last;
    };
    // Both ends of a range belong to it; a single mark has the same value twice.
    constexpr Range Marks[] = {
        {0x0300, 0x036F}, {0x0483, 0x0489}, {0x0591, 0x05BD}, {0x05BF, 0x05BF}, {0x05C1, 0x05C2},
        {0x05C4, 0x05C5}, {0x05C7, 0x05C7}, {0x0610, 0x061A}, {0x064B, 0x065F}, {0x0670, 0x0670},
        {0x06D6, 0x06DC}, {0x06DF, 0x06E4}, {0x06E7, 0x06E8}, {0x06EA, 0x06ED}, {0x0711, 0x0711},
        {0x0730, 0x074A}, {0x07A6, 0x07B0}, {0x07EB, 0x07F3}, {0x07FD, 0x07FD}, {0x0816, 0x082D},
        {0x0859, 0x085B}, {0x08D3, 0x0903}, {0x093A, 0x094F}, {0x0951, 0x0957}, {0x0962, 0x0963},
        {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF}, {0x200C, 0x200D}, {0x20D0, 0x20FF}, {0x302A, 0x302F},
        {0x3099, 0x309A}, {0xFE00, 0xFE0F}, {0xFE20, 0xFE2F}};
    for (const Range& range : Marks)
        if (c >= range.first && c <= range.last)
            return true;
    return false;
}

bool knownToCss(std::string_view scheme)
{
    const std::string lower = lowerAscii(scheme);
    return lower == "http" || lower == "https" || lower == "ftp" || lower == "file" || lower == "data" ||
           lower == "mailto";
}

} // namespace

std::string documentCharacters(std::string_view line)
{
    const std::string text = lineAsUtf8(line);
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        // Remembers where the character began, so that an allowed one is copied as its original
        // bytes instead of being encoded again.
        const std::size_t start = i;
        if (forbiddenInHtml(nextCharacter(text, i)))
            out += Replacement;
        else
            out.append(text, start, i - start);
    }
    return out;
}

bool holdsVisibleText(std::string_view line)
{
    const std::string text = documentCharacters(line);
    std::size_t i = 0;
    while (i < text.size()) {
        // U+FFFD is not in this list, so a line with just a control character counts as visible.
        // An empty line does not.
        const char32_t c = nextCharacter(text, i);
        const bool space = c == ' ' || c == '\t' || c == '\n' || c == 0xA0 || c == 0x1680 ||
                           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
                           c == 0x205F || c == 0x3000 || c == 0xFEFF;
        if (!space)
            return true;
    }
    return false;
}

void appendHtmlText(std::string& out, std::string_view line, TextPlace place)
{
    const std::string text = documentCharacters(line);
    std::size_t first = 0;
    // The empty test must stand before nextCharacter, which reads a byte unchecked. The position
    // it moves is not used again: the loop below starts at the first byte.
    if (place == TextPlace::LineStart && !text.empty() && isCombiningMark(nextCharacter(text, first)))
        out += "\xE2\x97\x8C"; // U+25CC
    // Going byte by byte cannot split a character, since the bytes of a multi-byte UTF-8 character
    // are all 0x80 or above and match none of the cases.
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
}

std::string urlOf(std::string_view address)
{
    std::string out;
    const std::string text = lineAsUtf8(typedAddress(address));
    const std::size_t colon = text.find(':');
    const std::size_t firstDelimiter = text.find_first_of("/?#");
    // A colon after a delimiter ends no scheme: in a/b:c the colon is at 3 and the slash at 1.
    // With no delimiter, firstDelimiter is npos, the largest value, and the comparison still
    // holds.
    const bool hasScheme = colon != std::string::npos && colon < firstDelimiter && isScheme(text, colon);
    // The authority after "scheme://" keeps the brackets of an IPv6 host.
    std::size_t authorityEnd = 0;
    if (hasScheme && text.compare(colon + 1, 2, "//") == 0)
        authorityEnd = std::min(text.find_first_of("/?#", colon + 3), text.size());
    bool inFragment = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if ((c == '[' || c == ']') && i < authorityEnd) {
            out += static_cast<char>(c);
        } else if (c == '%') {
            // An existing escape such as %20 stays as typed; its two digits follow as ordinary
            // characters. 100% becomes 100%25.
            if (i + 2 < text.size() && hexDigitValue(text[i + 1]) >= 0 && hexDigitValue(text[i + 2]) >= 0)
                out += '%';
            else
                appendPercent(out, c);
        } else if (c == '#') {
            // The first "#" starts the fragment and later ones are data: a#b#c becomes a#b%23c.
            if (inFragment)
                appendPercent(out, c);
            else
                out += '#';
            // Without this, a browser would take what stands before the colon for a scheme.
            // 12:30.htm becomes 12%3A30.htm; later colons are left alone.
            inFragment = true;
        } else if (c == ':' && i == colon && !hasScheme) {
            appendPercent(out, c);
        } else if (mayStandInUrl(c)) {
            out += static_cast<char>(c);
        } else {
            appendPercent(out, c);
        }
    }
    return out;
}

std::string cssUrlOf(std::string_view address)
{
    std::string url = urlOf(address);
    const std::size_t colon = url.find(':');
    // Runs on the finished URL, so the name is compared after urlOf's encoding and in any case of
    // letters. HTTP: stays, while foo:bar becomes foo%3Abar.
    if (colon != std::string::npos && colon < url.find_first_of("/?#") && !knownToCss(url.substr(0, colon)))
        url.replace(colon, 1, "%3A");
    return url;
}

std::string fragmentOf(std::string_view id)
{
    std::string out = "#";
    for (const char ch : lineAsUtf8(id)) {
        const auto c = static_cast<unsigned char>(ch);
        // An id is literal text, so "%" is encoded even before two hex digits, unlike in urlOf:
        // the id 50%20 gives #50%2520, which decodes back to the same id.
        if (mayStandInUrl(c) && c != '%' && c != '#')
            out += ch;
        else
            appendPercent(out, c);
    }
    return out;
}

} // namespace webloom
