/*
 * Rewrites a file filter made of description and pattern pairs into the form that Qt's file
 * dialogs parse, working on text alone.
 */
#include "gui/app/shell/filefilter.h"

#include <QStringList>

namespace webloom {

QString qtFileFilter(const QString& systemFilter)
{
    const QStringList parts = systemFilter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        QString description = parts[i];
        const QString pattern = i + 1 < parts.size() ? parts[i + 1] : QString();
        // A description without a pattern, as at the end of an odd list, is kept as it stands.
        if (pattern.isEmpty()) {
            filters << description;
            continue;
        }
        // "*.*" means every file to the system the filters come from; here it
        // would pass over every name without a dot.
        QStringList patterns = pattern.split(QLatin1Char(';'));
        for (QString& one : patterns)
            if (one == QLatin1String("*.*"))
                one = QStringLiteral("*");
        const QString shown = patterns.join(QLatin1Char(' '));
        // With "*.htm;*.html", "Pages(*.htm)" becomes "Pages(*.htm *.html)" and plain "Pages"
        // becomes "Pages (*.htm *.html)". Searching from the end keeps earlier parentheses in the
        // description.
        const qsizetype open = description.lastIndexOf(QLatin1Char('('));
        if (open >= 0 && description.endsWith(QLatin1Char(')')))
            filters << description.left(open + 1) + shown + QLatin1Char(')');
        else
            filters << description + QStringLiteral(" (") + shown + QLatin1Char(')');
    }
    return filters.join(QStringLiteral(";;"));
}

} // namespace webloom
