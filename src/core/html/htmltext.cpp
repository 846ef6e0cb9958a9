#include "core/html/htmltext.h"

#include "core/model/lineencoding.h"
#include "core/model/textrules.h"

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
    return (c >= 0x7F && c <= 0x9F) || (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE;
}

void appendPercent(std::string& out, unsigned char byte)
{
    constexpr std::string_view Hex = "0123456789ABCDEF";
    out += '%';
    out += Hex[byte >> 4];
    out += Hex[byte & 0x0F];
}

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
    if (colon == 0 || !std::isalpha(static_cast<unsigned char>(address[0])))
        return false;
    for (std::size_t i = 1; i < colon; ++i) {
        const auto c = static_cast<unsigned char>(address[i]);
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.')
            return false;
    }
    return true;
}

} // namespace

std::string documentCharacters(std::string_view line)
{
    const std::string text = lineAsUtf8(line);
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t start = i;
        if (forbiddenInHtml(nextCharacter(text, i)))
            out += Replacement;
        else
            out.append(text, start, i - start);
    }
    return out;
}

void appendHtmlText(std::string& out, std::string_view line)
{
    for (const char c : documentCharacters(line)) {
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
    const std::string text = lineAsUtf8(address);
    const std::size_t colon = text.find(':');
    const std::size_t firstDelimiter = text.find_first_of("/?#");
    const bool hasScheme = colon != std::string::npos && colon < firstDelimiter && isScheme(text, colon);
    bool inFragment = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '%') {
            if (i + 2 < text.size() && hexDigitValue(text[i + 1]) >= 0 && hexDigitValue(text[i + 2]) >= 0)
                out += '%';
            else
                appendPercent(out, c);
        } else if (c == '#') {
            if (inFragment)
                appendPercent(out, c);
            else
                out += '#';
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

std::string fragmentOf(std::string_view id)
{
    std::string out = "#";
    for (const char ch : lineAsUtf8(id)) {
        const auto c = static_cast<unsigned char>(ch);
        if (mayStandInUrl(c) && c != '%' && c != '#')
            out += ch;
        else
            appendPercent(out, c);
    }
    return out;
}

} // namespace webloom
