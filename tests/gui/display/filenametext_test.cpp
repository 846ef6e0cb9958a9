/*
 * Checks that fileNameText and fileNameBytes undo each other for any bytes, valid UTF-8 or not.
 * Valid UTF-8 becomes ordinary text, and each byte that cannot be decoded becomes one lone code
 * unit, 0xDC00 plus the byte. A table pins the exact text in both directions; a second test checks
 * only the round trip, over single bytes and random strings.
 */
#include "gui/display/filenametext.h"

#include <QFile>
#include <QtTest>

#include <random>

namespace webloom {

class FileNameTextTest : public QObject {
    Q_OBJECT

private slots:
    void namesComeBackByteForByte_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("ascii") << QByteArray("/site/page.wbl") << QString("/site/page.wbl");
        QTest::newRow("utf-8") << QByteArray("caf\xC3\xA9.wbl") << QString::fromUtf16(u"caf\u00E9.wbl");
        QTest::newRow("four bytes") << QByteArray("\xF0\x9F\x98\x80") << QString::fromUtf16(u"\U0001F600");
        // Its second code unit lies among those that stand for bytes.
        QTest::newRow("four bytes, low half U+DC80") << QByteArray("\xF0\x90\x82\x80") << QString::fromUtf16(u"\U00010080");
        // 0xDC00 + 0xFF gives 0xDCFF, while the valid bytes around it stay plain text.
        QTest::newRow("byte FF") << QByteArray("caf\xFF.wbl") << QString::fromUtf16(u"caf\xDCFF.wbl");
        QTest::newRow("windows-1252 e acute") << QByteArray("caf\xE9") << QString::fromUtf16(u"caf\xDCE9");
        QTest::newRow("cut utf-8") << QByteArray("a\xC3") << QString::fromUtf16(u"a\xDCC3");
        // Decoded leniently these two bytes would be a slash; a strict decoder rejects them, so
        // each is kept separately.
        QTest::newRow("overlong form") << QByteArray("\xC0\xAF") << QString::fromUtf16(u"\xDCC0\xDCAF");
        QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << QString::fromUtf16(u"\xDCED\xDCA0\xDC80");
        // One past the last code point, so all four bytes are kept one by one.
        QTest::newRow("past U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << QString::fromUtf16(u"\xDCF4\xDC90\xDC80\xDC80");
        QTest::newRow("empty") << QByteArray() << QString();
    }
    void namesComeBackByteForByte()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        const std::string name = bytes.toStdString();
        QCOMPARE(fileNameText(name), text);
        QCOMPARE(fileNameBytes(text), name);
        // Where the name is UTF-8, the text is Qt's own.
        if (QString::fromUtf8(bytes).toUtf8() == bytes)
            QCOMPARE(text, QFile::decodeName(bytes));
    }

    void everyByteStringComesBack()
    {
        for (int byte = 0; byte < 256; ++byte) {
            const std::string name(1, static_cast<char>(byte));
            QCOMPARE(fileNameBytes(fileNameText(name)), name);
        }
        std::mt19937 random(27);
        // The distribution draws int because the standard does not allow char types here.
        std::uniform_int_distribution<int> anyByte(0, 255);
        for (int round = 0; round < 2000; ++round) {
            // Lengths run from 0 to 12, so the empty name is included.
            std::string name(static_cast<std::size_t>(round % 13), '\0');
            for (char& c : name)
                c = static_cast<char>(anyByte(random));
            QCOMPARE(fileNameBytes(fileNameText(name)), name);
        }
    }
};

} // namespace webloom

QTEST_MAIN(webloom::FileNameTextTest)
#include "filenametext_test.moc"
