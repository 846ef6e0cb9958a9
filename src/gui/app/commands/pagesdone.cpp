/*
 * Builds a progress line in which the total, not the count done, picks "page" or "pages".
 */
#include "gui/app/commands/pagesdone.h"

namespace webloom {

QString pagesDone(const char* done, int count, int of)
{
    return QStringLiteral("%1 %2 of %3 %4")
        .arg(QString::fromLatin1(done))
        .arg(count)
        .arg(of)
        .arg(of == 1 ? QStringLiteral("page") : QStringLiteral("pages"));
}

} // namespace webloom
