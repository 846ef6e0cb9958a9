// The editor's browser tools without a browser engine: the problems of the
// page checker, and the preview dock fed by a panel that records what it is
// given.

#include "editorfixture.h"
#include "gui/app/commands/compilecommands.h"
#include "gui/app/commands/filecommands.h"
#include "gui/app/documents/outputsettings.h"
#include "gui/app/commands/pageoptions.h"
#include "gui/app/commands/previewcommands.h"

#include "core/check/pagecheck.h"
#include "core/files/pagefilereader.h"

#include "gui/app/commands/actionregistry.h"
#include "gui/app/shell/mainmenu.h"
#include "gui/app/windows/pageview.h"
#include "gui/app/docks/linkedfile.h"
#include "gui/app/docks/previewdock.h"
#include "gui/app/docks/problemsdock.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QWidget>
#include <QWindow>

#include <sys/stat.h>

namespace webloom {

namespace {

// Keeps what the preview would show.
class RecordingPanel : public PreviewPanel {
public:
    explicit RecordingPanel(QWidget* parent) : mWidget(new QWidget(parent)) {}
    QWidget* widget() override { return mWidget; }
    void showHtml(const QByteArray& html, const QUrl& base, bool scrollToMark) override
    {
        shown << html;
        bases << base;
        scrolls << scrollToMark;
    }
    void setLinkHandler(std::function<void(const QUrl&)> handler) override { linkHandler = std::move(handler); }

    QList<QByteArray> shown;
    QList<QUrl> bases;
    QList<bool> scrolls;
    std::function<void(const QUrl&)> linkHandler;

private:
    QWidget* mWidget;
};

// The header of a GIF picture of width by height pixels, all that the
// editor reads of it.
bool writeGif(const QString& path, char width, char height)
{
    QFile gif(path);
    const char header[] = {'G', 'I', 'F', '8', '9', 'a', width, 0, height, 0};
    return gif.open(QIODevice::WriteOnly) && gif.write(header, sizeof header) == qint64(sizeof header);
}

// A page file name in the fixture's folder, titled "Pictures", that holds
// one picture of the file picture with the caption.
QString writePicturePage(const EditorFixture& fixture, const QString& name, const std::string& picture,
                         const std::string& caption)
{
    PageRecord record;
    record.setTitle("Pictures");
    record.append({"!#$NFFFT", "Picture0", picture, picture, caption});
    const QString file = fixture.path(name);
    return writePageFile(file.toStdString(), record) ? file : QString();
}

// On the first showing of the widget it watches, puts the top-level window
// into the normal state through the platform, as re-creating it does.
class StateDroppingFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && !mDone) {
            mDone = true;
            if (QWindow* window = static_cast<QWidget*>(watched)->window()->windowHandle())
                window->setWindowStates(Qt::WindowNoState);
        }
        return false;
    }

private:
    bool mDone = false;
};

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Waits for the findings of the check started last to show.
bool findingsShown(MainWindow& form)
{
    ProblemsDock* problems = form.compiling().problemsDock();
    if (!problems)
        return false;
    QSignalSpy shown(problems, &ProblemsDock::findingsShown);
    while (problems->checking())
        if (!shown.wait(10000))
            return false;
    return true;
}

} // namespace

class BrowserToolsTest : public QObject {
    Q_OBJECT

private:
    RecordingPanel* mPanel = nullptr;

    void usePanel(MainWindow& form)
    {
        form.preview().setPreviewFactory([this](QWidget* parent, QString&) {
            auto panel = std::make_unique<RecordingPanel>(parent);
            mPanel = panel.get();
            return panel;
        });
    }

private slots:
    void checkPageListsTheFindingsAndActivatingOneSelectsItsObject()
    {
        EditorFixture fixture;
        auto form = fixture.start();
        PageWindow* page = form->files().openPageFile(QStringLiteral(WEBLOOM_SOURCE_DIR "/examples/broken/broken.wbl"), true);
        QVERIFY(page);
        form->NewPage(QStringLiteral("page9")); // another window in front
        QCOMPARE(form->actions().action("compile.checkPage").text(), QStringLiteral("Check Page"));
        QCOMPARE(form->actions().action("compile.checkAll").text(), QStringLiteral("Check All"));
        form->compiling().checkAllPages();
        QVERIFY(findingsShown(*form));
        ProblemsDock* problems = form->compiling().problemsDock();
        QVERIFY(problems);
        QCOMPARE(problems->windowTitle(), QStringLiteral("Problems"));
        QVERIFY(problems->isVisible());
        QListWidget& list = problems->list();
        // By page path: the broken page's eleven, then the new page (no title).
        QCOMPARE(list.count(), 12);
        QCOMPARE(list.item(0)->text(), QStringLiteral("broken.wbl:4: warning: the page has no title [title-missing]"));
        QCOMPARE(list.item(11)->text(), QStringLiteral("page9:4: warning: the page has no title [title-missing]"));
        int pictureRow = -1;
        for (int row = 0; row < list.count(); ++row)
            if (list.item(row)->text().startsWith(QStringLiteral("broken.wbl:41: error: Picture")))
                pictureRow = row;
        QVERIFY(pictureRow >= 0);

        problems->activateRow(pictureRow);
        QCOMPARE(form->ActivePageWindow(), page);
        QCOMPARE(form->SelectedIndex(), 8);
        QCOMPARE(page->view().verticalScrollBar()->value(), page->layout().heightBefore(8));

        // Check Page keeps to the active page.
        form->compiling().checkActivePage();
        QVERIFY(findingsShown(*form));
        QCOMPARE(list.count(), 11);
    }

