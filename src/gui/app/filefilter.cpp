/*
 * Splits the filter at its bars and takes the parts two at a time, as description and pattern.
 */
#include "gui/app/filefilter.h"

#include <QStringList>

namespace webloom {

QString qtFileFilter(const QString& systemFilter)
{
    const QStringList parts = systemFilter.split(QLatin1Char('|'));
    QStringList filters;
    // "Pages|*.a;*.b" becomes "Pages (*.a *.b)"; a last description without a pattern is kept
    // unchanged.
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        const QString description = parts[i];
        const QString pattern = i + 1 < parts.size() ? parts[i + 1] : QString();
        if (description.contains(QLatin1Char('(')) || pattern.isEmpty())
            filters << description;
        else
            filters << description + QStringLiteral(" (") + pattern.split(QLatin1Char(';')).join(QLatin1Char(' ')) +
                           QStringLiteral(")");
    }
    return filters.join(QStringLiteral(";;"));
}

} // namespace webloom
