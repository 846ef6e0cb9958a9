/*
 * Builds the command that shows a local HTML file and finds the desktop entry for such files.
 * htmlLaunchCommand works only on its arguments and starts nothing, while htmlDesktopEntry runs a
 * query to supply the entry that the gio form needs.
 */
#include "gui/app/shell/htmllauncher.h"

#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace webloom {

QStringList htmlLaunchCommand(const QString& browserVariable, const QString& htmlEntry, const QString& gio,
                              const QString& path)
{
    const QString address = QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
    const QString first = browserVariable.section(QLatin1Char(':'), 0, 0);
    QStringList command = QProcess::splitCommand(first);
    if (!command.isEmpty()) {
        bool placed = false;
        for (QString& word : command)
            if (word.contains(QLatin1String("%s"))) {
                // The words are split before the address goes in, so it stays within one argument:
                // "viewer --url=%s" gives two words.
                word.replace(QLatin1String("%s"), address);
                placed = true;
            }
        if (!placed)
            command << address;
        return command;
    }
    if (!htmlEntry.isEmpty() && !gio.isEmpty())
        return {gio, QStringLiteral("launch"), htmlEntry, path};
    return {};
}

QString htmlDesktopEntry()
{
    QProcess query;
    query.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("text/html")});
    // Blocks the caller for at most 3000 ms; a query that cannot be started also ends here.
    if (!query.waitForFinished(3000) || query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0) {
        query.kill();
        return {};
    }
    const QString id = QString::fromLocal8Bit(query.readAllStandardOutput()).trimmed();
    if (id.isEmpty() || id.contains(QLatin1Char('/')) || !id.endsWith(QLatin1String(".desktop")))
        return {};
    return QStandardPaths::locate(QStandardPaths::ApplicationsLocation, id);
}

} // namespace webloom
