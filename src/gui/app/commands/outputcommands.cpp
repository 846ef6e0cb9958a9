/*
 * Puts the output settings into the menus and keeps the items in step with them. A triggered item
 * only calls its OutputSettings method; the checks and the caption are set from the settings at
 * registration and again on their change signals, so a change made elsewhere shows too.
 */
#include "gui/app/commands/outputcommands.h"

#include "gui/app/commands/actionregistry.h"
#include "gui/app/documents/outputsettings.h"

#include <QAction>

namespace webloom {

namespace {

// Gives the item's caption for a version; anything but Local reads as Server.
QString versionCaption(OutputVersion version)
{
    return version == OutputVersion::Local ? QStringLiteral("&Version: Local") : QStringLiteral("&Version: Server");
}

} // namespace

OutputCommands::OutputCommands(OutputSettings& output) : mOutput(output) {}

void OutputCommands::registerActions(ActionRegistry& actions)
{
    // The handlers capture the settings and not this object, so the settings are what must outlive
    // the actions.
    OutputSettings& output = mOutput;
    QAction& nonVisual = actions.add({.id = "view.nonVisual",
                                      .text = "&Non-Visual Objects",
                                      .hint = "Show or hide the marks of new paragraphs",
                                      .checkable = true},
                                     [&output] { output.toggleNonVisual(); });
    nonVisual.setChecked(output.showNonVisual());
    // The signal sets the check from the setting itself, whichever way the change was made.
    QObject::connect(&output, &OutputSettings::nonVisualChanged, &nonVisual, &QAction::setChecked);

    QAction& version =
        actions.add({.id = "compile.version",
                     .text = "&Version: Server",
                     .hint = "Switch between pictures by server location and by local file"},
                    [&output] { output.switchVersion(); });
    // Replaces the fixed caption given above with the one for the current version.
    version.setText(versionCaption(output.version()));
    QObject::connect(&output, &OutputSettings::versionChanged, &version,
                     [&version](OutputVersion now) { version.setText(versionCaption(now)); });

    QAction& html5 = actions.add({.id = "options.html5Output",
                                  .text = "&HTML5 Output",
                                  .hint = "Compile, preview and check pages as HTML5 or as the legacy HTML",
                                  .checkable = true},
                                 [&output] { output.toggleHtml5Output(); });
    html5.setChecked(output.html5Output());
    // Reads the setting again instead of relying on what the signal carries.
    QObject::connect(&output, &OutputSettings::outputChanged, &html5,
                     [&html5, &output] { html5.setChecked(output.html5Output()); });

    actions.add({.id = "options.pageLanguage",
                 .text = "Page &Language\u2026",
                 .hint = "Set the language that HTML5 pages declare"},
                [&output] { output.editPageLanguage(); });
}

} // namespace webloom
