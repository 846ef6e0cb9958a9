#include "core/files/profilefile.h"
#include "gui/app/buttonglyphs.h"
#include "gui/app/desktopinteraction.h"
#include "gui/app/tmainform.h"

#include <QApplication>

#include <cstdlib>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Webloom"));
    // The main window and every page window show the program's own icon.
    QApplication::setWindowIcon(webloom::programIcon());

    webloom::DesktopInteraction interaction;
    webloom::TMainForm form(interaction, webloom::ProfileFile(webloom::profilePath(
                                             std::getenv("WEBLOOM_PROFILE"), std::getenv("XDG_CONFIG_HOME"),
                                             std::getenv("HOME"))));
    form.show();
    return application.exec();
}
