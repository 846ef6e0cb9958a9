// Writes the program's icon, as the editor draws it, into a hicolor icon
// tree: OUTDIR/NxN/apps/webloom.png for each size given. Run at build time.

#include "gui/app/shell/buttonglyphs.h"

#include <QDir>
#include <QGuiApplication>
#include <QPixmap>

#include <cstdio>
#include <string>

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fputs("usage: programiconpngs OUTDIR SIZE...\n", stderr);
        return 2;
    }
    // Drawing needs an application, never a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QString root = QString::fromLocal8Bit(argv[1]);
    const QIcon icon = webloom::programIcon();
    for (int i = 2; i < argc; ++i) {
        const int size = std::stoi(argv[i]);
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(root).arg(size);
        const QString file = folder + QStringLiteral("/webloom.png");
        if (!QDir().mkpath(folder) || !icon.pixmap(size, size).save(file, "PNG")) {
            std::fprintf(stderr, "programiconpngs: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
