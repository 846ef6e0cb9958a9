// The Site dock: the site's pages as a tree with what each links to and
// from, opening a page from it, and a rename from it that keeps every link,
// open pages following, with Undo Rename taking it back.
#include "editorfixture.h"
#include "gui/app/commands/actionregistry.h"
#include "gui/app/commands/compilecommands.h"
#include "gui/app/commands/filecommands.h"
#include "gui/app/commands/sitecommands.h"
#include "gui/app/docks/problemsdock.h"
#include "gui/app/docks/sitedock.h"
#include "gui/app/documents/pagedocument.h"
#include "gui/app/windows/pagewindows.h"

#include "core/check/pagecheck.h"
#include "core/site/siterename.h"

#include <QAction>
#include <QSignalSpy>
#include <QToolBar>
#include <QListWidget>
#include <QTreeWidget>

#include <filesystem>

using namespace webloom;

// Each test copies the sample site into its fixture's folder and runs the real main window on that
// copy, so a rename or a deletion never touches the samples. What happened is then read in two
// places: the rows of the dock or the problems list, and the files on disk, which findingsOf loads
// again by itself. Scripted answers are queued before the key or action that asks for them.
// Changes in the folder reach the dock through the event loop, so those checks wait or poll.
class SiteDockTest : public QObject {
    Q_OBJECT

private slots:
    void theTreeShowsEachPageAndFollowsTheFolder();
    void enterOpensAPageAndARenameKeepsEveryLink();
    void theSiteIsKeptInTheProfile();
    void checkSiteFindsEveryPagesProblemsOpenPagesAsShown();
};

namespace {

// A copy of the sample site in the fixture's folder; its path, ending in "/".
QString copySamples(EditorFixture& fixture)
{
    const std::filesystem::path site = fixture.path(QStringLiteral("site")).toStdString();
    std::filesystem::copy(std::filesystem::path(WEBLOOM_SOURCE_DIR) / "examples", site,
                          std::filesystem::copy_options::recursive);
    // The rename test starts from zero findings, so the pages left after this must all pass the
    // page check.
    std::filesystem::remove_all(site / "broken");
    // canonical needs an existing path, so it comes after the copy. It resolves links in the
    // temporary folder's path, and one spelling then serves for both rows and windows. With the
    // closing "/" a test can write site + "index.wbl".
    return QString::fromStdString(std::filesystem::canonical(site).string()) + QLatin1Char('/');
}

// The texts of one row in column order, or an empty list when the path has no row. value() on an
// empty list gives an empty string, so a QTRY_COMPARE can poll for a row that has yet to appear.
QStringList row(SiteDock& dock, const QString& path)
{
    QStringList texts;
    if (QTreeWidgetItem* item = dock.itemOf(path))
        for (int column = 0; column < SiteDock::ColumnCount; ++column)
            texts << item->text(column);
    return texts;
}

// The findings of every page of the site on disk.
int findingsOf(const QString& site)
{
    // Reads the saved files and not the open windows, so unsaved changes do not count here.
    const LoadedSite loaded = loadSite(site.toStdString());
    SiteFiles files;
    int count = 0;
    for (const std::string& path : loaded.listing.pages) {
        const PageFileReadResult read = readPageFile(path);
        count += static_cast<int>(checkPage({read.page, path, read.objectLines}, {}, files).size());
    }
    return count;
}

} // namespace

