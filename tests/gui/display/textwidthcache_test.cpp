/*
 * Compares widths from TextWidthCache with what QFontMetrics measures for the same text. A caller
 * first fetches the table of a font with widthsOf, then passes it to width together with metrics
 * of that same font. The tests cover repeated lookups, the limit on stored entries and the
 * lifetime of the shared instance.
 */
#include "gui/display/textwidthcache.h"

#include "gui/display/linetext.h"

#include <QFontMetrics>
#include <QtTest>

#include <string>

namespace webloom {

namespace {

QFont styled(bool bold, bool italic, int pixels)
{
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

} // namespace

class TextWidthCacheTest : public QObject {
    Q_OBJECT

private slots:
    // A width from the cache is the width the font measures, the first time
    // and every time after, in each font apart.
    void widthIsTheFontsWidth_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("ascii") << QByteArray("The quick brown fox");
        QTest::newRow("kerned pair") << QByteArray("AVATAR To");
        QTest::newRow("utf-8") << QByteArray("caf\xC3\xA9 \xE2\x82\xAC");
        QTest::newRow("windows-1252") << QByteArray("caf\xE9 \x80");
        QTest::newRow("list mark") << QByteArray("o");
        QTest::newRow("empty") << QByteArray();
    }
    void widthIsTheFontsWidth()
    {
        QFETCH(QByteArray, line);
        const std::string_view text(line.constData(), static_cast<std::size_t>(line.size()));
        TextWidthCache cache(TextWidthCache::DefaultCapacity);
        // The second round asks for the same widths again, when they have already been stored.
        for (int round = 0; round < 2; ++round) {
            for (const QFont& font : {styled(false, false, 13), styled(true, false, 13), styled(false, true, 13),
                                      styled(true, false, 24)}) {
                const QFontMetrics metrics(font);
                QCOMPARE(cache.width(cache.widthsOf(font), metrics, text), metrics.horizontalAdvance(lineToText(text)));
            }
        }
        // One text in four fonts makes four entries, the empty text included, and the second round
        // adds none.
        QCOMPARE(cache.size(), std::size_t(4));
    }

    // More texts than it holds: it never holds more, and still measures right.
    void holdsNoMoreThanItsCapacity()
    {
        TextWidthCache cache(8);
        const QFont font = styled(false, false, 13);
        const QFontMetrics metrics(font);
        TextWidthCache::FontWidths& widths = cache.widthsOf(font);
        for (int i = 0; i < 50; ++i) {
            // Lengths run from 1 to 20 and then start again, so 20 different texts compete for 8
            // places and some must be measured anew.
            const std::string text(static_cast<std::size_t>(i % 20 + 1), 'W');
            QCOMPARE(cache.width(widths, metrics, text), metrics.horizontalAdvance(lineToText(text)));
            QVERIFY(cache.size() <= 8);
        }
        // The reference taken before the loop must still be the font's table after entries had to
        // make room.
        QCOMPARE(&cache.widthsOf(font), &widths);
    }

    void theApplicationsCacheGoesWithIt()
    {
        QVERIFY(TextWidthCache::shared() != nullptr);
        QCOMPARE(TextWidthCache::shared(), TextWidthCache::shared());
        // As a child of the application object, the shared cache is deleted along with it.
        QCOMPARE(TextWidthCache::shared()->parent(), QCoreApplication::instance());
    }
};

} // namespace webloom

QTEST_MAIN(webloom::TextWidthCacheTest)
#include "textwidthcache_test.moc"
