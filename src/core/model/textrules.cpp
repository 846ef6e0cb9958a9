/*
 * Stateless text helpers that work on single bytes, without regard to locale. Except for
 * appendHexByte, which extends the caller's string, they take views and return values of their
 * own, so no result depends on the caller's buffer. parseInteger reads hex digits through
 * hexDigitValue and reports failure as an empty result, leaving the wording to
 * invalidIntegerMessage.
 */
#include "core/model/textrules.h"

namespace webloom {

std::string lowerAscii(std::string_view text)
{
    std::string result(text);
    for (char& c : result)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return result;
}

std::string removeLeadingBlanks(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

ListItem splitListItem(std::string_view itemLine)
{
    std::size_t level = itemLine.find_first_not_of(' ');
    // A line of spaces only has no text, so its whole length becomes the level: three spaces give
    // level 3 and an empty text.
    if (level == std::string_view::npos)
        level = itemLine.size();
    return {static_cast<int>(level), std::string(itemLine.substr(level))};
}

void appendHexByte(std::string& out, unsigned char byte, HexCase letters)
{
    const std::string_view digits = letters == HexCase::Upper ? "0123456789ABCDEF" : "0123456789abcdef";
    // The high half goes first, so byte 10 always gives two digits, "0A".
    out += digits[byte >> 4];
    out += digits[byte & 0x0F];
}

int hexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::optional<std::int32_t> parseInteger(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const bool hex = i < text.size() && text[i] == '$';
    if (hex)
        ++i;
    // Refuses empty text, a lone sign and a lone "$", which the digit loop would otherwise pass as
    // 0.
    if (i == text.size())
        return std::nullopt;

    // Hex numbers may use all 32 bits (as the two's complement pattern);
    // decimal numbers must fit the signed range.
    const std::int64_t limit = hex ? 0xFFFFFFFFLL : (negative ? 0x80000000LL : 0x7FFFFFFFLL);
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        const int digit = hex ? hexDigitValue(text[i]) : (text[i] >= '0' && text[i] <= '9' ? text[i] - '0' : -1);
        if (digit < 0)
            return std::nullopt;
        value = value * (hex ? 16 : 10) + digit;
        // Checked after each digit, so value is within the limit before the next multiplication
        // and cannot overflow 64 bits.
        if (value > limit)
            return std::nullopt;
    }
    // The bit pattern becomes signed before the sign is applied: "$FFFFFFFF" gives -1, and
    // "-$FFFFFFFF" gives 1.
    if (hex)
        value = static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    return static_cast<std::int32_t>(negative ? -value : value);
}

std::string invalidIntegerMessage(std::string_view text)
{
    return "'" + std::string(text) + "' is not a valid integer value";
}

} // namespace webloom
