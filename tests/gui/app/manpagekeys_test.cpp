// The keys that `man webloom` lists are the keys the menus answer to: a line
// of its key table that names a menu item ("Edit > Undo") gives exactly that
// item's keys, every item with keys has its line, and a line for keys of the
// page or the window gives none that a menu item has. The manual's table of
// keys lists every menu item's keys as well.
#include "editorfixture.h"

#include <QAction>
#include <QFile>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>

using namespace webloom;

namespace {

struct KeyLine {
    QStringList keys;
    QString item; // "Edit > Undo", or empty for keys no menu item has
};

QString withoutMnemonic(QString text) { return text.remove(QLatin1Char('&')); }

// The lines of the man page's key table (between .TS and .TE under "Keys").
QList<KeyLine> manPageKeyLines(const QString& page)
{
    QList<KeyLine> lines;
    const qsizetype section = page.indexOf(QStringLiteral("\n.SS Keys\n"));
    const qsizetype start = page.indexOf(QStringLiteral("\n.TS\n"), section);
    const qsizetype end = page.indexOf(QStringLiteral("\n.TE\n"), start);
    if (section < 0 || start < 0 || end < 0)
        return lines;
    const QStringList rows = page.mid(start + 5, end - start - 5).split(QLatin1Char('\n'));
    static const QRegularExpression item(QStringLiteral("^(\\w+ > [^:]+)(:|$)"));
    for (qsizetype i = 1; i < rows.size(); ++i) { // the first row is the format
        const QStringList columns = rows[i].split(QLatin1Char('\t'));
        if (columns.size() != 2)
            continue;
        const QRegularExpressionMatch named = item.match(columns[1]);
        lines.append({columns[0].split(QStringLiteral(", ")), named.hasMatch() ? named.captured(1) : QString()});
    }
    return lines;
}

// The keys of the first column of the manual's table of keys.
QSet<QString> manualKeys(const QString& manual)
{
    QSet<QString> keys;
    const qsizetype start = manual.indexOf(QStringLiteral("<a name=\"keys\">"));
    const qsizetype end = manual.indexOf(QStringLiteral("</table>"), start);
    static const QRegularExpression cell(QStringLiteral("<tr><td>([^<]*)</td>"));
    for (auto it = cell.globalMatch(manual.mid(start, end - start)); it.hasNext();)
        for (const QString& key : it.next().captured(1).split(QStringLiteral(", ")))
            keys << key;
    return keys;
}

QString sourceText(const char* path)
{
    QFile file(QStringLiteral(WEBLOOM_SOURCE_DIR) + QLatin1Char('/') + QLatin1String(path));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

class ManPageKeysTest : public QObject {
    Q_OBJECT

private slots:
    void theManPageListsTheMenusKeys()
    {
        const QList<KeyLine> lines = manPageKeyLines(sourceText("docs/man/webloom.1"));
        QVERIFY(lines.size() > 5);

        EditorFixture fixture;
        auto form = fixture.start();
        QMap<QString, QStringList> keysOfItem; // "Edit > Undo" -> {"Ctrl+Z"}
        QSet<QString> menuKeys;
        for (QAction* title : form->menuBar()->actions())
            for (QAction* item : title->menu()->actions()) {
                QStringList keys;
                for (const QKeySequence& key : item->shortcuts())
                    keys << key.toString(QKeySequence::PortableText);
                const QString name = withoutMnemonic(title->text()) + " > " + withoutMnemonic(item->text());
                if (!keys.isEmpty())
                    keysOfItem.insert(name, keys);
                menuKeys.unite(QSet<QString>(keys.cbegin(), keys.cend()));
            }
        QVERIFY(!keysOfItem.isEmpty());

        QSet<QString> described;
        for (const KeyLine& line : lines) {
            const QString shown = line.keys.join(QStringLiteral(", "));
            if (line.item.isEmpty()) {
                for (const QString& key : line.keys)
                    QVERIFY2(!menuKeys.contains(key), qPrintable(key + " is a menu item's key: name the item"));
                continue;
            }
            QVERIFY2(keysOfItem.contains(line.item), qPrintable(line.item + " has no keys on the menus"));
            QCOMPARE(shown, keysOfItem.value(line.item).join(QStringLiteral(", ")));
            described << line.item;
        }
        for (auto it = keysOfItem.cbegin(); it != keysOfItem.cend(); ++it)
            QVERIFY2(described.contains(it.key()), qPrintable(it.key() + " (" + it.value().join(", ") + ") is missing"));

        const QSet<QString> inManual = manualKeys(sourceText("docs/manual/manual.html"));
        QVERIFY(inManual.size() > 5);
        for (const QString& key : menuKeys)
            QVERIFY2(inManual.contains(key), qPrintable(key + " is missing from the manual's keys"));
    }
};

QTEST_MAIN(ManPageKeysTest)
#include "manpagekeys_test.moc"
