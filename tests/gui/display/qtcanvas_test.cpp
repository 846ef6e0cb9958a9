/*
 * Paints page objects into in-memory images through QtCanvas and reads the pixels back. A surface
 * starts out in the page colour, so black pixels can only come from the painting under test. Most
 * object tests go through paintAt, which measures with a MeasuringCanvas first and then paints
 * clipped to that size, so both canvases take part. The last tests check the built-in pictures and
 * the mapping of fonts and colours without painting an object.
 */
#include "core/display/bulletdot.h"
#include "core/display/objectdisplay.h"
#include "gui/display/fontmapping.h"
#include "gui/display/hiddenpictures.h"
#include "gui/display/measuringcanvas.h"
#include "gui/display/qtcanvas.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

namespace webloom {

namespace {

QImage pageSurface(int width, int height)
{
    // A new QImage holds undefined pixels, so it has to be filled before a test may read black as
    // ink.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(qtColour(Colour::clBtnFace));
    return image;
}

bool isBlack(const QImage& image, int x, int y) { return image.pixel(x, y) == qRgb(0, 0, 0); }

// The smallest rectangle holding every black pixel.
QRect blackBounds(const QImage& image)
{
    // The null rectangle adds nothing to a union, so the first black pixel becomes the bounds. An
    // image without black returns a null rectangle.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (isBlack(image, x, y))
                bounds = bounds.united(QRect(x, y, 1, 1));
    return bounds;
}

// Paints one object as the page view does, at (left, top), clipped to its box.
DisplayedObject paintAt(QImage& image, const THTMLObject& object, int left, int top,
                        SelectionMark mark = SelectionMark::Off)
{
    // The clip has to be known before painting, hence a measuring pass first. The result returned
    // is that of the painting pass, which lets a caller compare it with a measurement of its own.
    MeasuringCanvas measuring;
    // The image width is narrowed to 16 bits, so surfaces must be no wider than 32,767 pixels.
    const DisplaySettings settings{true, static_cast<std::int16_t>(image.width()), {}};
    const MeasuredSize size = displayObject(object, mark, measuring, settings).size;
    QPainter painter(&image);
    // With the origin moved first, the object draws from its own (0, 0) and the clip box is
    // counted from there, not from the corner of the image.
    painter.translate(left, top);
    QtCanvas canvas(painter);
    canvas.setClip(size.width, size.height);
    return displayObject(object, mark, canvas, settings);
}

} // namespace

class QtCanvasTest : public QObject {
    Q_OBJECT

private slots:
    void bulletDotIsASolidBlackEllipse_data()
    {
        QTest::addColumn<int>("r");
        // Around the point (20, 11) used below, r = 3 must fill x 17 to 22 and y 10 to 13, and r =
        // 9 must fill x 11 to 28 and y 10 to 19. Both fit the 40 by 30 surface.
        QTest::newRow("r = 3") << 3;
        QTest::newRow("r = 6") << 6;
        QTest::newRow("r = 9") << 9;
    }
    void bulletDotIsASolidBlackEllipse()
    {
        QFETCH(int, r);
        const int x = 20;
        const int y = 11;
        QImage image = pageSurface(40, 30);
        {
            // The block ends the painter before the pixels are read.
            QPainter painter(&image);
            QtCanvas canvas(painter);
            canvas.setPen(Colour::clBlack, PenStyle::Solid);
            // The brush has the page's own colour, so a hole that the pen leaves in the dot shows
            // up as a pixel that is not black.
            canvas.setBrushColour(Colour::clBtnFace);
            DrawBulletDot(canvas, static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), static_cast<std::int16_t>(r));
        }
        // 2r wide, r + 1 high, top row one above y.
        QCOMPARE(blackBounds(image), QRect(x - r, y - 1, 2 * r, r + 1));
        // The middle row must be black over the full width. For r = 9 that is row 11 + 4 - 1 = 14,
        // within rows 10 to 19.
        for (int column = x - r; column < x + r; ++column)
            QVERIFY2(isBlack(image, column, y + r / 2 - 1), qPrintable(QString::number(column)));
        // Nothing of the page colour is left inside the outline.
        for (int row = y - 1; row < y + r; ++row) {
            // These two bracket the black pixels of the row; whatever lies between them must be
            // black as well.
            int first = -1;
            int last = -1;
            for (int column = x - r; column < x + r; ++column)
                if (isBlack(image, column, row)) {
                    first = first < 0 ? column : first;
                    last = column;
                }
            for (int column = first; column <= last; ++column)
                QVERIFY2(isBlack(image, column, row), qPrintable(QString("%1,%2").arg(column).arg(row)));
        }
    }

