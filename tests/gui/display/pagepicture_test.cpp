#include "gui/display/pagepicture.h"

#include "core/display/rounding.h"
#include "gui/display/fontmapping.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

#include <algorithm>
#include <string>
#include <utility>

namespace webloom {

namespace {

// Text objects of many lines each, the column far taller than 32,767 rows.
PageRecord tallPage()
{
    PageRecord page;
    for (int i = 0; i < 200; ++i) {
        Lines lines{"!@#NFFF", "Text" + std::to_string(i)};
        for (int l = 0; l < 16; ++l)
            lines.push_back("Line " + std::to_string(l) + " of text object " + std::to_string(i));
        page.append(std::move(lines));
    }
    return page;
}

// The rows top .. top + height drawn in bands of bandHeight rows.
QImage rowsInBands(const PagePicture& picture, int top, int height, int bandHeight)
{
    QImage rows(picture.width(), height, QImage::Format_RGB32);
    QImage band(picture.width(), bandHeight, QImage::Format_RGB32);
    for (int y = top; y < top + height; y += bandHeight) {
        picture.drawRows(band, y);
        for (int row = 0; row < bandHeight && y + row < top + height; ++row)
            std::memcpy(rows.scanLine(y + row - top), band.constScanLine(row), static_cast<std::size_t>(band.bytesPerLine()));
    }
    return rows;
}

bool hasInk(const QImage& rows)
{
    const QRgb page = qtColour(Colour::clBtnFace).rgb();
    for (int y = 0; y < rows.height(); ++y)
        for (int x = 0; x < rows.width(); ++x)
            if (rows.pixel(x, y) != page)
                return true;
    return false;
}

} // namespace

class PagePictureTest : public QObject {
    Q_OBJECT

private slots:
    // With pictures, each picture the canvas can decode is drawn at its size
    // in its box; one it cannot, or one without pictures, stays a dashed box.
    void picturesAreDrawnInTheirBoxes()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        for (const char* format : {"png", "jpg"}) {
            QImage red(40, 20, QImage::Format_RGB32);
            red.fill(qRgb(255, 0, 0));
            QVERIFY(red.save(folder.filePath(QStringLiteral("red.") + QLatin1String(format)), format));
        }
        QFile cut(folder.filePath(QStringLiteral("cut.png")));
        QVERIFY(cut.open(QIODevice::WriteOnly));
        QFile whole(folder.filePath(QStringLiteral("red.png")));
        QVERIFY(whole.open(QIODevice::ReadOnly));
        cut.write(whole.read(40)); // the size, and nothing to decode
        cut.close();

        for (const char* name : {"red.png", "red.jpg", "cut.png"}) {
            const PageRecord page = [&] {
                PageRecord p;
                p.append({"!#$NFFFT", "Picture0", name, name, ""});
                return p;
            }();
            const std::string pageFolder = folder.path().toStdString() + "/";
            const PagePicture boxed(page, 640, pageFolder);
            const PagePicture shown(page, 640, pageFolder, PageLook::Legacy, true);
            QCOMPARE(shown.layout().box(0).width, boxed.layout().box(0).width);
            QCOMPARE(shown.layout().box(0).height, 25);
            const QImage drawnBoxed = rowsInBands(boxed, 0, boxed.height(), 512);
            const QImage drawnShown = rowsInBands(shown, 0, shown.height(), 512);
            const ObjectBox& box = shown.layout().box(0);
            const QPoint middle(box.left + 20, box.top + 5 + 10);
            const bool decodable = std::strcmp(name, "cut.png") != 0;
            const QRgb drawn = drawnShown.pixel(middle);
            QVERIFY2(decodable ? qRed(drawn) > 200 && qGreen(drawn) < 60 : drawn == drawnBoxed.pixel(middle), name);
            QVERIFY2(qRed(drawnBoxed.pixel(middle)) < 220 || qGreen(drawnBoxed.pixel(middle)) > 100, name);
            QCOMPARE(drawnShown == drawnBoxed, !decodable);
        }
    }

    // A page past the 16-bit range is as high as its column of objects, and
    // its last object is drawn at the bottom, not cut off.
    void tallPageIsDrawnWhole()
    {
        PageRecord page = tallPage();
        const PagePicture picture(page, 640, std::string());
        const ObjectBox& last = picture.layout().box(page.lastIndex());
        QVERIFY(picture.height() > 32767);
        QCOMPARE(picture.height(), last.top + last.height);
        QVERIFY(hasInk(rowsInBands(picture, last.top, last.height, 512)));
    }

