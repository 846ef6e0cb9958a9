/*
 * Checks both directions between a stored line of bytes and the text shown for it. Reading takes
 * valid UTF-8 as UTF-8 and gives any other line its Windows-1252 characters; writing gives UTF-8
 * of at most 255 bytes, cut between characters. The data table feeds the reading test row by row,
 * and the writing test ends by reading back what it wrote.
 */
#include "gui/display/linetext.h"

#include <QtTest>

namespace webloom {

class LineTextTest : public QObject {
    Q_OBJECT

private slots:
    void lineToText_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("text");
        QTest::newRow("ascii") << QByteArray("Hello") << QString("Hello");
        QTest::newRow("utf-8") << QByteArray("caf\xC3\xA9") << QString::fromUtf8("caf\xC3\xA9");
        QTest::newRow("windows-1252 e acute") << QByteArray("caf\xE9") << QString::fromUtf16(u"caf\u00E9");
        QTest::newRow("windows-1252 euro") << QByteArray("\x80 5") << QString::fromUtf16(u"\u20AC 5");
        QTest::newRow("windows-1252 quotes") << QByteArray("\x93q\x94") << QString::fromUtf16(u"\u201Cq\u201D");
        QTest::newRow("cut utf-8 is not utf-8") << QByteArray("a\xC3") << QString::fromUtf16(u"a\u00C3");
        // C0 AF would be a two-byte spelling of the slash, which UTF-8 forbids, so the bytes
        // become two characters.
        QTest::newRow("overlong form") << QByteArray("\xC0\xAF") << QString::fromUtf16(u"\u00C0\u00AF");
        // ED A0 80 has the three-byte pattern but stands for U+D800, a surrogate. It falls back
        // too, and its last byte 80 becomes the euro sign.
        QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << QString::fromUtf16(u"\u00ED\u00A0\u20AC");
        QTest::newRow("empty") << QByteArray() << QString();
    }
    void lineToText()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, text);
        QCOMPARE(webloom::lineToText(std::string_view(line.constData(), static_cast<std::size_t>(line.size()))), text);
    }

    void textToLineIsUtf8AtMost255Bytes()
    {
        QCOMPARE(textToLine(QString::fromUtf16(u"caf\u00E9")), std::string("caf\xC3\xA9"));
        QCOMPARE(textToLine(QString(300, 'a')).size(), std::size_t(255));
        // 254 ASCII letters and a two-byte letter: the letter would be split, so it goes.
        const std::string cut = textToLine(QString(254, 'a') + QString::fromUtf16(u"\u00E9"));
        QCOMPARE(cut, std::string(254, 'a'));
        // Three-byte characters: 85 of them fill 255 bytes exactly.
        QCOMPARE(textToLine(QString(90, QChar(0x20AC))).size(), std::size_t(255));
        const QString text = QString::fromUtf16(u"\u20AC and \u00E9");
        QCOMPARE(webloom::lineToText(textToLine(text)), text);
    }
};

} // namespace webloom

QTEST_MAIN(webloom::LineTextTest)
#include "linetext_test.moc"
