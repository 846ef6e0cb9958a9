#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace webloom {

// The text a property line shows: its bytes as UTF-8 when they are valid
// UTF-8, otherwise byte for byte as Windows-1252, so that pages made on the
// original platform keep their accented letters.
QString lineToText(std::string_view line);

// The bytes stored for what the user typed: UTF-8, at most 255 bytes, cut at
// a character boundary so no character is left half.
std::string textToLine(const QString& text);

} // namespace webloom