    // One text of 3,000 rows is taller than the 16-bit range by itself: the
    // picture holds it whole, its last row drawn, and the object after it
    // below it.
    void tallObjectIsDrawnWhole()
    {
        PageRecord page;
        Lines tall{"!@#NFFF", "Text0"};
        for (int i = 1; i <= 3000; ++i)
            tall.push_back("Row " + std::to_string(i));
        page.append(std::move(tall));
        page.append({"!@#NFFF", "Text1", "After"});
        const PagePicture picture(page, 320, std::string());
        const ObjectBox& text = picture.layout().box(0);
        const ObjectBox& after = picture.layout().box(1);
        QVERIFY(text.height > 32767);
        QCOMPARE(after.top, text.height);
        QCOMPARE(picture.height(), text.height + after.height);
        // The rows are drawn in the text's upper part, each h further down
        // while the box grows by h + Rnd(0.3 h) a row: the last one is 2999 h
        // down, below the 16-bit range.
        int h = 1;
        while (h + Rnd(3 * h, 10) < text.height / 3000)
            ++h;
        QVERIFY(2999 * h > 32767);
        QVERIFY(hasInk(rowsInBands(picture, 2999 * h, 2 * h, 512)));
        QVERIFY(!hasInk(rowsInBands(picture, 3001 * h, text.height - 3001 * h, 4096)));
        QVERIFY(hasInk(rowsInBands(picture, after.top, after.height, 512)));
    }

    // Where the bands are cut changes no pixel, also in an object that
    // straddles a cut.
    void bandsCutAnywhereGiveTheSameRows()
    {
        PageRecord page = tallPage();
        const PagePicture picture(page, 640, std::string());
        const int top = picture.layout().box(150).top - 7;
        const int height = picture.layout().box(150).height * 3;
        const QImage whole = rowsInBands(picture, top, height, height);
        QCOMPARE(rowsInBands(picture, top, height, 97), whole);
        QCOMPARE(rowsInBands(picture, top, height, 2048), whole);
        QVERIFY(hasInk(whole));
    }

    // webloom-render's picture is drawn in the look asked for: the legacy
    // grey page, green link and black bar, or the browsers' white page,
    // #0000EE link and two-row inset rule.
    void eachLookDrawsItsPageLinksAndRule()
    {
        PageRecord page;
        page.append({"$%^NFFFT", "Link0", "", "", "page.htm", "Go"});
        page.append({"#*(", "HRuling0"});
        const auto colours = [&](PageLook look) {
            const PagePicture picture(page, 320, std::string(), look);
            const QImage rows = rowsInBands(picture, 0, picture.height(), picture.height());
            QSet<QRgb> found;
            for (int y = 0; y < rows.height(); ++y)
                for (int x = 0; x < rows.width(); ++x)
                    found.insert(rows.pixel(x, y));
            const ObjectBox& rule = picture.layout().box(1);
            QList<QRgb> ruleRows;
            for (int y = rule.top; y < rule.top + rule.height; ++y)
                ruleRows << rows.pixel(rule.left + 10, y);
            return std::pair{found, ruleRows};
        };
        const QRgb grey = qRgb(192, 192, 192);
        const QRgb white = qRgb(255, 255, 255);
        const auto [legacy, legacyRule] = colours(PageLook::Legacy);
        QVERIFY(legacy.contains(grey) && legacy.contains(qRgb(0, 128, 0)));
        QVERIFY(!legacy.contains(white) && !legacy.contains(qRgb(0, 0, 238)));
        QList<QRgb> bar(19, grey);
        std::fill(bar.begin() + 7, bar.begin() + 14, qRgb(0, 0, 0));
        QCOMPARE(legacyRule, bar);

        const auto [browser, browserRule] = colours(PageLook::Html5);
        QVERIFY(browser.contains(white) && browser.contains(qRgb(0, 0, 238)));
        QVERIFY(!browser.contains(grey) && !browser.contains(qRgb(0, 128, 0)));
        QList<QRgb> line(18, white);
        line[8] = qRgb(154, 154, 154);
        line[9] = qRgb(238, 238, 238);
        QCOMPARE(browserRule, line);
    }
};

} // namespace webloom

QTEST_MAIN(webloom::PagePictureTest)
#include "pagepicture_test.moc"
