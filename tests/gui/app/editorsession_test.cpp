// The editor's session: what it keeps in the profile from one run to the
// next, and the recovery copies at the end of a run.
#include "editorfixture.h"
#include "gui/app/commands/filecommands.h"
#include "gui/app/commands/pageoptions.h"
#include "gui/app/documents/outputsettings.h"
#include "gui/app/session/editorsession.h"
#include "gui/app/windows/pagewindows.h"

#include "core/recovery/recoveryfolder.h"

#include <QElapsedTimer>
#include <QMdiSubWindow>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

using namespace webloom;

class EditorSessionTest : public QObject {
    Q_OBJECT

private slots:
    void theProfileAtExitHoldsTheSessionsKeysInTheirOrder();
    void theFrameOrderIsRecordedAndComesBack();
    void aValueThatIsNotAWholeNumberIsReported_data();
    void aValueThatIsNotAWholeNumberIsReported();
    void anEndWithoutQuestionsKeepsUpToDateCopiesOfTheUnsavedPages();
    void aProfileTooLargeToReadIsReportedAndLeftAsItIs_data();
    void aProfileTooLargeToReadIsReportedAndLeftAsItIs();
};

namespace {

// The titles of the pages in the recovery folder's copies, sorted.
QStringList copiedTitles(const QString& folderPath)
{
    const RecoveryFolder folder(folderPath.toStdString());
    QStringList titles;
    for (const RecoveryCopy& copy : folder.copies())
        titles << QString::fromStdString(folder.readCopy(copy).page.title());
    titles.sort();
    return titles;
}

} // namespace

// The profile is written once, at the end, key by key: the open files back
// to front (the untitled page has no file), their number, the window's
// state, the output settings, the window's size and the preview's state.
void EditorSessionTest::theProfileAtExitHoldsTheSessionsKeysInTheirOrder()
{
    EditorFixture fixture;
    const QString back = fixture.writePage(QStringLiteral("back.wbl"), {"one"});
    const QString front = fixture.writePage(QStringLiteral("front.wbl"), {"two"});
    fixture.writeProfile("[Webloom]\nPage Language=en\n");
    {
        auto form = fixture.start();
        QVERIFY(form->files().openPageFile(back, true));
        form->files().newPage();
        QVERIFY(form->files().openPageFile(front, true));
        QCOMPARE(form->session().filesToRecord(), (std::vector<std::string>{back.toStdString(), front.toStdString()}));
        // Nothing but the new profile's HTML5 switch is written while the editor runs.
        QCOMPARE(fixture.profileText(), std::string("[Webloom]\nPage Language=en\nHTML5 Output=1\n"));
        QVERIFY(form->close());
    }
    QCOMPARE(fixture.profileText(), "[Webloom]\n"
                                    "Page Language=en\n"
                                    "HTML5 Output=1\n"
                                    "OpenFile1=" + back.toStdString() + "\n"
                                    "OpenFile2=" + front.toStdString() + "\n"
                                    "Number of Files=2\n"
                                    "Form State=Normal\n"
                                    "Form Height=480\n"
                                    "Form Width=608\n"
                                    "Browser Preview=0\n");
}

// The page brought to the front last is recorded last, so that the next
// start reopens the pages in the frame's order, with it in front.
void EditorSessionTest::theFrameOrderIsRecordedAndComesBack()
{
    EditorFixture fixture;
    const QString first = fixture.writePage(QStringLiteral("first.wbl"), {"one"});
    const QString second = fixture.writePage(QStringLiteral("second.wbl"), {"two"});
    const QString third = fixture.writePage(QStringLiteral("third.wbl"), {"three"});
    {
        auto form = fixture.start();
        PageWindow* firstPage = form->files().openPageFile(first, true);
        QVERIFY(firstPage);
        QVERIFY(form->files().openPageFile(second, true));
        QVERIFY(form->files().openPageFile(third, true));
        form->pages().bringForward(*firstPage, false);
        QCOMPARE(EditorFixture::captions(*form), (QStringList{first, third, second}));
        QCOMPARE(form->session().filesToRecord(),
                 (std::vector<std::string>{second.toStdString(), third.toStdString(), first.toStdString()}));
        QVERIFY(form->close());
    }
    auto again = fixture.start();
    QCOMPARE(EditorFixture::captions(*again), (QStringList{first, third, second}));
    QCOMPARE(again->ActivePageWindow()->caption(), first);
    QVERIFY(fixture.interaction.reports.isEmpty());
}

void EditorSessionTest::aValueThatIsNotAWholeNumberIsReported_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QSize>("size"); // the window's size; none to look at when maximized
    QTest::addColumn<Qt::WindowState>("state");
    QTest::addColumn<int>("pages"); // the pages reopened
    // The size's keys are read first, each stopping the rest of the window's
    // restoring; the files' number only stops the reopening.
    QTest::newRow("height") << "Form Height" << "4.5" << QSize(608, 480) << Qt::WindowNoState << 1;
    QTest::newRow("width") << "Form Width" << "" << QSize(608, 300) << Qt::WindowNoState << 1;
    QTest::newRow("number of files, too large") << "Number of Files" << "2147483648" << QSize() << Qt::WindowMaximized << 0;
    QTest::newRow("number of files, only a sign") << "Number of Files" << "-" << QSize() << Qt::WindowMaximized << 0;
}

