#pragma once

#include <string>
#include <string_view>

namespace webloom {

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool isValidUtf8(std::string_view bytes);

// The length of the strict UTF-8 sequence that starts at bytes[at] (1 for an
// ASCII byte), or 0 when the bytes there are not one.
std::size_t utf8SequenceLength(std::string_view bytes, std::size_t at);

// The characters a property line stands for, as UTF-8: the line itself when
// it is valid UTF-8, otherwise its bytes read as Windows-1252, so that pages
// made on the original platform keep their accented letters. The five bytes
// that Windows-1252 leaves unassigned keep their C1 code.
std::string lineAsUtf8(std::string_view line);

} // namespace webloom
