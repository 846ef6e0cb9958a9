/*
 * Puts one test in front of both QTextEdit paste hooks, so a source that is null or has no text,
 * such as a bare image, is refused.
 */
#include "gui/editing/pastesafetextedit.h"

#include <QMimeData>

namespace webloom {

namespace {

bool bringsText(const QMimeData* source) { return source && source->hasText(); }

} // namespace

bool PasteSafeTextEdit::canInsertFromMimeData(const QMimeData* source) const
{
    return bringsText(source) && QTextEdit::canInsertFromMimeData(source);
}

void PasteSafeTextEdit::insertFromMimeData(const QMimeData* source)
{
    if (bringsText(source))
        QTextEdit::insertFromMimeData(source);
}

} // namespace webloom
