#include "core/files/profilefile.h"
#include "gui/app/buttonglyphs.h"
#include "gui/app/desktopinteraction.h"
#include "gui/app/tmainform.h"

#include <QApplication>

#include <cstdlib>
#include <filesystem>
#include <string>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Webloom"));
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
    webloom::TMainForm form(interaction, webloom::ProfileFile(profile));
    form.show();
    return application.exec();
}
