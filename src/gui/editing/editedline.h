#pragma once

#include <QString>

#include <string>

namespace webloom {

// The line for a field's text after a dialog: the original bytes when the
// user left the text as it was shown, so that a line in another encoding is
// written back unchanged; otherwise the new text as a line.
std::string editedLine(const std::string& original, const QString& edited);

} // namespace webloom
