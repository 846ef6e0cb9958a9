// A page named by a path relative to the folder the editor was started in
// is kept by its absolute path from the moment it is opened: its caption,
// the profile, File > Recent Files and its recovery copy's record all name
// the same file from whatever folder the next start is made.
#include "editorfixture.h"
#include "gui/app/commands/filecommands.h"
#include "gui/app/commands/pageoptions.h"
#include "gui/app/session/pagerecovery.h"

#include "core/files/recentfiles.h"
#include "core/recovery/recoveryfolder.h"
#include "gui/app/session/recoverpagesdialog.h"

#include <QDir>

using namespace webloom;

namespace {

// Runs in folder, and back in the folder before when it ends.
class WorkingFolder {
public:
    explicit WorkingFolder(const QString& folder) : mBefore(QDir::currentPath()) { QDir::setCurrent(folder); }
    ~WorkingFolder() { QDir::setCurrent(mBefore); }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

private:
    QString mBefore;
};

} // namespace

class RelativePathsTest : public QObject {
    Q_OBJECT

private slots:
    void aPageOpenedByARelativePathIsKeptByItsAbsolutePath();
    void everyWayOfNamingAPageKeepsItsAbsolutePath_data();
    void everyWayOfNamingAPageKeepsItsAbsolutePath();
    void aCopyRecordedByARelativePathTakesNoFile();
};

void RelativePathsTest::aPageOpenedByARelativePathIsKeptByItsAbsolutePath()
{
    EditorFixture fixture;
    QVERIFY(QDir().mkpath(fixture.path(QStringLiteral("site"))));
    QVERIFY(QDir().mkpath(fixture.path(QStringLiteral("elsewhere"))));
    fixture.writePage(QStringLiteral("site/page.wbl"), {"the real page"});
    // Another page of the same name, where the next start is made.
    fixture.writePage(QStringLiteral("elsewhere/page.wbl"), {"an unrelated page"});
    const QString absolute = QDir(fixture.path(QStringLiteral("site"))).absoluteFilePath(QStringLiteral("page.wbl"));

    auto form = std::make_unique<MainWindow>(fixture.interaction, ProfileFile(fixture.profilePath.toStdString()));
    fixture.checkNotesOf(form->documents());
    form->recovery().setRecoveryFolder(fixture.recoveryPath.toStdString());
    {
        WorkingFolder site(fixture.path(QStringLiteral("site")));
        form->setFilesToOpen({QStringLiteral("page.wbl")});
        form->show();
        form->FormActivate();
    }
    WorkingFolder elsewhere(fixture.path(QStringLiteral("elsewhere")));
    QCOMPARE(EditorFixture::captions(*form), QStringList{absolute});
    QCOMPARE(RecentFiles(form->profile()).paths().front(), absolute.toStdString());

    fixture.interaction.inputAnswers = {QStringLiteral("Changed")};
    form->pageOptions().editPageTitle();
    const RecoveryFolder folder(fixture.recoveryPath.toStdString());
    QTRY_COMPARE(folder.copies().size(), std::size_t(1));
    QCOMPARE(folder.copies().front().record->pageName, absolute.toStdString());

    // Saved from the other folder, the page goes to its own file.
    form->files().saveActivePage();
    QCOMPARE(readWholeFile(absolute.toStdString()).bytes.find("Changed") != std::string::npos, true);
    QCOMPARE(readWholeFile(fixture.path(QStringLiteral("elsewhere/page.wbl")).toStdString()).bytes.find("Changed"),
             std::string::npos);
    form->close();
    QCOMPARE(fixture.profileValue("OpenFile1"), absolute.toStdString());
}

void RelativePathsTest::everyWayOfNamingAPageKeepsItsAbsolutePath_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("command line") << "command line";
    QTest::newRow("profile of an earlier run") << "profile";
    QTest::newRow("File > Open") << "open";
    QTest::newRow("Recent Files") << "recent";
    QTest::newRow("Save As") << "save as";
}

void RelativePathsTest::everyWayOfNamingAPageKeepsItsAbsolutePath()
{
    QFETCH(QString, way);
    EditorFixture fixture;
    QVERIFY(QDir().mkpath(fixture.path(QStringLiteral("site"))));
    fixture.writePage(QStringLiteral("site/page.wbl"), {"text"});
    const QString absolute = QDir(fixture.path(QStringLiteral("site"))).absoluteFilePath(QStringLiteral("page.wbl"));
    WorkingFolder site(fixture.path(QStringLiteral("site")));
    const QString relative = QStringLiteral("./page.wbl");
    if (way == QLatin1String("profile"))
        fixture.writeProfile("[Webloom]\r\nHTML5 Output=0\r\nNumber of Files=1\r\nOpenFile1=./page.wbl\r\n");

    MainWindow form(fixture.interaction, ProfileFile(fixture.profilePath.toStdString()));
    fixture.checkNotesOf(form.documents());
    if (way == QLatin1String("command line"))
        form.setFilesToOpen({relative});
    form.show();
    form.FormActivate();
    if (way == QLatin1String("open")) {
        fixture.interaction.openAnswers = {relative};
        form.files().openPage();
    } else if (way == QLatin1String("recent")) {
        form.files().openRecentFile(relative);
    } else if (way == QLatin1String("save as")) {
        QVERIFY(QFile::remove(absolute));
        form.files().newPage();
        fixture.interaction.saveAnswers = {relative};
        form.files().saveActivePage();
    }
    QCOMPARE(EditorFixture::captions(form), QStringList{absolute});
    QVERIFY(fixture.interaction.allAnswered());
    form.close();
    QCOMPARE(fixture.profileValue("OpenFile1"), absolute.toStdString());
}

// An older run recorded its copy's page relative to the folder it started in;
// a start in another folder must not let it take the file of that name there.
void RelativePathsTest::aCopyRecordedByARelativePathTakesNoFile()
{
    EditorFixture fixture;
    QVERIFY(QDir().mkpath(fixture.path(QStringLiteral("elsewhere"))));
    const QString unrelated = fixture.writePage(QStringLiteral("elsewhere/page.wbl"), {"an unrelated page"});
    const std::string before = readWholeFile(unrelated.toStdString()).bytes;
    PageRecord copied;
    copied.append({"!@#NFFF", "Text0", "unsaved work"});
    ProcessIdentity ended = currentProcess();
    ended.startTime += 1;
    QVERIFY(RecoveryFolder(fixture.recoveryPath.toStdString())
                .writeCopy("1-1-1", copied, {"page.wbl", false, 1766415000, ended}));
    WorkingFolder elsewhere(fixture.path(QStringLiteral("elsewhere")));
    fixture.interaction.dialogAnswers.push_back([](QDialog&) { return int(RecoverPagesDialog::Recover); });
    auto form = fixture.start();
    for (const PageWindow* page : form->pageWindows())
        QVERIFY(page->caption() != unrelated || page->document().page().untitled());
    form->files().saveAllPages();
    QCOMPARE(readWholeFile(unrelated.toStdString()).bytes, before);
    // The copy is kept and named, so that the work is not lost either.
    QCOMPARE(fixture.interaction.errors.size(), 1);
    QVERIFY2(fixture.interaction.errors[0].contains(QLatin1String("1-1-1")), qPrintable(fixture.interaction.errors[0]));
}

QTEST_MAIN(RelativePathsTest)
#include "relativepaths_test.moc"
