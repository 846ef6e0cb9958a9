#include "gui/display/pagepicture.h"

#include "gui/display/fontmapping.h"

#include <QtTest>

#include <cstring>

#include <string>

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
};

} // namespace webloom

QTEST_MAIN(webloom::PagePictureTest)
#include "pagepicture_test.moc"