    // Selecting is no change of the page: the findings stay as they are, with
    // the same row current, so a keyboard user can step through them, and a
    // click that only selects checks nothing again.
    void selectingKeepsTheFindingsAndTheCurrentRow()
    {
        EditorFixture fixture;
        auto form = fixture.start();
        PageWindow* page = form->files().openPageFile(QStringLiteral(WEBLOOM_SOURCE_DIR "/examples/broken/broken.wbl"), true);
        QVERIFY(page);
        form->compiling().checkAllPages();
        QVERIFY(findingsShown(*form));
        QListWidget& list = form->compiling().problemsDock()->list();
        const int rows = list.count();
        QVERIFY(rows > 3);
        QSignalSpy rebuilt(list.model(), &QAbstractItemModel::modelReset);
        bool selectedOne = false;
        for (int row = 0; row < rows; ++row) {
            list.setCurrentRow(row);
            emit list.itemActivated(list.item(row));
            selectedOne = selectedOne || form->SelectedIndex() != PageRecord::NoSelection;
            QTest::qWait(ProblemsDock::DebounceMs + 100);
            QCOMPARE(list.count(), rows);
            QCOMPARE(list.currentRow(), row);
        }
        QVERIFY(selectedOne);
        form->editing().clickRoutine(page->document(), 0);
        QTest::qWait(ProblemsDock::DebounceMs + 100);
        QCOMPARE(rebuilt.count(), 0);
        QCOMPARE(list.currentRow(), rows - 1);
    }

    // The editor checks other pages as their files on disk are, as
    // webloom-check does: a page renamed on disk while its window is open is
    // no target of links any more, and its own window says its file is gone.
    void checkAllSeesTheFilesOnDiskAsTheCheckerDoes()
    {
        EditorFixture fixture;
        PageRecord index;
        index.setTitle("Index");
        index.append({"$%^NFFFT", "ToAbout", "", "", "about.htm", "About"});
        index.append({"#*%", "Paragraph0"});
        index.append({"$%^NFFFT", "ToNews", "", "", "news.htm", "News"});
        const QString indexFile = fixture.path(QStringLiteral("index.wbl"));
        QVERIFY(writePageFile(indexFile.toStdString(), index));
        const QString aboutFile = fixture.writePage(QStringLiteral("about.wbl"), {"About us"});
        const QString newsFile = fixture.writePage(QStringLiteral("news.wbl"), {"News"});
        auto form = fixture.start();
        QVERIFY(form->files().openPageFile(indexFile, true));
        QVERIFY(form->files().openPageFile(aboutFile, true));
        QVERIFY(form->files().openPageFile(newsFile, true));
        QVERIFY(QFile::rename(aboutFile, fixture.path(QStringLiteral("renamed.wbl"))));
        QVERIFY(QFile::remove(newsFile));

        form->compiling().checkAllPages();

        QVERIFY(findingsShown(*form));
        QStringList rows;
        for (int row = 0; row < form->compiling().problemsDock()->list().count(); ++row)
            rows << form->compiling().problemsDock()->list().item(row)->text();
        // What the checker says of the index page from its file on disk.
        SiteFiles site;
        QStringList expected;
        const PageFileReadResult read = readPageFile(indexFile.toStdString());
        for (const Finding& finding : checkPage({read.page, indexFile.toStdString(), read.objectLines},
                                                form->output().htmlOutput(form->output().version(), indexFile.toStdString()), site))
            expected << QStringLiteral("index.wbl:%1: %2 [%3]")
                            .arg(finding.line)
                            .arg(QString::fromLatin1(levelName(finding.level)))
                            .arg(QString::fromStdString(finding.id));
        QCOMPARE(expected.count(), 2);
        QStringList indexRows;
        for (const QString& row : rows)
            if (row.startsWith(QStringLiteral("index.wbl:")))
                indexRows << row.section(QLatin1Char(':'), 0, 2) + QLatin1Char(' ') + row.section(QLatin1Char(' '), -1);
        QCOMPARE(indexRows, expected);
        // The windows whose files went away say so.
        QVERIFY(rows.filter(QStringLiteral("about.wbl:")).filter(QStringLiteral("[page-file-missing]")).size() == 1);
        QVERIFY(rows.filter(QStringLiteral("news.wbl:")).filter(QStringLiteral("[page-file-missing]")).size() == 1);
    }