    void bulletDotsOfAListAreAllFilled()
    {
        THTMLObject list;
        // After the code and the name come pairs of strings, the item's text first. The leading
        // space of " two" puts that item one level deeper.
        list.Lines = {"*%&NFFF", "Bullet0", "one", "", " two", "", "three", ""};
        QImage image = pageSurface(200, 100);
        paintAt(image, list, 0, 0);
        MeasuringCanvas measuring;
        const int h = measuring.textHeight("");
        const int o = measuring.textWidth("o");
        for (int n = 0; n < 3; ++n) {
            const int level = n == 1 ? 1 : 0;
            // The indent is counted in widths of "o": one for level 0, two for level 1. The dot
            // sits three quarters down its text row, so a height of 16 would give y = 12, 28 and
            // 44.
            const int x = o * (level + 1);
            const int y = qRound(0.75 * h) + n * h;
            QVERIFY2(isBlack(image, x, y), qPrintable(QString("item %1").arg(n)));
            QVERIFY(isBlack(image, x - 1, y));
        }
    }

    void ruleIsASevenPixelBlackBar()
    {
        THTMLObject rule;
        rule.Lines = {"#*(", "HRuling0"};
        QImage image = pageSurface(300, 30);
        const MeasuredSize size = paintAt(image, rule, 0, 0).size;
        // On a surface 300 wide the rule is 280 wide. Its bar fills rows 7 to 13 of the 19.
        QCOMPARE(size, (MeasuredSize{280, 19}));
        QCOMPARE(blackBounds(image), QRect(0, 7, 280, 7)); // clipped to the object's box
        for (int x = 0; x < 280; x += 17)
            for (int y = 7; y < 14; ++y)
                QVERIFY(isBlack(image, x, y));
    }

    void selectedObjectShowsBlackHandles()
    {
        THTMLObject paragraph;
        paragraph.Lines = {"#*%", "Paragrpah0"};
        QImage image = pageSurface(300, 60);
        const MeasuredSize size = paintAt(image, paragraph, 5, 3, SelectionMark::On).size;
        const int w = size.width;
        const int h = size.height;
        // Six handles of 5 by 5 pixels: the four corners and the middle of the top and bottom
        // edges. A width of 100 would put their left edges at 0, 47 and 95.
        const QPoint corners[] = {{0, 0}, {0, h - 5}, {w - 5, 0}, {w - 5, h - 5}, {(w - 5) / 2, 0}, {(w - 5) / 2, h - 5}};
        for (const QPoint& corner : corners)
            for (int dy = 0; dy < 5; ++dy)
                for (int dx = 0; dx < 5; ++dx)
                    QVERIFY2(isBlack(image, 5 + corner.x() + dx, 3 + corner.y() + dy),
                             qPrintable(QString("%1,%2").arg(corner.x() + dx).arg(corner.y() + dy)));
        // The first handle covers x 5 to 9, so the pixels on either side of it must stay free of
        // black.
        QVERIFY(!isBlack(image, 4, 3));
        QVERIFY(!isBlack(image, 10, 3));

        // The same object without the mark leaves that corner free, which shows that the black
        // came from the selection.
        QImage plain = pageSurface(300, 60);
        paintAt(plain, paragraph, 5, 3);
        QVERIFY(!isBlack(plain, 5, 3));
    }

    void pictureBoxIsADashedOutline()
    {
        // The process id keeps test runs at the same time from sharing one file.
        const QString path = QDir(QDir::tempPath()).filePath(QString("webloom-qtcanvas-%1.gif").arg(QCoreApplication::applicationPid()));
        {
            // Leaving the block closes the file, so its bytes are on disk before the picture is
            // displayed.
            QFile gif(path);
            QVERIFY(gif.open(QIODevice::WriteOnly));
            // A GIF starts with its signature and then width and height, low byte first: 0x64 is
            // 100 and 0x32 is 50. The length 10 is passed because the data contains zero bytes. No
            // image data follows, so the box size has to come from this header.
            gif.write(QByteArray("GIF89a\x64\x00\x32\x00", 10));
        }
        THTMLObject picture;
        picture.Lines = {"!#$NFFFT", "Picture0", path.toStdString(), "", ""};
        QImage image = pageSurface(200, 80);
        paintAt(image, picture, 0, 0);
        QFile::remove(path);
        QCOMPARE(blackBounds(image), QRect(0, 5, 100, 50));
        QVERIFY(isBlack(image, 0, 5));
        QVERIFY(!isBlack(image, 20, 5)); // the first gap of the dash
        // The middle keeps the page colour: the box is drawn as an outline and not filled.
        QVERIFY(image.pixel(50, 30) == qtColour(Colour::clBtnFace).rgb());
    }

