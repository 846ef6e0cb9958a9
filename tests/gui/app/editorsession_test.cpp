// The editor's session: what it keeps in the profile from one run to the
// next, and the recovery copies at the end of a run.
#include "editorfixture.h"
#include "gui/app/commands/filecommands.h"
#include "gui/app/commands/pageoptions.h"
#include "gui/app/documents/outputsettings.h"
#include "gui/app/session/editorsession.h"
#include "gui/app/windows/pagewindows.h"
#include "gui/app/windows/windowstatekeeper.h"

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
    void aKilledRunLeavesItsSession_data();
    void aKilledRunLeavesItsSession();
    void aStateLostForAMomentIsTheOneWritten();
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

// The profile holds the session a moment after it changed, and at the end
// the same bytes: the open files back to front (the untitled page has no
// file), their number, the window's state, the output settings (a new
// profile's written at the start), the window's size and the preview's state.
void EditorSessionTest::theProfileAtExitHoldsTheSessionsKeysInTheirOrder()
{
    EditorFixture fixture;
    const QString back = fixture.writePage(QStringLiteral("back.wbl"), {"one"});
    const QString front = fixture.writePage(QStringLiteral("front.wbl"), {"two"});
    fixture.writeProfile("[Webloom]\nPage Language=en\n");
    const std::string session = "[Webloom]\n"
                                "Page Language=en\n"
                                "HTML5 Output=1\n"
                                "OpenFile1=" + back.toStdString() + "\n"
                                "OpenFile2=" + front.toStdString() + "\n"
                                "Number of Files=2\n"
                                "Form State=Normal\n"
                                "Form Height=480\n"
                                "Form Width=608\n"
                                "Browser Preview=0\n";
    {
        auto form = fixture.start();
        QVERIFY(form->files().openPageFile(back, true));
        form->files().newPage();
        QVERIFY(form->files().openPageFile(front, true));
        QCOMPARE(form->session().filesToRecord(), (std::vector<std::string>{back.toStdString(), front.toStdString()}));
        QTRY_COMPARE(fixture.profileText(), session);
        QVERIFY(form->close());
    }
    QCOMPARE(fixture.profileText(), session);
}

void EditorSessionTest::aKilledRunLeavesItsSession_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("pages"); // the pages the next start shows, front first
    QTest::addColumn<Qt::WindowState>("state");
    QTest::newRow("brought forward") << "forward" << QStringList{"a", "c", "b"} << Qt::WindowNoState;
    QTest::newRow("closed") << "close" << QStringList{"a", "b"} << Qt::WindowNoState; // the frame's choice
    QTest::newRow("renamed") << "save as" << QStringList{"renamed", "b", "a"} << Qt::WindowNoState;
    QTest::newRow("maximized") << "maximize" << QStringList{"c", "b", "a"} << Qt::WindowMaximized;
}

// Killed a moment after the change, the editor leaves the session it had,
// unmodified pages and all; the start's own reopening writes nothing.
void EditorSessionTest::aKilledRunLeavesItsSession()
{
    QFETCH(QString, change);
    QFETCH(QStringList, pages);
    QFETCH(Qt::WindowState, state);
    EditorFixture fixture;
    const auto path = [&](const QString& name) { return fixture.path(name + QStringLiteral(".wbl")); };
    const QString first = fixture.writePage(QStringLiteral("a.wbl"), {"one"});
    fixture.writeProfile("[Webloom]\nHTML5 Output=0\nNumber of Files=1\nOpenFile1=" + first.toStdString() + "\n");
    const std::string before = fixture.profileText();
    {
        auto killed = fixture.start();
        QCOMPARE(killed->pageWindows().size(), 1);
        QVERIFY(!killed->session().writePending());
        QCOMPARE(fixture.profileText(), before);
        QVERIFY(killed->files().openPageFile(fixture.writePage(QStringLiteral("b.wbl"), {"two"}), true));
        QVERIFY(killed->files().openPageFile(fixture.writePage(QStringLiteral("c.wbl"), {"three"}), true));
        if (change == QLatin1String("forward")) {
            killed->pages().bringForward(*killed->pages().windowOfFile(first), false);
        } else if (change == QLatin1String("close")) {
            killed->files().closeActivePage();
        } else if (change == QLatin1String("save as")) {
            fixture.interaction.saveAnswers.push_back(path(QStringLiteral("renamed")));
            killed->files().saveActivePageAs();
        } else {
            killed->showMaximized();
        }
        QTRY_VERIFY(killed->session().writePending());
        QTRY_VERIFY(!killed->session().writePending());
        EditorFixture::freeClosedWindows();
        QCOMPARE(EditorFixture::captions(*killed).size(), pages.size());
    }
    auto next = fixture.start();
    QStringList expected;
    for (const QString& name : pages)
        expected << path(name);
    QCOMPARE(EditorFixture::captions(*next), expected);
    QCOMPARE(next->windowState(), state);
    if (state == Qt::WindowMaximized)
        QCOMPARE(fixture.profileValue("Form Height"), std::string("480"));
    QVERIFY(fixture.interaction.reports.isEmpty());
}

// The browser engine's first start may re-create the window, which comes up
// in the normal state at the maximized size for a moment: a write then keeps
// the state and the normal size it had.
void EditorSessionTest::aStateLostForAMomentIsTheOneWritten()
{
    EditorFixture fixture;
    auto form = fixture.start();
    QCOMPARE(form->size(), QSize(608, 480));
    form->stateKeeper().keep(Qt::WindowMaximized, form->size());
    QVERIFY(form->windowState() & Qt::WindowMaximized);
    form->setWindowState(Qt::WindowNoState);
    form->resize(900, 650);
    form->session().store();
    QCOMPARE(fixture.profileValue("Form State"), std::string("Maximized"));
    QCOMPARE(fixture.profileValue("Form Height"), std::string("480"));
    QCOMPARE(fixture.profileValue("Form Width"), std::string("608"));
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
