#include "core/files/profilefile.h"
#include "core/recovery/recoveryfolder.h"
#include "gui/app/shell/buttonglyphs.h"
#include "gui/app/shell/commandline.h"
#include "gui/app/shell/desktopinteraction.h"
#include "gui/app/shell/endsignals.h"
#include "gui/app/shell/mainwindow.h"
#include "gui/app/session/pagerecovery.h"
#include "gui/app/commands/previewcommands.h"
#include "gui/display/filenametext.h"
#ifdef WEBLOOM_PREVIEW
#include "gui/preview/browserpreview.h"
#include "gui/preview/webenginestart.h"
#endif

#include <QApplication>
#include <QStringList>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

std::vector<std::string> argumentsOf(int argc, char* argv[])
{
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.emplace_back(argv[i]);
    return arguments;
}

} // namespace

int main(int argc, char* argv[])
{
    // --help and --version answer before any window system is needed, so
    // they work from a terminal without a display.
    const webloom::CommandLine early = webloom::parseCommandLine(argumentsOf(argc, argv));
    if (early.action == webloom::CommandLine::Action::Help) {
        std::fputs(webloom::EditorUsageLine, stdout);
        std::fputs(webloom::EditorHelpText, stdout);
        return 0;
    }
    if (early.action == webloom::CommandLine::Action::Version) {
        std::fputs(webloom::EditorVersionLine, stdout);
        return 0;
    }

#ifdef WEBLOOM_PREVIEW
    webloom::prepareWebEngine();
#endif
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Webloom"));
    // The application has taken its own options (-style, -platform ...) out.
    const webloom::CommandLine line = webloom::parseCommandLine(argumentsOf(argc, argv));
    if (line.action == webloom::CommandLine::Action::UsageError) {
        std::fprintf(stderr, "webloom: %s\n", line.problem.c_str());
        std::fputs(webloom::EditorUsageLine, stderr);
        return 2;
    }
    // The main window and every page window show the program's own icon.
    QApplication::setWindowIcon(webloom::programIcon());

    const char* profileOverride = std::getenv("WEBLOOM_PROFILE");
    const std::string profile =
        webloom::profilePath(profileOverride, std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
    if (!profileOverride || !*profileOverride) {
        // A new account may have no settings folder yet; without it nothing
        // would be remembered.
        std::error_code ignored;
        std::filesystem::create_directories(std::filesystem::path(profile).parent_path(), ignored);
    }

    webloom::DesktopInteraction interaction;
    webloom::MainWindow form(interaction, webloom::ProfileFile(profile));
#ifdef WEBLOOM_PREVIEW
    form.preview().setPreviewFactory(&webloom::BrowserPreview::make);
#else
    form.preview().setBuiltWithoutPreview();
#endif
    QStringList files;
    for (const std::string& file : line.files)
        files << webloom::fileNameText(file);
    form.setFilesToOpen(files);
    if (!line.site.empty())
        form.setSiteToOpen(webloom::fileNameText(line.site));
    form.recovery().setRecoveryFolder(webloom::recoveryFolderPath(std::getenv("WEBLOOM_RECOVERY"), std::getenv("XDG_STATE_HOME"),
                                                       std::getenv("HOME")));
    // A log-out or a kill ends the editor as File > Exit does, asking nothing.
    webloom::EndSignals endSignals;
    QObject::connect(&endSignals, &webloom::EndSignals::endRequested, &form, &webloom::MainWindow::endWithoutQuestions);
    form.show();
    return application.exec();
}