    void measuringAndPaintingAgree()
    {
        const std::vector<std::vector<std::string>> objects{
            {"!@#1TFT", "Text0", "Heading", "second line"},
            {"!@#NFFF", "Text1"},
            {"$%^NFFFM", "Anchor0", "", "", "a.htm", "Link text"},
            {"*%@3FFF", "Enumerated0", "one", "", " two", "x.htm"},
            {"#*%", "Paragrpah0"},
            {")(%NFFF", "SEdit0", "Name:", "20", "40"},
            {"()%NFFF", "MEdit0", "Comments", "3", "30"},
            {"$(!NFFF", "ListBox0", "Choose", "2", "Red", "Green", "Blue"},
            {"%!~NFFFV", "RadioBtn0", "Size", "Small", "T", "Large", "F"},
            {"`~)", "SubmitBtn0", "Send", "/cgi-bin/form"},
            {"LAB2FFF", "Label0", "Top"},
        };
        for (const auto& lines : objects) {
            THTMLObject measured;
            measured.Lines = lines;
            MeasuringCanvas measuring;
            const DisplayedObject expected =
                displayObject(measured, SelectionMark::Off, measuring, DisplaySettings{true, 640, {}});
            THTMLObject painted;
            painted.Lines = lines;
            // This surface is 700 wide while the measuring pass above was given 640, so an object
            // added to the table must have the same size at both widths.
            QImage image = pageSurface(700, 200);
            const DisplayedObject shown = paintAt(image, painted, 0, 0);
            QCOMPARE(shown.size, expected.size);
            QCOMPARE(shown.minimumWidth, expected.minimumWidth);
            // Two empty results would agree as well, so the size must also be positive.
            QVERIFY2(expected.size.width > 0 && expected.size.height > 0, lines[0].c_str());
        }
    }

    void hiddenPicturesHaveTheirSizes()
    {
        // The cast relies on the values 1 to 7 being the 15 by 15 marks; Image8, tested after
        // them, is the 5 by 5 selection handle.
        for (int i = 1; i <= 7; ++i)
            QCOMPARE(hiddenPicture(static_cast<HiddenImage>(i)).size(), QSize(15, 15));
        const QImage& handle = hiddenPicture(HiddenImage::Image8);
        QCOMPARE(handle.size(), QSize(5, 5));
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 5; ++x)
                QCOMPARE(handle.pixel(x, y), qRgb(0, 0, 0));
        // The ticked marks differ from the empty ones.
        QVERIFY(hiddenPicture(HiddenImage::Image1) != hiddenPicture(HiddenImage::Image2));
        QVERIFY(hiddenPicture(HiddenImage::Image3) != hiddenPicture(HiddenImage::Image4));
        QVERIFY(hiddenPicture(HiddenImage::Image5) != hiddenPicture(HiddenImage::Image6));
    }

    void fontsAndColoursMapToTheDesktop()
    {
        QCOMPARE(qtColour(Colour::clBtnFace), QColor(192, 192, 192));
        QCOMPARE(qtColour(Colour::clGreen), QColor(0, 128, 0));
        // The System size 13 is taken as pixels. The MSSerif size 30 further down is in points and
        // scaled by the screen: at 96 dots per inch, 30 * 96 / 72 = 40 pixels.
        const QFont system = qtFont(CanvasFont{FontFamily::System, 13, false, true, false, true});
        QCOMPARE(system.pixelSize(), 13);
        QVERIFY(system.bold());
        QVERIFY(system.underline());
        const QFont serif = qtFont(CanvasFont{FontFamily::MSSerif, 30, true, false, true, false});
        QCOMPARE(serif.family(), QString("DejaVu Serif"));
        QVERIFY(serif.italic());
        const int dpi = qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchY());
        QCOMPARE(serif.pixelSize(), qRound(30.0 * dpi / 72.0));
    }
};

} // namespace webloom

QTEST_MAIN(webloom::QtCanvasTest)
#include "qtcanvas_test.moc"
