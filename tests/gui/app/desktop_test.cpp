// The editor as a desktop program: its command line, files already open,
// recent files, status messages, keys, screen readers and help.
#include "editorfixture.h"

#include "gui/app/commandline.h"

#include <QMdiArea>
#include <QMdiSubWindow>

using namespace webloom;

class DesktopTest : public QObject {
    Q_OBJECT

private slots:
    void commandLineWords_data();
    void commandLineWords();
    void commandLineFilesOpenAfterTheProfiles();
    void openingAnOpenFileBringsItForward();
};

void DesktopTest::commandLineWords_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("action");
    QTest::addColumn<QStringList>("files");
    using Action = CommandLine::Action;
    QTest::newRow("files") << QStringList{"a.wbl", "b.wbl"} << int(Action::Run) << QStringList{"a.wbl", "b.wbl"};
    QTest::newRow("version wins") << QStringList{"a.wbl", "--bogus", "--version"} << int(Action::Version)
                                  << QStringList{"a.wbl"};
    QTest::newRow("help") << QStringList{"-h"} << int(Action::Help) << QStringList{};
    QTest::newRow("unknown option") << QStringList{"--bogus", "a.wbl"} << int(Action::UsageError)
                                    << QStringList{"a.wbl"};
    QTest::newRow("after --") << QStringList{"--", "--version", "-"} << int(Action::Run)
                              << QStringList{"--version", "-"};
}

void DesktopTest::commandLineWords()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, action);
    QFETCH(QStringList, files);
    std::vector<std::string> words;
    for (const QString& argument : arguments)
        words.push_back(argument.toStdString());
    const CommandLine line = parseCommandLine(words);
    QCOMPARE(int(line.action), action);
    QStringList parsed;
    for (const std::string& file : line.files)
        parsed << QString::fromStdString(file);
    QCOMPARE(parsed, files);
}

void DesktopTest::commandLineFilesOpenAfterTheProfiles()
{
    EditorFixture fixture;
    const QString recorded = fixture.writePage(QStringLiteral("recorded.wbl"), {"one"});
    const QString given = fixture.writePage(QStringLiteral("given.wbl"), {"two"});
    const QString missing = fixture.path(QStringLiteral("missing.wbl"));
    fixture.writeProfile("[Webloom]\nNumber of Files=1\nOpenFile1=" + recorded.toStdString() + "\n");

    // File > Open's message for a file it cannot read.
    {
        auto form = fixture.start();
        fixture.interaction.openAnswers.push_back(missing);
        form->FileOpenItemClick();
    }
    QCOMPARE(fixture.interaction.errors.size(), 1);
    const QString openMessage = fixture.interaction.errors.takeFirst();

    auto form = std::make_unique<TMainForm>(fixture.interaction, ProfileFile(fixture.profilePath.toStdString()));
    // The recorded file given again, by another spelling of its path, is not opened twice.
    const QString otherSpelling = fixture.path(QStringLiteral("./recorded.wbl"));
    form->setFilesToOpen({given, missing, otherSpelling});
    form->show();
    form->FormActivate();
    QCOMPARE(EditorFixture::captions(*form), (QStringList{recorded, given}));
    QCOMPARE(form->ActivePageWindow()->caption(), recorded);
    QCOMPARE(fixture.interaction.errors, QStringList{openMessage});
}

void DesktopTest::openingAnOpenFileBringsItForward()
{
    EditorFixture fixture;
    const QString first = fixture.writePage(QStringLiteral("first.wbl"), {"one"});
    const QString second = fixture.writePage(QStringLiteral("second.wbl"), {"two"});
    auto form = fixture.start();
    for (const QString& path : {first, second})
        form->openPageFile(path, true);
    form->pageWindows().constLast()->parentWidget()->showMinimized();

    fixture.interaction.openAnswers.push_back(first);
    form->FileOpenItemClick();
    QCOMPARE(EditorFixture::captions(*form), (QStringList{first, second}));
    QCOMPARE(form->ActivePageWindow()->caption(), first);
    QVERIFY(!form->ActivePageWindow()->parentWidget()->isMinimized());
    QVERIFY(fixture.interaction.unexpected.isEmpty());
}

QTEST_MAIN(DesktopTest)
#include "desktop_test.moc"
