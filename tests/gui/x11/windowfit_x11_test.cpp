// The main window under a real window manager that frames it (openbox under
// Xvfb): a stored size too large for the screen, or too large only once the
// frame is added, is fitted so that the whole window, frame included, is on
// the screen.
#include "editorfixture.h"

#include <QGuiApplication>
#include <QScreen>

namespace webloom {

class WindowFitX11Test : public QObject {
    Q_OBJECT

private slots:
    void theFramedWindowFitsOnTheScreen_data()
    {
        const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
        QTest::addColumn<QSize>("stored");
        QTest::newRow("far larger than the screen") << QSize(5000, 4000);
        QTest::newRow("smaller than the screen, larger with its frame") << screen - QSize(10, 10);
    }

    void theFramedWindowFitsOnTheScreen()
    {
        QFETCH(QSize, stored);
        EditorFixture fixture;
        fixture.writeProfile("[Webloom]\nForm Height=" + std::to_string(stored.height()) +
                             "\nForm Width=" + std::to_string(stored.width()) + "\n");
        MainWindow form(fixture.interaction, ProfileFile(fixture.profilePath.toStdString()));
        fixture.checkNotesOf(form.documents());
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The window manager frames the window a moment after it is shown.
        QTRY_VERIFY_WITH_TIMEOUT(form.frameGeometry() != form.geometry(), 10000);
        const QRect screen = form.screen()->availableGeometry();
        QTRY_VERIFY2_WITH_TIMEOUT(screen.contains(form.frameGeometry()),
                                  qPrintable(QStringLiteral("frame %1,%2 %3x%4 on %5x%6")
                                                 .arg(form.frameGeometry().x())
                                                 .arg(form.frameGeometry().y())
                                                 .arg(form.frameGeometry().width())
                                                 .arg(form.frameGeometry().height())
                                                 .arg(screen.width())
                                                 .arg(screen.height())),
                                  10000);
        // Fitted, not shrunk further than the frame asks.
        const QSize frame = form.frameGeometry().size() - form.size();
        QCOMPARE(form.size(), stored.boundedTo(screen.size() - frame));
    }
};

} // namespace webloom

QTEST_MAIN(webloom::WindowFitX11Test)
#include "windowfit_x11_test.moc"