void SiteDockTest::theTreeShowsEachPageAndFollowsTheFolder()
{
    EditorFixture fixture;
    const QString site = copySamples(fixture);
    auto form = fixture.start();
    form->site().openSite(site);
    SiteDock* dock = form->site().dock();
    QVERIFY(dock && dock->isVisible());
    QCOMPARE(dock->windowTitle(), QStringLiteral("Site"));
    QCOMPARE(dock->tree().accessibleName(), QStringLiteral("Site files"));
    QVERIFY(form->actions().action("view.site").isChecked());
    QCOMPARE(row(*dock, site + "index.wbl"),
             (QStringList{"index.wbl", "Webloom sample site", "15", "missing", "", "2"}));
    // index.wbl links to news three times, as the rename question in the next test lists, yet this
    // says 1: the column counts linking pages, not links.
    QCOMPARE(row(*dock, site + "news.wbl").value(SiteDock::LinkedFrom), QStringLiteral("1"));
    // Files that are not pages have rows too.
    QVERIFY(dock->itemOf(site + "logo.gif"));

    // A new page nothing links to, a compiled page: only what changed is read.
    const int read = dock->pagesRead();
    // The spy must exist before the file is copied, or a quick refresh could pass unseen.
    QSignalSpy refreshed(dock, &SiteDock::refreshed);
    std::filesystem::copy_file((site + "form.wbl").toStdString(), (site + "orphan.wbl").toStdString());
    QVERIFY(refreshed.wait(5000));
    // No page links to the copy, and the column says so in a word instead of showing 0.
    QTRY_COMPARE(row(*dock, site + "orphan.wbl").value(SiteDock::LinkedFrom), QStringLiteral("unreachable"));
    // pagesRead is a running total, so one new page adds exactly one, however many pages the site
    // has.
    QCOMPARE(dock->pagesRead(), read + 1);
    std::filesystem::remove((site + "orphan.wbl").toStdString());
    QTRY_VERIFY(!dock->itemOf(site + "orphan.wbl"));
    // Taking a row away reads no page: the total is still read + 1.
    QCOMPARE(dock->pagesRead(), read + 1);
}

void SiteDockTest::enterOpensAPageAndARenameKeepsEveryLink()
{
    EditorFixture fixture;
    const QString site = copySamples(fixture);
    auto form = fixture.start();
    form->site().openSite(site);
    SiteDock& dock = *form->site().dock();
    // The starting point for the two later counts: with zero here, any finding after the rename or
    // its undo would come from a link they broke.
    QCOMPARE(findingsOf(site), 0);

    dock.tree().setFocus();
    dock.tree().setCurrentItem(dock.itemOf(site + "news.wbl"));
    QTest::keyClick(&dock.tree(), Qt::Key_Return);
    QVERIFY(form->pages().windowOfFile(site + "news.wbl"));
    form->site().openSite(site); // the dock keeps the keyboard's row
    dock.tree().setCurrentItem(dock.itemOf(site + "index.wbl"));
    // Key_Return and Key_Enter are separate keys in Qt, the main one and the keypad's, so each
    // opens a page once.
    QTest::keyClick(&dock.tree(), Qt::Key_Enter);
    PageWindow* index = form->pages().windowOfFile(site + "index.wbl");
    QVERIFY(index);

    // F2, a new name, then the question that lists the changes: Cancel
    // changes nothing.
    dock.tree().setCurrentItem(dock.itemOf(site + "news.wbl"));
    fixture.interaction.inputAnswers.push_back(QStringLiteral("latest.wbl"));
    fixture.interaction.confirmAnswers.push_back(Answer::Cancel);
    QTest::keyClick(&dock.tree(), Qt::Key_F2);
    QCOMPARE(fixture.interaction.confirmations.size(), 1);
    // The links name the compiled page, so renaming news.wbl to latest.wbl changes news.htm to
    // latest.htm. Each line gives page, line number, old and new target; three such lines in
    // index.wbl make "3 links in 1 page".
    QCOMPARE(fixture.interaction.confirmations.last(),
             QStringLiteral("Rename news.wbl to latest.wbl?\n\n3 links in 1 page change:\nindex.wbl:32: news.htm -> latest.htm\n"
                            "index.wbl:59: news.htm -> latest.htm\nindex.wbl:82: news.htm -> latest.htm"));
    QVERIFY(QFileInfo::exists(site + "news.wbl"));

    // A page with unsaved changes stops the rename before anything changes.
    index->document().history().setTitle("Changed");
    // Only a name is queued and no confirmation: the refusal comes after the name is given but
    // before the question.
    fixture.interaction.inputAnswers.push_back(QStringLiteral("latest.wbl"));
    QTest::keyClick(&dock.tree(), Qt::Key_F2);
    QCOMPARE(fixture.interaction.errors.size(), 1);
    // takeFirst also empties the list, so the check after Undo Rename can expect no errors at all.
    QVERIFY(fixture.interaction.errors.takeFirst().startsWith(QStringLiteral("The page ") + site +
                                                              QStringLiteral("index.wbl has unsaved changes")));
    QVERIFY(QFileInfo::exists(site + "news.wbl"));
    // Back at the clean point, index.wbl no longer stands in the way of the rename.
    index->document().history().undo();
    QVERIFY(!index->document().modified());

    fixture.interaction.inputAnswers.push_back(QStringLiteral("latest.wbl"));
    fixture.interaction.confirmAnswers.push_back(Answer::Yes);
    QTest::keyClick(&dock.tree(), Qt::Key_F2);
    QVERIFY(QFileInfo::exists(site + "latest.wbl"));
    QVERIFY(!QFileInfo::exists(site + "news.wbl"));
    QCOMPARE(findingsOf(site), 0);
    // The open pages read their new files: the moved one under its new name.
    QVERIFY(form->pages().windowOfFile(site + "latest.wbl"));
    // The rename rewrote index.wbl on disk while it was open, so its window has to hold the new
    // text without counting as changed.
    QVERIFY(!index->document().modified());
    QVERIFY(index->document().fileHoldsThePage());
    // The windows follow at once, but the tree only after its next refresh, so this one polls.
    QTRY_VERIFY(dock.itemOf(site + "latest.wbl"));

    QAction* undo = &form->actions().action("site.undoRename");
    QVERIFY(dock.tools().actions().contains(undo));
    undo->trigger();
    QVERIFY(QFileInfo::exists(site + "news.wbl"));
    QVERIFY(!QFileInfo::exists(site + "latest.wbl"));
    QVERIFY(form->pages().windowOfFile(site + "news.wbl"));
    QCOMPARE(findingsOf(site), 0);
    QVERIFY(fixture.interaction.errors.isEmpty());
    // Of the three attempts only one renamed anything. The cancelled and the refused one left
    // nothing to undo, so a second undo finds none.
    undo->trigger();
    QCOMPARE(fixture.interaction.errors, QStringList{QStringLiteral("There is no rename to undo in ") + site});
}

