#include "gui/display/linetext.h"

#include "core/model/lineencoding.h"
#include "core/model/textrules.h"

#include <QByteArray>

namespace webloom {

QString lineToText(std::string_view line)
{
    if (isValidUtf8(line))
        return QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
    const std::string utf8 = lineAsUtf8(line);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string textToLine(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    std::string line(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    if (line.size() <= MaxLineLength)
        return line;
    std::size_t cut = MaxLineLength;
    // Step back over continuation bytes to the start of the character that
    // would be split.
    while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80)
        --cut;
    line.resize(cut);
    return line;
}

} // namespace webloom
