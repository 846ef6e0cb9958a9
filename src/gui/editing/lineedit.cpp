/*
 * Remembers the bytes last given to setLine and passes them with the current text to editedLine,
 * which decides what is read back.
 */
#include "gui/editing/lineedit.h"

#include "gui/display/linetext.h"
#include "gui/editing/editedline.h"

namespace webloom {

LineEdit::LineEdit(const QString& objectName, QWidget* parent)
    : QLineEdit(parent)
{
    setObjectName(objectName);
}

void LineEdit::setLine(const std::string& line)
{
    mOriginal = line;
    setText(lineToText(line));
}

std::string LineEdit::line() const
{
    return editedLine(mOriginal, text());
}

} // namespace webloom
