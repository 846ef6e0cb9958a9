/*
 * Prepares the process for the browser engine and checks on disk for what the engine needs to
 * start; in both functions a non-empty environment variable takes precedence.
 */
#include "gui/preview/webenginestart.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>

#include <unistd.h>

namespace webloom {

void prepareWebEngine()
{
    // Qt reads this attribute while the application object is constructed, so setting it
    // afterwards has no effect.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

QString webEngineProblem()
{
    QString process = qEnvironmentVariable("QTWEBENGINEPROCESS_PATH");
    // An override set to empty counts as unset and falls back to Qt's own install path.
    if (process.isEmpty())
        process = QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + QStringLiteral("/QtWebEngineProcess");
    if (!QFileInfo(process).isExecutable())
        return QStringLiteral("The browser engine's helper program %1 is missing.").arg(process);
    QString resources = qEnvironmentVariable("QTWEBENGINE_RESOURCES_PATH");
    if (resources.isEmpty())
        resources = QLibraryInfo::path(QLibraryInfo::DataPath) + QStringLiteral("/resources");
    if (!QFileInfo::exists(resources + QStringLiteral("/qtwebengine_resources.pak")))
        return QStringLiteral("The browser engine's resources are missing from %1.").arg(resources);
    return {};
}

} // namespace webloom
