#pragma once

#include <optional>
#include <cstdint>
#include <string>
#include <string_view>

namespace webloom {

// Every text of the system holds at most this many characters (bytes).
constexpr std::size_t MaxLineLength = 255;

// Maps only the ASCII letters A..Z to a..z; every other byte stays as it is.
std::string lowerAscii(std::string_view text);

// The text without its leading spaces; trailing spaces stay.
std::string removeLeadingBlanks(std::string_view text);

// An item line of a list object: one leading space per nesting level.
struct ListItem {
    int level = 0;
    std::string text;
};
ListItem splitListItem(std::string_view itemLine);

// The platform's integer conversion: leading spaces, an optional sign, then
// decimal digits or "$" and hex digits, within the 32-bit range. Nothing may
// follow the digits. Empty result when the text is not such a number.
std::optional<std::int32_t> parseInteger(std::string_view text);

// The value 0..15 of a hexadecimal digit, -1 for any other character.
int hexDigitValue(char c);

enum class HexCase { Upper, Lower };

// Appends byte as its two hexadecimal digits (the reverse of hexDigitValue).
void appendHexByte(std::string& out, unsigned char byte, HexCase letters = HexCase::Upper);

// The message of a failed conversion: "'%s' is not a valid integer value".
std::string invalidIntegerMessage(std::string_view text);

} // namespace webloom
