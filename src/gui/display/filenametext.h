#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace webloom {

// A file name is bytes. As text it is its bytes read as UTF-8, where each
// byte that is no part of valid UTF-8 becomes the lone code unit U+DC00 plus
// the byte (U+DC80 to U+DCFF), which no valid UTF-8 gives; fileNameBytes
// turns those back into their bytes, so that any name, UTF-8 or not, comes
// back byte for byte and the file it names can be opened. (QFile's own
// decodeName puts U+FFFD in place of such a byte, which names no file.)
QString fileNameText(std::string_view bytes);
std::string fileNameBytes(const QString& text);

} // namespace webloom