void SiteDockTest::theSiteIsKeptInTheProfile()
{
    EditorFixture fixture;
    const QString site = copySamples(fixture);
    {
        // The first window must be gone before the second start, which shares the fixture and so
        // its profile.
        auto form = fixture.start();
        fixture.interaction.folderAnswers.push_back(site);
        form->actions().action("file.openSite").trigger();
        QCOMPARE(form->site().site(), site);
        form->exitProgram();
    }
    QCOMPARE(fixture.profileValue("Site"), site.toStdString());
    // Nothing opens the site this time; it can only come from the profile.
    auto form = fixture.start();
    QCOMPARE(form->site().site(), site);
    QVERIFY(form->site().dock()->isVisible());
}

void SiteDockTest::checkSiteFindsEveryPagesProblemsOpenPagesAsShown()
{
    EditorFixture fixture;
    const QString site = copySamples(fixture);
    // Copied before the start, so the site has the page from its first reading.
    std::filesystem::copy_file((site + "form.wbl").toStdString(), (site + "orphan.wbl").toStdString());
    auto form = fixture.start();
    form->site().openSite(site);
    PageWindow* index = form->files().openOrActivate(site + "index.wbl");
    QVERIFY(index);
    // The title is emptied only in the window while the file keeps its own, so the title finding
    // below proves that the open page was checked as shown.
    index->document().history().setTitle("");

    form->actions().action("compile.checkSite").trigger();
    ProblemsDock* problems = form->compiling().problemsDock();
    QVERIFY(problems);
    // The dock is fetched after the command has run, so the spy sees only what arrives later
    // through the event loop. Findings shown during trigger() itself would make the wait time out.
    QSignalSpy shown(problems, &ProblemsDock::findingsShown);
    QVERIFY(shown.wait(5000));
    QStringList rows;
    for (int i = 0; i < problems->list().count(); ++i)
        rows << problems->list().item(i)->text();
    QCOMPARE(rows, (QStringList{"index.wbl:4: warning: the page has no title [title-missing]",
                                "orphan.wbl:4: info: no other page of the site links to this page [page-unreachable]"}));
    // A finding of a page that is not open opens it.
    problems->activateRow(1);
    QVERIFY(form->pages().windowOfFile(site + "orphan.wbl"));
}

QTEST_MAIN(SiteDockTest)
#include "sitedock_test.moc"
