// Fitting a window, frame included, onto the available part of the screen.
#include "gui/app/windows/windowfit.h"

#include <QTest>

namespace webloom {

// Each row gives client rectangles without their frame, while the limit applies to the client plus
// its margins.
class WindowFitTest : public QObject {
    Q_OBJECT

private slots:
    void fitsTheFrameNotTheClient_data()
    {
        QTest::addColumn<QRect>("client");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("fitted");
        // A window manager's frame: borders of 1, a title bar of 20, a bottom edge of 5.
        const QMargins framed(1, 20, 1, 5);
        const QRect screen(0, 0, 1280, 1024);
        QTest::newRow("fits and stays") << QRect(100, 100, 608, 480) << framed << screen << QRect(100, 100, 608, 480);
        // The largest client is 1280 - 1 - 1 = 1278 wide and 1024 - 20 - 5 = 999 high.
        QTest::newRow("far too large, shrunk and centred")
            << QRect(0, 0, 5000, 4000) << framed << screen << QRect(1, 20, 1278, 999);
        // 590 + 20 + 5 = 615 exceeds 600, so the height drops to 575; 790 + 2 fits, so width and x
        // stay.
        QTest::newRow("too large only with its frame")
            << QRect(5, 5, 790, 590) << framed << QRect(0, 0, 800, 600) << QRect(5, 20, 790, 575);
        QTest::newRow("exactly the screen with its frame")
            << QRect(1, 20, 1278, 999) << framed << screen << QRect(1, 20, 1278, 999);
        // With null margins the client itself may fill the whole area.
        QTest::newRow("no frame known yet")
            << QRect(0, 0, 5000, 4000) << QMargins() << screen << QRect(0, 0, 1280, 1024);
        // Only the position changes: 1024 - 5 - 400 = 619 puts the frame's bottom edge on the last
        // row.
        QTest::newRow("fits, but runs off the bottom")
            << QRect(100, 700, 600, 400) << framed << screen << QRect(100, 619, 600, 400);
        QTest::newRow("fits, but the title bar is above the top")
            << QRect(-50, 5, 600, 400) << framed << screen << QRect(1, 20, 600, 400);
        // The area's own origin counts: the client starts at 30 + 20 = 50 and keeps 994 - 25 = 969
        // rows.
        QTest::newRow("a panel along the top")
            << QRect(0, 0, 5000, 4000) << framed << QRect(0, 30, 1280, 994) << QRect(1, 50, 1278, 969);
        QTest::newRow("a second screen to the right")
            << QRect(0, 0, 5000, 4000) << framed << QRect(1280, 0, 800, 600) << QRect(1281, 20, 798, 575);
    }

    void fitsTheFrameNotTheClient()
    {
        QFETCH(QRect, client);
        QFETCH(QMargins, frame);
        QFETCH(QRect, available);
        QFETCH(QRect, fitted);
        QCOMPARE(fittedClientGeometry(client, frame, available), fitted);
    }
};

} // namespace webloom

// Only rectangles and margins are computed, so no application object is needed.
QTEST_APPLESS_MAIN(webloom::WindowFitTest)
#include "windowfit_test.moc"
