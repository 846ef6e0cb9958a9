/*
 * Turns edited text back into a stored line, comparing it as shown, not as bytes.
 */
#include "gui/editing/editedline.h"

#include "gui/display/linetext.h"

namespace webloom {

std::string editedLine(const std::string& original, const QString& edited)
{
    if (lineToText(original) == edited)
        return original;
    return textToLine(edited);
}

} // namespace webloom
