/*
 * Brings property lines of unknown encoding to UTF-8. A strict check goes over the line sequence
 * by sequence; if it passes, the line is copied as it is, otherwise each byte is converted as
 * Windows-1252. The decision covers the whole line, so one stray byte has all its bytes read as
 * single characters.
 */
#include "core/model/lineencoding.h"

#include <array>
#include <cstdint>

namespace webloom {

namespace {

// Windows-1252 for 0x80..0x9F; the five unassigned bytes keep their C1 code.
constexpr std::array<char16_t, 32> Cp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Handles up to three bytes, enough for the Windows-1252 characters, which all lie below 0x10000.
// 0x20AC gives E2 82 AC.
void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

// The caller must pass an at inside bytes, since the lead byte is read without a test.
std::size_t utf8SequenceLength(std::string_view bytes, std::size_t at)
{
    const auto b = static_cast<unsigned char>(bytes[at]);
    if (b < 0x80)
        return 1;
    std::size_t extra = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // C0 and C1 are left out because they could only start overlong forms.
    if (b >= 0xC2 && b <= 0xDF) {
        extra = 1;
    } else if (b >= 0xE0 && b <= 0xEF) {
        extra = 2;
        if (b == 0xE0)
            low = 0xA0; // shorter forms are overlong
        else if (b == 0xED)
            high = 0x9F; // beyond are the surrogates
    } else if (b >= 0xF0 && b <= 0xF4) {
        extra = 3;
        if (b == 0xF0)
            low = 0x90; // shorter forms are overlong
        else if (b == 0xF4)
            high = 0x8F; // beyond is past U+10FFFF
    } else {
        return 0;
    }
    // The count from at includes the lead byte, so it must exceed extra: a two-byte lead at the
    // very end has 1 <= 1 and fails.
    if (bytes.size() - at <= extra)
        return 0;
    for (std::size_t k = 1; k <= extra; ++k) {
        const auto c = static_cast<unsigned char>(bytes[at + k]);
        // Only the first continuation byte has the narrowed range; later ones take 80 to BF.
        if (c < (k == 1 ? low : 0x80) || c > (k == 1 ? high : 0xBF))
            return 0;
    }
    return extra + 1;
}

bool isValidUtf8(std::string_view bytes)
{
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t length = utf8SequenceLength(bytes, i);
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

std::string lineAsUtf8(std::string_view line)
{
    if (isValidUtf8(line))
        return std::string(line);
    std::string out;
    out.reserve(line.size() * 2);
    for (const char c : line) {
        const auto b = static_cast<unsigned char>(c);
        // Outside 0x80..0x9F a byte equals its code point, so 0xE9 becomes U+00E9.
        appendUtf8(out, b >= 0x80 && b <= 0x9F ? Cp1252High[b - 0x80] : static_cast<char32_t>(b));
    }
    return out;
}

} // namespace webloom
