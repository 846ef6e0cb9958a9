/*
 * Turns the raw text of an attribute value into the text it stands for, in UTF-8. One pass copies
 * the stretches between ampersands unchanged and resolves what follows each one: a numeric
 * reference is summed digit by digit, mapped to a permitted character and encoded, while a name
 * goes to longestNamedReference. Output is never scanned again, so "&amp;lt;" yields "&lt;" and
 * not "<".
 */
#include "core/check/htmlcharacterreferences.h"

#include <array>
#include <cstdint>

namespace webloom {

namespace {

bool isAsciiAlphanumeric(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Returns -1 for a character that is no digit in the chosen base, which is what ends the caller's
// digit loop.
int digitValue(char c, bool hex)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (hex && c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (hex && c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Expects a code already passed through referencedCharacter, so no surrogate and nothing above
// 0x10FFFF. For example 0xE9 takes the two-byte branch and gives 0xC3 0xA9.
void appendUtf8(std::string& out, std::uint32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// What a numeric reference to code stands for: nothing valid becomes U+FFFD,
// and the C1 controls are read as the Windows-1252 characters of those bytes.
std::uint32_t referencedCharacter(std::uint32_t code)
{
    // Indexed by code - 0x80: "&#150;" reads entry 22, U+2013. Entries such as 0x81 map to
    // themselves.
    static constexpr std::array<std::uint16_t, 32> Windows1252 = {
        0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x8D,   0x017D, 0x8F,   0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};
    if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0xFFFD;
    if (code >= 0x80 && code <= 0x9F)
        return Windows1252[code - 0x80];
    return code;
}

} // namespace

std::string decodedAttributeValue(std::string_view raw)
{
    std::string out;
    out.reserve(raw.size());
    std::size_t i = 0;
    while (i < raw.size()) {
        const std::size_t amp = raw.find('&', i);
        out.append(raw.substr(i, amp == std::string_view::npos ? std::string_view::npos : amp - i));
        if (amp == std::string_view::npos)
            break;
        i = amp + 1;
        if (i < raw.size() && raw[i] == '#') {
            const bool hex = i + 1 < raw.size() && (raw[i + 1] == 'x' || raw[i + 1] == 'X');
            std::size_t digits = i + (hex ? 2 : 1);
            std::uint32_t code = 0;
            const std::size_t first = digits;
            // The cap keeps a long run of digits from overflowing 32 bits; once reached, it holds
            // for all further digits, so the result is U+FFFD.
            for (int value = 0; digits < raw.size() && (value = digitValue(raw[digits], hex)) >= 0; ++digits)
                code = std::min<std::uint32_t>(code * (hex ? 16 : 10) + static_cast<std::uint32_t>(value), 0x110000);
            if (digits == first) {
                out += '&'; // no digits: no reference
                // i still points at the "#", so the next round copies it as plain text.
                continue;
            }
            appendUtf8(out, referencedCharacter(code));
            // The ";" is optional after digits and is swallowed when present.
            i = digits < raw.size() && raw[digits] == ';' ? digits + 1 : digits;
            continue;
        }
        const std::optional<NamedReferenceMatch> match = longestNamedReference(raw.substr(i));
        const std::size_t end = match ? i + match->length : i;
        // In an attribute a name without its ";" is kept as written when a
        // letter, a digit or "=" follows it.
        if (!match || (raw[end - 1] != ';' && end < raw.size() && (raw[end] == '=' || isAsciiAlphanumeric(raw[end])))) {
            // Only the "&" is written here; the name itself follows as plain text in the next
            // round, so "&ampx" comes out whole.
            out += '&';
            continue;
        }
        out.append(match->text);
        i = end;
    }
    return out;
}

} // namespace webloom