void EditorSessionTest::aValueThatIsNotAWholeNumberIsReported()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QSize, size);
    QFETCH(Qt::WindowState, state);
    QFETCH(int, pages);
    EditorFixture fixture;
    const QString page = fixture.writePage(QStringLiteral("a.wbl"), {"one"});
    std::string profile = "[Webloom]\nForm Height=300\nForm Width=400\nForm State=Maximized\nNumber of Files=1\nOpenFile1=" +
                          page.toStdString() + "\n";
    const std::string line = key.toStdString() + "=";
    const std::size_t at = profile.find(line) + line.size();
    profile.replace(at, profile.find('\n', at) - at, value.toStdString());
    fixture.writeProfile(profile);

    auto form = fixture.start();
    QCOMPARE(fixture.interaction.reports, QStringList{"'" + value + "' is not a valid integer value"});
    QCOMPARE(form->pageWindows().size(), pages);
    QCOMPARE(form->windowState(), state);
    if (size.isValid())
        QCOMPARE(form->size(), size);
}

// A log-out or kill: the copies of the unsaved pages are written as the
// pages are at that moment, not a moment later, and kept; an unchanged page
// has none. A clean exit afterwards would remove them.
void EditorSessionTest::anEndWithoutQuestionsKeepsUpToDateCopiesOfTheUnsavedPages()
{
    EditorFixture fixture;
    const QString changed = fixture.writePage(QStringLiteral("changed.wbl"), {"one"});
    const QString unchanged = fixture.writePage(QStringLiteral("unchanged.wbl"), {"two"});
    auto form = fixture.start();
    QVERIFY(form->files().openPageFile(unchanged, true));
    QVERIFY(form->files().openPageFile(changed, true));
    fixture.interaction.inputAnswers = {QStringLiteral("Copied a moment later")};
    form->pageOptions().editPageTitle();
    QTRY_COMPARE(copiedTitles(fixture.recoveryPath), QStringList{QStringLiteral("Copied a moment later")});
    fixture.interaction.inputAnswers = {QStringLiteral("Typed at the end"), QStringLiteral("Never saved")};
    form->pageOptions().editPageTitle();
    form->files().newPage();
    form->pageOptions().editPageTitle();

    form->session().keepRecoveryCopies();
    QCOMPARE(copiedTitles(fixture.recoveryPath), (QStringList{"Never saved", "Typed at the end"}));
    form->session().removeRecoveryCopies();
    QVERIFY(copiedTitles(fixture.recoveryPath).isEmpty());
    QVERIFY2(fixture.interaction.unexpected.isEmpty(), qPrintable(fixture.interaction.unexpected.join(QLatin1Char('\n'))));
}

void EditorSessionTest::aProfileTooLargeToReadIsReportedAndLeftAsItIs_data()
{
    QTest::addColumn<bool>("sparse");
    QTest::newRow("200 GiB, sparse") << true;
    QTest::newRow("one byte too many, with settings") << false;
}

// Named with the limit at the start; the editor goes on with its defaults,
// and nothing it does, to its end, writes over the settings the file holds.
void EditorSessionTest::aProfileTooLargeToReadIsReportedAndLeftAsItIs()
{
    QFETCH(bool, sparse);
    EditorFixture fixture;
    const QString page = fixture.writePage(QStringLiteral("a.wbl"), {"one"});
    const std::string settings = "[Webloom]\nForm Height=300\nForm Width=400\nNumber of Files=1\nOpenFile1=" +
                                 page.toStdString() + "\n";
    fixture.writeProfile(sparse ? std::string() : settings + std::string(MaxProfileBytes + 1 - settings.size(), ';'));
    const std::string profile = fixture.profilePath.toStdString();
    if (sparse)
        QCOMPARE(::truncate(profile.c_str(), off_t(200) << 30), 0);
    const std::uintmax_t size = std::filesystem::file_size(profile);
    const std::string before = sparse ? std::string() : fixture.profileText();

    QElapsedTimer started;
    started.start();
    {
        auto form = fixture.start();
        QVERIFY(started.elapsed() < 5000);
        QCOMPARE(fixture.interaction.errors,
                 QStringList{"The file " + fixture.profilePath +
                             " is larger than 1 MiB! Webloom starts with its default settings and leaves the file as "
                             "it is."});
        QVERIFY(form->pageWindows().isEmpty());
        QCOMPARE(form->size(), QSize(608, 480));
        QVERIFY(form->files().openPageFile(page, true));
        form->output().toggleHtml5Output();
        QVERIFY(form->close());
    }
    QCOMPARE(std::filesystem::file_size(profile), size);
    if (!sparse)
        QCOMPARE(fixture.profileText(), before);
}

QTEST_MAIN(EditorSessionTest)
#include "editorsession_test.moc"