    // The findings can be worked through from the keyboard: the focus stays
    // in the list while each finding shows its object, Enter goes to the
    // page; the rows are in the order of page path and line; a check without
    // findings says so.
    void theProblemsListIsWorkedThroughFromTheKeyboard()
    {
        EditorFixture fixture;
        auto form = fixture.start();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        PageWindow* broken =
            form->files().openPageFile(QStringLiteral(WEBLOOM_SOURCE_DIR "/examples/broken/broken.wbl"), true);
        QVERIFY(broken);
        PageWindow* other = form->NewPage(QStringLiteral("page9"));
        form->compiling().checkAllPages();
        QVERIFY(findingsShown(*form));
        QListWidget& list = form->compiling().problemsDock()->list();
        QVERIFY(list.count() > 3);
        QCOMPARE(list.item(0)->text(), QStringLiteral("broken.wbl:4: warning: the page has no title [title-missing]"));
        QCOMPARE(list.item(list.count() - 1)->text(),
                 QStringLiteral("page9:4: warning: the page has no title [title-missing]"));
        int previousLine = 0;
        for (int row = 0; row + 1 < list.count(); ++row) {
            const int line = list.item(row)->text().section(QLatin1Char(':'), 1, 1).toInt();
            QVERIFY2(line >= previousLine, qPrintable(list.item(row)->text()));
            previousLine = line;
        }

        list.setFocus();
        list.setCurrentRow(0);
        QCOMPARE(QApplication::focusWidget(), &list);
        int selectingRows = 0;
        for (int row = 1; row + 1 < list.count(); ++row) {
            QTest::keyClick(&list, Qt::Key_Down);
            QCOMPARE(list.currentRow(), row);
            QCOMPARE(QApplication::focusWidget(), &list);
            QCOMPARE(form->ActivePageWindow(), broken);
            if (form->SelectedIndex() != PageRecord::NoSelection)
                ++selectingRows;
        }
        QVERIFY(selectingRows > 3);
        const int selected = form->SelectedIndex();
        QTest::keyClick(&list, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), &broken->view());
        QCOMPARE(form->SelectedIndex(), selected);

