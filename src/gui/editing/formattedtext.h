#pragma once

#include "core/model/textruns.h"

#include <QColor>
#include <QTextCharFormat>

#include <string>

class QTextBlock;
class QTextCursor;
class QTextEdit;

namespace webloom {

// How a formatted text box holds a line's runs: each character's format
// keeps its run's style bits and link address in properties of its own, and
// looks as the page shows it (bold, italic, underlined, code in a
// monospaced face, links underlined in the link colour) over the box's own
// font, which is the object's style.
namespace formattedtext {

std::uint8_t styleOf(const QTextCharFormat& format);
// The link address, empty when the character is no link's.
QString linkOf(const QTextCharFormat& format);
bool isLink(const QTextCharFormat& format);

// The format with the style bits and link set, made to look so.
void setRun(QTextCharFormat& format, std::uint8_t style, const QString* link);

// Inserts the runs at the cursor.
void insertRuns(QTextCursor& cursor, const TextRuns& runs);

// The runs of the block's characters from start, length of them.
TextRuns runsOf(const QTextBlock& block, int start, int length);

// The line that holds runs, at most MaxLineLength bytes: characters from
// the end left out until the markup fits, none cut in half.
std::string fittedLine(TextRuns runs);

// Toggles style on the edit's selection (on for all when any selected
// character lacks it), or for what is typed next when nothing is selected.
void toggleStyle(QTextEdit& edit, std::uint8_t style);

// Makes the selection a link to address, or no link when address is empty.
void setLink(QTextEdit& edit, const QString& address);

} // namespace formattedtext

} // namespace webloom