        // Pages without findings.
        form->files().closeActivePage();
        EditorFixture::freeClosedWindows();
        QCOMPARE(form->ActivePageWindow(), other);
        fixture.interaction.inputAnswers.push_back(QStringLiteral("A title"));
        form->pageOptions().editPageTitle();
        form->compiling().checkActivePage();
        QVERIFY(findingsShown(*form));
        QCOMPARE(list.count(), 1);
        QCOMPARE(list.item(0)->text(), QStringLiteral("No problems found in 1 page"));
        QVERIFY(!(list.item(0)->flags() & Qt::ItemIsSelectable));
        form->NewPage(QStringLiteral("page10"));
        fixture.interaction.inputAnswers.push_back(QStringLiteral("Another title"));
        form->pageOptions().editPageTitle();
        form->compiling().checkAllPages();
        QVERIFY(findingsShown(*form));
        QCOMPARE(list.count(), 1);
        QCOMPARE(list.item(0)->text(), QStringLiteral("No problems found in 2 pages"));
    }

    // A picture deleted on disk: the page window, the preview and the
    // findings follow, after the pause an edit has, with no edit of the page.
    void aPictureChangedOnDiskRefreshesTheWindowThePreviewAndTheFindings()
    {
        EditorFixture fixture;
        QVERIFY(writeGif(fixture.path(QStringLiteral("tall.gif")), 40, char(200)));
        const QString file = writePicturePage(fixture, QStringLiteral("pictures.wbl"), "tall.gif", "Tall");
        QVERIFY(!file.isEmpty());
        auto form = fixture.start();
        usePanel(*form);
        PageWindow* page = form->files().openPageFile(file, true);
        QVERIFY(page);
        const int tallHeight = page->layout().box(0).height;
        QVERIFY(tallHeight >= 200);
        form->preview().toggleBrowserPreview();
        form->compiling().checkAllPages();
        QVERIFY(findingsShown(*form));
        QListWidget& list = form->compiling().problemsDock()->list();
        QCOMPARE(list.item(0)->text(), QStringLiteral("No problems found in 1 page"));
        const int shown = mPanel->shown.size();

        QVERIFY(QFile::remove(fixture.path(QStringLiteral("tall.gif"))));
        QTRY_VERIFY(page->layout().box(0).height < tallHeight);
        QTRY_VERIFY(list.item(0)->text().endsWith(QStringLiteral("[picture-missing]")));
        QTRY_VERIFY(mPanel->shown.size() > shown);
        QVERIFY(!page->document().page().modified());

        // Made again: watched again.
        QVERIFY(writeGif(fixture.path(QStringLiteral("tall.gif")), 40, char(200)));
        QTRY_COMPARE(int(page->layout().box(0).height), tallHeight);
        QTRY_COMPARE(list.item(0)->text(), QStringLiteral("No problems found in 1 page"));
    }

    // The HTML5 switch and the page language reach the preview and the
    // findings as an edit does, though the page itself does not change.
    void theOutputSwitchesReachThePreviewAndTheFindings()
    {
        EditorFixture fixture;
        // In a folder of its own, which the writes of the profile beside the
        // page do not touch.
        QVERIFY(QDir().mkpath(fixture.path(QStringLiteral("pictures"))));
        QVERIFY(writeGif(fixture.path(QStringLiteral("pictures/dot.gif")), 1, 1));
        // No caption: only the HTML5 output's alt text is found empty.
        const QString file = writePicturePage(fixture, QStringLiteral("captionless.wbl"), "pictures/dot.gif", "");
        QVERIFY(!file.isEmpty());
        auto form = fixture.start();
        usePanel(*form);
        QVERIFY(form->files().openPageFile(file, true));
        form->preview().toggleBrowserPreview();
        form->compiling().checkActivePage();
        QVERIFY(findingsShown(*form));
        QListWidget& list = form->compiling().problemsDock()->list();
        const auto findsTheCaption = [&list] {
            return !list.findItems(QStringLiteral("[picture-without-text]"), Qt::MatchEndsWith).isEmpty();
        };
        const auto showsHtml5 = [this] { return mPanel->shown.last().startsWith("<!DOCTYPE html>"); };

        for (int round = 0; round < 2; ++round) {
            form->actions().action("options.html5Output").trigger();
            const bool html5 = form->output().html5Output();
            QCOMPARE(form->actions().action("options.html5Output").isChecked(), html5);
            QTRY_COMPARE(findsTheCaption(), html5);
            QTRY_COMPARE(showsHtml5(), html5);
        }

        if (!form->output().html5Output())
            form->actions().action("options.html5Output").trigger();
        QTRY_VERIFY(showsHtml5());
        fixture.interaction.inputAnswers.push_back(QStringLiteral("de-CH"));
        form->actions().action("options.pageLanguage").trigger();
        QTRY_VERIFY(mPanel->shown.last().contains("<html lang=\"de-CH\""));
    }

    void theProblemsFollowEdits()
    {
        EditorFixture fixture;
        auto form = fixture.start();
        form->NewPage(QStringLiteral("page1"));
        form->compiling().checkActivePage();
        QVERIFY(findingsShown(*form));
        QListWidget& list = form->compiling().problemsDock()->list();
        QCOMPARE(list.count(), 1);
        const QString untitled = list.item(0)->text();
        QVERIFY(untitled.endsWith(QStringLiteral("[title-missing]")));
        fixture.interaction.inputAnswers.push_back(QStringLiteral("Home"));
        form->pageOptions().editPageTitle();
        QCOMPARE(list.item(0)->text(), untitled); // not before the edits pause
        QTRY_COMPARE(list.item(0)->text(), QStringLiteral("No problems found in 1 page"));
    }

    // A check that an edit overtakes shows nothing of the page as it was:
    // the first findings shown are of the page as edited.
    void findingsOfAPageChangedDuringTheCheckAreNotShown()
    {
        EditorFixture fixture;
        auto form = fixture.start();
        form->NewPage(QStringLiteral("page1"));
        form->compiling().checkAllPages();
        ProblemsDock* problems = form->compiling().problemsDock();
        QSignalSpy shown(problems, &ProblemsDock::findingsShown);
        fixture.interaction.inputAnswers.push_back(QStringLiteral("Home"));
        form->pageOptions().editPageTitle(); // before the check can have ended
        QVERIFY(shown.wait(10000));
        QCOMPARE(problems->list().count(), 1);
        QCOMPARE(problems->list().item(0)->text(), QStringLiteral("No problems found in 1 page"));
    }

    // The findings follow the pages: a page saved under another name shows
    // that name, a closed page's findings go at once, and the summary counts
    // the pages open now.
    void theProblemsFollowPagesRenamedAndClosed()
    {
        EditorFixture fixture;
        const QString titled = fixture.writePage(QStringLiteral("titled.wbl"), {"Some text"});
        PageRecord untitledPage;
        untitledPage.append({"!@#NFFF", "Text0", "No title here"});
        const QString first = fixture.path(QStringLiteral("first.wbl"));
        QVERIFY(writePageFile(first.toStdString(), untitledPage));
        auto form = fixture.start();
        QVERIFY(form->files().openPageFile(titled, true));
        QVERIFY(form->files().openPageFile(first, true));
        PageWindow* page1 = form->NewPage(QStringLiteral("page1"));
        form->compiling().checkAllPages();
        QVERIFY(findingsShown(*form));
        QListWidget& list = form->compiling().problemsDock()->list();
        auto rows = [&list] {
            QStringList texts;
            for (int row = 0; row < list.count(); ++row)
                texts << list.item(row)->text();
            return texts;
        };
        QCOMPARE(rows(), QStringList({"first.wbl:4: warning: the page has no title [title-missing]",
                                      "page1:4: warning: the page has no title [title-missing]"}));

        // Save As: the new name at once, and after the check again too.
        QCOMPARE(form->ActivePageWindow(), page1);
        fixture.interaction.saveAnswers = {fixture.path(QStringLiteral("second.wbl"))};
        form->files().saveActivePageAs();
        QCOMPARE(rows(), QStringList({"first.wbl:4: warning: the page has no title [title-missing]",
                                      "second.wbl:4: warning: the page has no title [title-missing]"}));
        QVERIFY(findingsShown(*form));
        QCOMPARE(rows(), QStringList({"first.wbl:4: warning: the page has no title [title-missing]",
                                      "second.wbl:4: warning: the page has no title [title-missing]"}));

        // Close File: its findings go; those left still lead to their page.
        form->files().closeActivePage();
        EditorFixture::freeClosedWindows();
        QCOMPARE(rows(), QStringList({"first.wbl:4: warning: the page has no title [title-missing]"}));
        form->compiling().problemsDock()->activateRow(0);
        QCOMPARE(form->ActivePageWindow()->caption(), first);
        QVERIFY(findingsShown(*form));
        QCOMPARE(rows().size(), 1);

        // The summary counts the pages open now; with none open it names none.
        fixture.interaction.inputAnswers.push_back(QStringLiteral("A title"));
        form->pageOptions().editPageTitle();
        QTRY_COMPARE(rows(), QStringList({"No problems found in 2 pages"}));
        form->NewPage(QStringLiteral("page7"));
        fixture.interaction.inputAnswers.push_back(QStringLiteral("Another title"));
        form->pageOptions().editPageTitle();
        form->compiling().checkAllPages();
        QVERIFY(findingsShown(*form));
        QCOMPARE(rows(), QStringList({"No problems found in 3 pages"}));
        fixture.interaction.confirmAnswers = {Answer::No};
        form->files().closeActivePage();
        EditorFixture::freeClosedWindows();
        QCOMPARE(rows(), QStringList({"No problems found in 2 pages"}));
        fixture.interaction.confirmAnswers = {Answer::No}; // first.wbl has a new title
        form->files().closeAllPages();
        EditorFixture::freeClosedWindows();
        QVERIFY(form->pageWindows().isEmpty());
        QCOMPARE(rows(), QStringList());
        QTest::qWait(ProblemsDock::DebounceMs + 100);
        QVERIFY(findingsShown(*form));
        QCOMPARE(rows(), QStringList());
    }

    void previewWithoutAnEngineSaysWhy()
    {
        EditorFixture fixture;
        auto form = fixture.start();
        form->preview().toggleBrowserPreview();
        QCOMPARE(fixture.interaction.errors.size(), 1);
        QVERIFY(fixture.interaction.errors[0].startsWith(QStringLiteral("The browser preview cannot start: ")));
        QVERIFY(!form->actions().action("view.browserPreview").isChecked());
        QVERIFY(!form->preview().previewDock());

        form->preview().setPreviewFactory([](QWidget*, QString& problem) {
            problem = QStringLiteral("no engine here");
            return std::unique_ptr<PreviewPanel>();
        });
        form->preview().toggleBrowserPreview();
        QCOMPARE(fixture.interaction.errors.last(), QStringLiteral("The browser preview cannot start: no engine here"));
    }

    void builtWithoutThePreviewTheItemIsDisabledAndSaysWhy()
    {
        EditorFixture fixture;
        // Left by a build with the preview, which shares the profile.
        fixture.writeProfile("[Webloom]\r\nBrowser Preview=1\r\nBrowser Preview Width=300\r\n");
        {
            MainWindow form(fixture.interaction, ProfileFile(fixture.profilePath.toStdString()));
            fixture.checkNotesOf(form.documents());
            form.preview().setBuiltWithoutPreview();
            form.show();
            form.FormActivate();
            QVERIFY(fixture.interaction.errors.isEmpty());
            QVERIFY(!form.preview().previewDock());
            QAction* item = &form.actions().action("view.browserPreview");
            QCOMPARE(item->text(), QStringLiteral("Browser Preview"));
            // No menu's opening or closing gives the item back.
            const QList<QMenu*> menus = form.menuBar()->findChildren<QMenu*>();
            QVERIFY(menus.size() >= 5);
            for (QMenu* menu : menus) {
                emit menu->aboutToShow();
                emit menu->aboutToHide();
            }
            QVERIFY(!item->isEnabled());
            QVERIFY(!item->isChecked());
            const QString hint = QStringLiteral("Not available: this program was built without the browser preview");
            QCOMPARE(item->statusTip(), hint);
            QCOMPARE(item->toolTip(), hint);
            form.close();
        }
        QCOMPARE(fixture.profileValue("Browser Preview"), std::string("1"));
        QCOMPARE(fixture.profileValue("Browser Preview Width"), std::string("300"));
    }

    void aLinkClickedInThePreviewGoesToTheDesktopsBrowser()
    {
        EditorFixture fixture;
        auto form = fixture.start();
        usePanel(*form);
        form->NewPage(QStringLiteral("page1"));
        form->preview().toggleBrowserPreview();
        QVERIFY(mPanel && mPanel->linkHandler);
        const QUrl web(QStringLiteral("https://example.org/"));
        mPanel->linkHandler(web);
        QCOMPARE(fixture.interaction.openedInBrowser, QList<QUrl>{web});

        // A local page goes to the desktop's program for HTML, and only
        // when it is one.
        QTemporaryDir site;
        QVERIFY(site.isValid());
        const QString page = site.filePath(QStringLiteral("other.htm"));
        const QString posing = site.filePath(QStringLiteral("posing.htm"));
        writeBytes(page, "<P>other</P>");
        QVERIFY(QFile::link(QStringLiteral("/etc/passwd"), posing));
        mPanel->linkHandler(QUrl::fromLocalFile(page));
        QCOMPARE(fixture.interaction.openedAsHtml, QStringList{QFileInfo(page).canonicalFilePath()});
        mPanel->linkHandler(QUrl::fromLocalFile(posing));
        QCOMPARE(form->statusBar()->currentMessage(),
                 QStringLiteral("The link %1 was not opened: it leads to a file that is not an HTML file.").arg(posing));
        QCOMPARE(fixture.interaction.openedAsHtml, QStringList{QFileInfo(page).canonicalFilePath()});
        QCOMPARE(fixture.interaction.openedInBrowser, QList<QUrl>{web});

        fixture.interaction.browserOpens = false;
        mPanel->linkHandler(QUrl::fromLocalFile(page));
        QCOMPARE(form->statusBar()->currentMessage(), QStringLiteral("The link %1 could not be opened.").arg(page));
    }

    // Which local files a clicked link hands to the desktop, by what is at
    // the name; a pipe or a program posing as a page is refused at once.
    void whichLinkedFilesOpenAsPages_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("opened"); // the file handed on; empty when refused
        QTest::newRow("page") << "page.htm" << "page.htm";
        QTest::newRow("page in capitals") << "PAGE.HTML" << "PAGE.HTML";
        QTest::newRow("empty page") << "empty.html" << "empty.html";
        QTest::newRow("link to a page") << "link.htm" << "page.htm";
        QTest::newRow("link to a system file") << "passwd.htm" << "";
        QTest::newRow("link to a program") << "env.htm" << "";
        QTest::newRow("program named as a page") << "program.htm" << "";
        QTest::newRow("folder named as a page") << "folder.htm" << "";
        QTest::newRow("pipe named as a page") << "pipe.htm" << "";
        QTest::newRow("no such file") << "missing.htm" << "";
        QTest::newRow("not a page") << "notes.txt" << "";
    }

    void whichLinkedFilesOpenAsPages()
    {
        QFETCH(QString, name);
        QFETCH(QString, opened);
        QTemporaryDir site;
        QVERIFY(site.isValid());
        const QDir folder(site.path());
        writeBytes(folder.filePath(QStringLiteral("page.htm")), "<HTML><BODY>\xe9t\xe9\r\n</BODY></HTML>");
        writeBytes(folder.filePath(QStringLiteral("PAGE.HTML")), "<P>page</P>");
        writeBytes(folder.filePath(QStringLiteral("empty.html")), "");
        writeBytes(folder.filePath(QStringLiteral("notes.txt")), "notes");
        writeBytes(folder.filePath(QStringLiteral("program.htm")), QByteArray("\x7f" "ELF\x02\x01\x01\0\0", 9));
        QVERIFY(QFile::link(QStringLiteral("page.htm"), folder.filePath(QStringLiteral("link.htm"))));
        QVERIFY(QFile::link(QStringLiteral("/etc/passwd"), folder.filePath(QStringLiteral("passwd.htm"))));
        QVERIFY(QFile::link(QStringLiteral("/usr/bin/env"), folder.filePath(QStringLiteral("env.htm"))));
        QVERIFY(folder.mkdir(QStringLiteral("folder.htm")));
        QCOMPARE(::mkfifo(QFile::encodeName(folder.filePath(QStringLiteral("pipe.htm"))).constData(), 0600), 0);

        const LinkedFile file = checkLinkedFile(folder.filePath(name));
        QCOMPARE(file.path, opened.isEmpty() ? QString() : QFileInfo(folder.filePath(opened)).canonicalFilePath());
        QCOMPARE(file.refusal.isEmpty(), !opened.isEmpty());
    }

    void previewFollowsChangesTheActiveWindowAndTheSelection()
    {
        EditorFixture fixture;
        const QString file = fixture.writePage(QStringLiteral("index.wbl"), {"First", "Second"}, true);
        auto form = fixture.start();
        usePanel(*form);
        PageWindow* page = form->files().openPageFile(file, true);
        QCOMPARE(form->actions().action("view.browserPreview").text(), QStringLiteral("Browser Preview"));
        QCOMPARE(form->actions().action("view.browserPreview").shortcut(), QKeySequence(Qt::Key_F12));
        form->preview().toggleBrowserPreview();
        QVERIFY(form->actions().action("view.browserPreview").isChecked());
        QVERIFY(mPanel);
        QCOMPARE(mPanel->shown.size(), 1);
        QVERIFY(mPanel->shown[0].contains("<TITLE>Title of index.wbl</TITLE>"));
        QCOMPARE(mPanel->bases[0], QUrl::fromLocalFile(QFileInfo(file).absolutePath() + QLatin1Char('/')));

        // An edit reaches the preview once the edits pause; no HTML file is written.
        fixture.interaction.inputAnswers.push_back(QStringLiteral("Changed"));
        form->pageOptions().editPageTitle();
        QCOMPARE(mPanel->shown.size(), 1);
        QTRY_COMPARE(mPanel->shown.size(), 2);
        QVERIFY(mPanel->shown[1].contains("<TITLE>Changed</TITLE>"));
        QVERIFY(!QFile::exists(fixture.path(QStringLiteral("index.htm"))));

        // A selection marks the object in the preview's copy only, and scrolls to it.
        form->editing().clickRoutine(page->document(), 2);
        QTRY_COMPARE(mPanel->shown.size(), 3);
        QVERIFY(mPanel->shown[2].contains("<SPAN ID=\"webloom-selected\"></SPAN>\r\n<PRE>\r\nSecond"));
        QVERIFY(mPanel->scrolls[2]);

        // Another window in front: the preview shows it.
        form->NewPage(QStringLiteral("page1"));
        QTRY_COMPARE(mPanel->shown.size(), 4);
        QVERIFY(mPanel->shown[3].contains("<TITLE></TITLE>"));
        QVERIFY(!mPanel->scrolls[3]);
    }

    // The first showing gives the preview a width to read a page in, and a
    // width too narrow for that is not taken from the profile.
    void previewOpensWideEnoughAndANarrowStoredWidthIsNotRestored()
    {
        EditorFixture fixture;
        {
            auto form = fixture.start();
            form->resize(1000, 700);
            usePanel(*form);
            form->preview().toggleBrowserPreview();
            QTRY_VERIFY(form->preview().previewDock()->width() >= PreviewCommands::MinimumPreviewWidth);
            form->close();
        }
        QVERIFY(std::stoi(fixture.profileValue("Browser Preview Width")) >= PreviewCommands::MinimumPreviewWidth);

        fixture.writeProfile("[Webloom]\r\nForm Width=1000\r\nForm Height=700\r\nBrowser Preview=1\r\n"
                             "Browser Preview Width=58\r\n");
        auto again = std::make_unique<MainWindow>(fixture.interaction, ProfileFile(fixture.profilePath.toStdString()));
        fixture.checkNotesOf(again->documents());
        usePanel(*again);
        again->show();
        again->FormActivate();
        QTRY_VERIFY(again->preview().previewDock());
        QTRY_VERIFY(again->preview().previewDock()->width() >= PreviewCommands::MinimumPreviewWidth);
        again->close();
        QVERIFY(std::stoi(fixture.profileValue("Browser Preview Width")) >= PreviewCommands::MinimumPreviewWidth);
    }

    // A browser view may make the desktop re-create the main window when it
    // is first shown, and the new window comes up in the normal state. Here
    // the panel's widget does what that re-creation does to the state.
    void showingThePreviewKeepsTheWindowMaximized()
    {
        EditorFixture fixture;
        auto form = fixture.start();
        form->resize(640, 480);
        form->preview().setPreviewFactory([](QWidget* parent, QString&) {
            auto panel = std::make_unique<RecordingPanel>(parent);
            panel->widget()->installEventFilter(new StateDroppingFilter(panel->widget()));
            return panel;
        });
        form->showMaximized();
        QTRY_VERIFY(form->isMaximized());
        form->preview().toggleBrowserPreview();
        QTest::qWait(50);
        QTRY_VERIFY(form->isMaximized());
        form->preview().toggleBrowserPreview(); // hidden
        form->preview().toggleBrowserPreview(); // and shown again
        QTest::qWait(50);
        QTRY_VERIFY(form->isMaximized());
        form->close();
        QCOMPARE(fixture.profileValue("Form State"), std::string("Maximized"));
        QCOMPARE(fixture.profileValue("Form Width"), std::string("640"));
    }

    void previewStateAndWidthAreKeptInTheProfile()
    {
        EditorFixture fixture;
        {
            auto form = fixture.start();
            usePanel(*form);
            form->preview().toggleBrowserPreview();
            form->close();
        }
        QCOMPARE(fixture.profileValue("Browser Preview"), std::string("1"));
        const std::string width = fixture.profileValue("Browser Preview Width");
        QVERIFY(std::stoi(width) > 0);

        mPanel = nullptr;
        auto again = std::make_unique<MainWindow>(fixture.interaction, ProfileFile(fixture.profilePath.toStdString()));
        fixture.checkNotesOf(again->documents());
        usePanel(*again);
        again->show();
        again->FormActivate();
        QTRY_VERIFY(mPanel);
        QVERIFY(again->preview().previewDock()->isVisible());
        QVERIFY(again->actions().action("view.browserPreview").isChecked());
        again->preview().toggleBrowserPreview(); // hidden again
        QVERIFY(!again->preview().previewDock()->isVisible());
        again->close();
        QCOMPARE(fixture.profileValue("Browser Preview"), std::string("0"));
    }

    // The browser engine starts after the window with its pages is painted;
    // a window closed before that keeps the stored preview as it was.
    void theRestoredPreviewWaitsForTheFirstPaint()
    {
        EditorFixture fixture;
        const QString file = fixture.writePage(QStringLiteral("index.wbl"), {"First"}, true);
        const std::string profile = "[Webloom]\r\nBrowser Preview=1\r\nBrowser Preview Width=320\r\nNumber of Files=1\r\nOpenFile1="
            + file.toStdString() + "\r\n";
        fixture.writeProfile(profile);
        mPanel = nullptr;
        {
            MainWindow form(fixture.interaction, ProfileFile(fixture.profilePath.toStdString()));
            fixture.checkNotesOf(form.documents());
            usePanel(form);
            form.show();
            form.FormActivate();
            QCOMPARE(form.pageWindows().size(), 1);
            QVERIFY(!form.preview().previewDock());
            form.close();
        }
        QVERIFY(!mPanel);
        QCOMPARE(fixture.profileValue("Browser Preview"), std::string("1"));
        QCOMPARE(fixture.profileValue("Browser Preview Width"), std::string("320"));

        auto again = std::make_unique<MainWindow>(fixture.interaction, ProfileFile(fixture.profilePath.toStdString()));
        fixture.checkNotesOf(again->documents());
        usePanel(*again);
        again->show();
        again->FormActivate();
        QVERIFY(!again->preview().previewDock());
        QTRY_VERIFY(again->preview().previewDock() && again->preview().previewDock()->isVisible());
        QVERIFY(again->actions().action("view.browserPreview").isChecked());
        QVERIFY(mPanel);
        QTRY_VERIFY(!mPanel->shown.isEmpty());
        QVERIFY(mPanel->shown.last().contains("First"));
        again->close();
        QCOMPARE(fixture.profileValue("Browser Preview"), std::string("1"));
    }
};

} // namespace webloom

QTEST_MAIN(webloom::BrowserToolsTest)
#include "browsertools_test.moc"
