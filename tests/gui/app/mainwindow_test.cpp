// The main window: start-up, the profile, closing, menus, tool bar and palette.
#include "editorfixture.h"
#include "gui/app/commands/windowcommands.h"
#include "gui/app/commands/compilecommands.h"
#include "gui/app/commands/filecommands.h"
#include "gui/app/documents/outputsettings.h"
#include "gui/app/windows/pagewindows.h"

#include "core/model/objectkinds.h"
#include "gui/app/shell/aboutbox.h"
#include "gui/app/shell/buttonglyphs.h"
#include "gui/app/commands/commandstates.h"
#include "gui/app/commands/editcommands.h"
#include "gui/app/shell/filefilter.h"
#include "gui/app/commands/actionregistry.h"
#include "gui/app/shell/mainmenu.h"
#include "gui/app/windows/pageview.h"
#include "gui/app/shell/palette.h"
#include "gui/app/shell/speedpanel.h"

#include <QAccessible>
#include <QAction>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>

#include <functional>
#include <vector>

using namespace webloom;

// Runs the editor's main window from a profile on disk and checks what it shows, asks and writes
// back. A test first puts page files and a profile into its EditorFixture, then starts the window,
// because the profile is read at start. Steps go through the window's own parts or its actions,
// and the results are read from the window, from the fixture's record of dialogs, questions and
// reports, and from the profile. Answers to questions are queued in the fixture's interaction
// before the step that asks. What is stored at exit is read after close(), in several tests once
// the block holding the window has ended.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void firstRunHasTheDesignedWindowAndNoPages();
    // Qt Test does not run a slot ending in _data as a test. It calls it to fill a table, then
    // runs the slot of the same name without the ending once for each row.
    void restoresSizeAndState_data();
    void restoresSizeAndState();
    void aStoredSizeLargerThanTheScreenIsFittedAndStoredAsItIs_data();
    void aStoredSizeLargerThanTheScreenIsFittedAndStoredAsItIs();
    void endingMaximizedStoresTheNormalSize();
    void badFormWidthIsReportedAndTheRestSkipped();
    void reopensRecordedFilesBackToFront();
    void reopenedPagesAreMeasuredWhenFirstRead();
    void badNumberOfFilesOpensNothing();
    void hugeNumberOfFilesOpensOnlyTheKeysThatAreThere();
    void untitledPagesAreNotRecorded();
    void cancelDuringExitKeepsProgramAndProfile();
    void newFileNumbersCountPageWindows();
    void closeAllAsksEveryWindow();
    void editMenuFollowsSelectionAndClipboard();
    void fileCompileAndOptionsMenusNeedAPage();
    void openMenusFollowTheActivePage();
    void commandStatesTellEveryChange();
    void menusHoldTheirItems();
    void versionCaptionToggles();
    void html5OutputAndPageLanguageKeptInTheProfile();
    void theHtml5SwitchOfAProfileWithoutItsKey_data();
    void theHtml5SwitchOfAProfileWithoutItsKey();
    void aRunThatDidNotEndLeavesTheHtml5SwitchOn();
    void paletteSetsToolAndTabChangeResets();
    void selectedPaletteTabJoinsTheNotebook();
    void toolBarHasItsButtons();
    void buttonsAndKeysAreTheMenuItemsActions();
    void windowMenuListsPages();
    void aboutBoxHasOnlyATitle();
    void fileDialogFilters_data();
    void fileDialogFilters();
};

void MainWindowTest::firstRunHasTheDesignedWindowAndNoPages()
{
    // The fixture is declared before the window here and in the other tests, so that it is
    // destroyed after it: the window works with the fixture's interaction for as long as it lives.
    EditorFixture fixture;
    auto form = fixture.start();
    QCOMPARE(form->windowTitle(), QStringLiteral("Webloom 1.00"));
    QCOMPARE(form->size(), QSize(608, 480));
    QCOMPARE(form->windowState(), Qt::WindowNoState);
    const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    const QPoint offCentre = form->frameGeometry().center() - screenCentre;
    // Window decorations may shift the frame by a few pixels once shown.
    QVERIFY2(offCentre.manhattanLength() <= 6, qPrintable(QStringLiteral("%1, %2").arg(offCentre.x()).arg(offCentre.y())));
    // Starting the window has already brought up the About box once. The titles recorded here are
    // the base for the count after the second activation.
    QCOMPARE(fixture.interaction.dialogTitles, QStringList{QStringLiteral("About Webloom")});
    QVERIFY(form->pageWindows().isEmpty());
    QVERIFY(fixture.interaction.reports.isEmpty());
    QVERIFY(form->actions().action("view.nonVisual").isChecked());
    QCOMPARE(form->output().version(), OutputVersion::Server);

    // A second activation does nothing.
    form->FormActivate();
    // Still one title: the About box belongs to the first activation, and calling the handler
    // again must not open it a second time.
    QCOMPARE(fixture.interaction.dialogTitles.size(), 1);
}

void MainWindowTest::restoresSizeAndState_data()
{
    QTest::addColumn<QString>("state");
    // The state is held as an int, because QFETCH needs the very type given to addColumn and the
    // test compares it with int(form.windowState()).
    QTest::addColumn<int>("expected");
    QTest::newRow("Normal") << "Normal" << int(Qt::WindowNoState);
    QTest::newRow("Maximized") << "Maximized" << int(Qt::WindowMaximized);
    QTest::newRow("Minimized") << "Minimized" << int(Qt::WindowMinimized);
    // The stored word is compared exactly. A known word in other letters is treated like unknown
    // text, and both leave the window in its normal state.
    QTest::newRow("case matters") << "maximized" << int(Qt::WindowNoState);
    QTest::newRow("other text") << "Full" << int(Qt::WindowNoState);
}

void MainWindowTest::restoresSizeAndState()
{
    QFETCH(QString, state);
    QFETCH(int, expected);
    EditorFixture fixture;
    // The profile names the height before the width, while QSize takes the width first, so 300 and
    // 400 are expected below as QSize(400, 300).
    fixture.writeProfile("[Webloom]\nForm Height=300\nForm Width=400\nForm State=" + state.toStdString() + "\n");
    // The window is built directly here instead of by start(), and the test does not show it, so
    // the state compared is the one the constructor took from the profile.
    MainWindow form(fixture.interaction, ProfileFile(fixture.profilePath.toStdString()));
    fixture.checkNotesOf(form.documents());
    QCOMPARE(int(form.windowState()), expected);
    // size() of a maximized or minimized window need not be the stored size. For those rows the
    // size to return to is asked from normalGeometry().
    const QSize normal = expected == Qt::WindowNoState ? form.size() : form.normalGeometry().size();
    QCOMPARE(normal, QSize(400, 300));
}

void MainWindowTest::aStoredSizeLargerThanTheScreenIsFittedAndStoredAsItIs_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("state");
    QTest::newRow("a larger screen's") << 3840 << 2160 << "Normal";
    QTest::newRow("the largest") << 32767 << 32767 << "Normal";
    // One side can be fitted without the other: on a screen at least 400 wide, the bound for the
    // width stays at min(400, screen width) = 400 and the 5000 gives way to the height of the
    // screen.
    QTest::newRow("only too tall") << 400 << 5000 << "Normal";
    QTest::newRow("maximized") << 3840 << 2160 << "Maximized";
}

void MainWindowTest::aStoredSizeLargerThanTheScreenIsFittedAndStoredAsItIs()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QString, state);
    EditorFixture fixture;
    fixture.writeProfile("[Webloom]\nForm Height=" + std::to_string(height) + "\nForm Width=" + std::to_string(width) +
                         "\nForm State=" + state.toStdString() + "\n");
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QSize fitted;
    {
        auto form = fixture.start();
        // The row stored as maximized has to be brought back to its normal size first. Otherwise
        // size() below would measure the maximized window and tell nothing about the fitting.
        form->showNormal();
        // A window stored as normal must fit with its frame. For one coming back from maximized
        // only the size without the frame is compared with the screen.
        if (state == "Normal")
            QVERIFY2(screen.contains(form->frameGeometry()), "the whole window, title and menus, is on the screen");
        else
            QVERIFY(form->size().width() <= screen.width() && form->size().height() <= screen.height());
        // Taken while the window still exists, because it is compared with the profile after the
        // block has ended.
        fitted = form->size();
        // Fitting may only make the window smaller. With 3840 by 2160 stored and 1920 by 1040
        // available, neither side may exceed 1920 and 1040; with 400 stored, the width may not
        // exceed 400.
        QVERIFY(fitted.width() <= std::min(width, screen.width()) && fitted.height() <= std::min(height, screen.height()));
        QVERIFY(form->close());
    }
    // What the window had is stored, so the next start does not repeat it.
    QCOMPARE(fixture.profileValue("Form Width"), std::to_string(fitted.width()));
    // The profile said 2160, 32767 or 5000 before. Closing must have replaced it with the height
    // the window really had.
    QCOMPARE(fixture.profileValue("Form Height"), std::to_string(fitted.height()));
}

void MainWindowTest::endingMaximizedStoresTheNormalSize()
{
    EditorFixture fixture;
    fixture.writeProfile("[Webloom]\nForm Height=300\nForm Width=400\n");
    {
        auto form = fixture.start();
        // From here on the window's size is that of the maximized window. If closing stored that
        // one, the next start would have no normal size to return to.
        form->showMaximized();
        QVERIFY(form->close());
    }
    QCOMPARE(fixture.profileValue("Form State"), "Maximized");
    // Still the 300 and 400 written at the top: the state is stored as Maximized, but the size
    // beside it is the normal one.
    QCOMPARE(fixture.profileValue("Form Height"), "300");
    QCOMPARE(fixture.profileValue("Form Width"), "400");
    // The number of files is written even when no page is open, so a count from an earlier run
    // cannot bring back pages.
    QCOMPARE(fixture.profileValue("Number of Files"), "0");

    // A second start reads what the first one wrote, which proves the stored values from the
    // reader's side too: maximized first, then 400 by 300 once shown normally.
    auto again = fixture.start();
    QVERIFY(again->isMaximized());
    again->showNormal();
    QCOMPARE(again->size(), QSize(400, 300));
}

void MainWindowTest::badFormWidthIsReportedAndTheRestSkipped()
{
    EditorFixture fixture;
    // The bad value stands between two good ones on purpose. It shows which keys are taken before
    // the error and which are given up after it.
    fixture.writeProfile("[Webloom]\nForm Height=350\nForm Width=12a\nForm State=Maximized\n");
    MainWindow form(fixture.interaction, ProfileFile(fixture.profilePath.toStdString()));
    fixture.checkNotesOf(form.documents());
    QCOMPARE(fixture.interaction.reports, QStringList{QStringLiteral("'12a' is not a valid integer value")});
    // The height 350 was read before the error and holds. The width keeps the designed 608, and
    // the state after it is not read, so the window is not maximized.
    QCOMPARE(form.size(), QSize(608, 350));
    QCOMPARE(form.windowState(), Qt::WindowNoState);
    // Centred on the size it has, not on the designed one.
    const QPoint offCentre =
        form.frameGeometry().center() - QGuiApplication::primaryScreen()->availableGeometry().center();
    // Tighter than the 6 allowed for a window that has been shown: nothing has shown this one, so
    // no decorations shift it. The 2 leaves one pixel of rounding in each direction.
    QVERIFY2(offCentre.manhattanLength() <= 2, qPrintable(QStringLiteral("%1, %2").arg(offCentre.x()).arg(offCentre.y())));
}

void MainWindowTest::reopensRecordedFilesBackToFront()
{
    EditorFixture fixture;
    const QString back = fixture.writePage(QStringLiteral("back.wbl"), {"one"});
    const QString front = fixture.writePage(QStringLiteral("front.wbl"), {"two", "three"});
    const QString invalid = fixture.path(QStringLiteral("invalid.wbl"));
    // A file that exists but cannot be read as a page, next to one that does not exist at all.
    // Both have to be passed over at start.
    QVERIFY(writeFileAtomically(invalid.toStdString(), "not a page file\r\n"));
    // The count is 4, so OpenFile5 is not opened although its file is there. Of the four counted,
    // only the first and the last name a page that can be read.
    fixture.writeProfile("[Webloom]\nNumber of Files=4\nOpenFile1=" + back.toStdString() + "\nOpenFile2=" +
                         fixture.path(QStringLiteral("missing.wbl")).toStdString() + "\nOpenFile3=" +
                         invalid.toStdString() + "\nOpenFile4=" + front.toStdString() + "\nOpenFile5=" +
                         back.toStdString() + "\n");
    {
        auto form = fixture.start();
        // Captions are listed from the front window to the back one. The files are opened in the
        // order of their numbers, so the last one opened, front.wbl, ends on top.
        QCOMPARE(EditorFixture::captions(*form), (QStringList{front, back}));
        QCOMPARE(form->ActivePageWindow()->caption(), front);
        QCOMPARE(form->ActivePageWindow()->document().page().count(), 2);
        // Reopening must not count as a change. A modified page would make close() below ask
        // whether to save it, and no answer is queued.
        QVERIFY(!form->ActivePageWindow()->document().page().modified());
        // The missing and the invalid file are skipped without a word: neither an error nor a
        // report is recorded.
        QVERIFY(fixture.interaction.errors.isEmpty());
        QVERIFY(fixture.interaction.reports.isEmpty());
        QVERIFY(form->close());
    }
    // The list is written anew from the windows that are open, numbered without gaps from back to
    // front. So front.wbl moves from OpenFile4 to OpenFile2, where missing.wbl stood.
    QCOMPARE(fixture.profileValue("Number of Files"), "2");
    QCOMPARE(fixture.profileValue("OpenFile1"), back.toStdString());
    QCOMPARE(fixture.profileValue("OpenFile2"), front.toStdString());
    // Keys above the count stay, ignored.
    QCOMPARE(fixture.profileValue("OpenFile4"), front.toStdString());
}

namespace {

// Every object's box, as the view lays them out.
QList<QRect> objectBoxes(const PageWindow& page)
{
    QList<QRect> boxes;
    for (int i = 0; i < page.document().page().count(); ++i)
        boxes << page.view().boxInView(i);
    return boxes;
}

} // namespace

void MainWindowTest::reopenedPagesAreMeasuredWhenFirstRead()
{
    // Pages reopened at start wait to be measured until something reads
    // their layout; then it is the one a page opened afresh has at once.
    struct Reader {
        const char* what;
        // Touches the page in one single way, which alone must end its wait. It returns nothing,
        // as the QVERIFY lines inside the lambdas need: a failing one leaves the lambda, not the
        // test around it.
        std::function<void(PageWindow&)> read;
    };
    const std::vector<Reader> readers = {
        {"the accessible list",
         [](PageWindow& page) {
             QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&page.view());
             QVERIFY(list && list->child(2));
             QVERIFY(list->child(2)->rect().height() > 0);
         }},
        {"a key", [](PageWindow& page) { QTest::keyClick(&page.view(), Qt::Key_Home); }},
        {"a click", [](PageWindow& page) { QTest::mouseClick(page.view().viewport(), Qt::LeftButton, {}, QPoint(20, 4)); }},
        {"painting", [](PageWindow& page) { static_cast<void>(page.view().viewport()->grab()); }},
        {"a resize, then a key",
         [](PageWindow& page) {
             // The window is made wider while its page still waits. The key must then measure for
             // the new width, not for the one the window had at start.
             page.parentWidget()->resize(page.parentWidget()->size() + QSize(60, 0));
             QTest::keyClick(&page.view(), Qt::Key_Home);
         }},
        {"idle time", [](PageWindow& page) { QTRY_VERIFY(!page.awaitsMeasuring()); }},
    };
    const std::string wide(120, 'W');
    // Each way of reading needs a fixture and a start of its own, because a page that has been
    // read once no longer waits.
    for (const Reader& reader : readers) {
        EditorFixture fixture;
        const QString back = fixture.writePage(QStringLiteral("back.wbl"), {"one", wide, "three", "four"}, true);
        const QString front = fixture.writePage(QStringLiteral("front.wbl"), {"front"});
        fixture.writeProfile("[Webloom]\nNumber of Files=2\nOpenFile1=" + back.toStdString() + "\nOpenFile2=" +
                             front.toStdString() + "\n");
        auto form = fixture.start();
        // front.wbl is opened last and so is the active page. back.wbl lies behind it, and it is
        // the page whose measuring is put off.
        PageWindow* behind = form->pages().windowOfFile(back);
        QVERIFY(behind && behind != form->ActivePageWindow());
        QVERIFY2(behind->awaitsMeasuring(), reader.what);
        // The layout hands out its boxes without measuring them, so a height of 0 is what a page
        // still waiting shows. Code that needs real boxes must have it measured first.
        QCOMPARE(behind->layout().box(0).height, 0);
        // The title bar has the caption, given once the window is in its frame.
        QCOMPARE(behind->parentWidget()->windowTitle(), back + QStringLiteral("[*]"));

        reader.read(*behind);
        QVERIFY2(!behind->awaitsMeasuring(), reader.what);
        const QList<QRect> boxes = objectBoxes(*behind);
        // Measuring fills in the layout only. It must not mark the page as changed, or merely
        // looking at a page would lead to a question when it is closed.
        QVERIFY(!behind->document().page().modified());

        PageWindow* fresh = form->files().openPageFile(back, true);
        QVERIFY(fresh && !fresh->awaitsMeasuring());
        // Boxes follow the width of their window, so both windows need the same size before their
        // boxes can be compared. This counts most for the reader that made its window 60 pixels
        // wider.
        fresh->parentWidget()->resize(behind->parentWidget()->size());
        QVERIFY2(objectBoxes(*fresh) == boxes, reader.what);
        QVERIFY(boxes.at(2).width() > behind->outerWidth() - 35); // the wide text keeps its own width
        // The first object is stretched to the window instead of keeping the width of its text:
        // with an outer width of 400 its box would be 365 wide.
        QCOMPARE(boxes.at(0).width(), behind->outerWidth() - 35);
        // The scroll bars show or hide once the events waiting have run.
        QCoreApplication::sendPostedEvents();
        // Equal maximums mean that both views came to the same height for their whole content, not
        // just to the same boxes.
        QCOMPARE(behind->view().verticalScrollBar()->maximum(), fresh->view().verticalScrollBar()->maximum());
    }
}

void MainWindowTest::badNumberOfFilesOpensNothing()
{
    EditorFixture fixture;
    // The page is a good one and OpenFile1 names it. If nothing opens, it is because of the count
    // alone.
    const QString page = fixture.writePage(QStringLiteral("a.wbl"), {"one"});
    fixture.writeProfile("[Webloom]\nNumber of Files=two\nOpenFile1=" + page.toStdString() + "\n");
    auto form = fixture.start();
    // The report is the same as for a bad window width. A count that cannot be read stands for no
    // files at all, not for as many as there are keys.
    QCOMPARE(fixture.interaction.reports, QStringList{QStringLiteral("'two' is not a valid integer value")});
    QVERIFY(form->pageWindows().isEmpty());
}

void MainWindowTest::hugeNumberOfFilesOpensOnlyTheKeysThatAreThere()
{
    EditorFixture fixture;
    const QString first = fixture.writePage(QStringLiteral("first.wbl"), {"one"});
    const QString third = fixture.writePage(QStringLiteral("third.wbl"), {"three"});
    const QString other = fixture.writePage(QStringLiteral("other.wbl"), {"other"});
    // Keys in any letter case and any order; "OpenFile03" is not a key the
    // program writes or reads.
    fixture.writeProfile("[Webloom]\nNumber of Files=2147483647\nopenfile3=" + third.toStdString() +
                         "\nOpenFile03=" + other.toStdString() + "\nOPENFILE1=" + first.toStdString() +
                         "\nOpenFile1=" + other.toStdString() + "\n");
    // Trying each number up to the count would mean more than two thousand million look-ups. The
    // start has to get by with the keys that exist.
    auto form = fixture.start();
    // The numbers decide the order, not the place in the file: 1 is opened before 3, so third.wbl
    // is on top. OPENFILE1 and OpenFile1 are the same key, and the first of them in the file wins,
    // so other.wbl stays closed.
    QCOMPARE(EditorFixture::captions(*form), (QStringList{third, first}));
    QVERIFY(fixture.interaction.reports.isEmpty());
}

void MainWindowTest::untitledPagesAreNotRecorded()
{
    EditorFixture fixture;
    const QString saved = fixture.path(QStringLiteral("saved during exit.wbl"));
    {
        auto form = fixture.start();
        form->files().newPage();
        form->files().newPage();
        // Only the active page, the second one, is marked as changed. The first stays untitled and
        // unchanged, so it is closed without a question.
        form->ActivePageWindow()->document().history().markModified();
        // The two queues are used one after the other: Yes to saving the page, then the name to
        // save it under, which is needed because the page has none yet.
        fixture.interaction.confirmAnswers = {Answer::Yes};
        fixture.interaction.saveAnswers = {saved};
        QVERIFY(form->close());
    }
    // Both queued answers were used, so the question and the request for a name really came.
    QVERIFY(fixture.interaction.allAnswered());
    // The list is made after the questions. The page that got its name while closing is recorded
    // as number 1, and the page that never had a name is left out.
    QCOMPARE(fixture.profileValue("Number of Files"), "1");
    QCOMPARE(fixture.profileValue("OpenFile1"), saved.toStdString());
}

void MainWindowTest::cancelDuringExitKeepsProgramAndProfile()
{
    EditorFixture fixture;
    const QString first = fixture.writePage(QStringLiteral("first.wbl"), {"one"});
    const QString second = fixture.writePage(QStringLiteral("second.wbl"), {"two"});
    fixture.writeProfile("[Webloom]\nNumber of Files=2\nOpenFile1=" + first.toStdString() + "\nOpenFile2=" +
                         second.toStdString() + "\n");
    // The whole text is kept, so that any write to the profile during the cancelled exit would
    // show, not just a change to a single key.
    const std::string before = fixture.profileText();
    auto form = fixture.start();
    for (PageWindow* page : form->pageWindows())
        page->document().history().markModified();
    // The first answer goes to the front page, second.wbl, the other to first.wbl. The No comes
    // first to show that the Cancel after it also saves the page already given up.
    fixture.interaction.confirmAnswers = {Answer::No, Answer::Cancel};
    QVERIFY(!form->close());
    QVERIFY(form->isVisible());
    // Both windows are still there, even the one answered with No. No page may be closed before
    // the last question is answered, or a cancelled exit would lose it.
    QCOMPARE(form->pageWindows().size(), 2);
    QCOMPARE(fixture.profileText(), before);
    QCOMPARE(fixture.interaction.confirmations,
             (QStringList{"File " + second + " has been changed. Save?", "File " + first + " has been changed. Save?"}));
}

void MainWindowTest::newFileNumbersCountPageWindows()
{
    EditorFixture fixture;
    auto form = fixture.start();
    form->files().newPage();
    form->files().newPage();
    QCOMPARE(EditorFixture::captions(*form), (QStringList{"page2", "page1"}));
    QVERIFY(form->ActivePageWindow()->document().page().untitled());

    // The last entry is the window at the back, here page1, as the next line confirms. The MDI
    // area knows only its sub-windows, so the page window's parent is what has to be activated.
    form->mdiArea().setActiveSubWindow(qobject_cast<QMdiSubWindow*>(form->pageWindows().last()->parentWidget()));
    QCOMPARE(form->ActivePageWindow()->caption(), QStringLiteral("page1"));
    form->files().closeActivePage();
    EditorFixture::freeClosedWindows();
    form->files().newPage();
    // A new page is numbered by the windows open, not by the names in use: page1 is closed, one
    // window is left, and 1 + 1 gives page2 again. Two untitled pages may therefore share a
    // caption.
    QCOMPARE(EditorFixture::captions(*form), (QStringList{"page2", "page2"}));
}

void MainWindowTest::closeAllAsksEveryWindow()
{
    EditorFixture fixture;
    auto form = fixture.start();
    for (int i = 0; i < 3; ++i) {
        form->files().newPage();
        form->ActivePageWindow()->document().history().markModified();
    }
    // The answers meet the pages from front to back: page3 is given up, page2 is kept by Cancel,
    // and page1 is still asked about and given up.
    fixture.interaction.confirmAnswers = {Answer::No, Answer::Cancel, Answer::No};
    form->files().closeAllPages();
    EditorFixture::freeClosedWindows();
    // Three questions for three pages: unlike at exit, a Cancel here keeps only the page it was
    // given for and does not end the round.
    QCOMPARE(fixture.interaction.confirmations.size(), 3);
    QCOMPARE(EditorFixture::captions(*form), QStringList{"page2"});
}

void MainWindowTest::editMenuFollowsSelectionAndClipboard()
{
    EditorFixture fixture;
    const QString file = fixture.writePage(QStringLiteral("a.wbl"), {"one", "two"});
    auto form = fixture.start();
    MainMenu& menu = form->menus();
    ActionRegistry& actions = form->actions();
    // The order here is the order of the lists of states expected below: undelete, cut, copy,
    // paste, delete, properties.
    const QList<QAction*> items{&actions.action("edit.undelete"), &actions.action("edit.cut"),
                                &actions.action("edit.copy"),     &actions.action("edit.paste"),
                                &actions.action("edit.delete"),   &actions.action("edit.properties")};
    auto enabled = [&] {
        QList<bool> states;
        for (QAction* item : items)
            states << item->isEnabled();
        return states;
    };

    // The signal is emitted by hand, which sets the states just as opening the menu would, without
    // a pop-up on the screen.
    emit menu.menu("edit").aboutToShow();
    QCOMPARE(enabled(), (QList<bool>{false, false, false, false, false, false}));

    form->files().openPageFile(file, true);
    // The flag is set directly, so that Paste can be tested apart from copying. With a page open
    // and nothing selected, it is the only item that becomes enabled.
    form->editing().objectClipboard.filled = true;
    emit menu.menu("edit").aboutToShow();
    QCOMPARE(enabled(), (QList<bool>{false, false, false, true, false, false}));

    form->editing().objectClipboard.filled = false;
    // Undelete is offered by a page read with something kept to undelete.
    PageFileReadResult read = readPageFile(file.toStdString());
    read.page.keepForUndelete({}, 0);
    // The page prepared above takes the place of the one in the window. The click has to come
    // after this, so that it selects an object in the new page.
    form->ActivePageWindow()->document().history().load(std::move(read.page));
    form->editing().clickRoutine(form->ActivePageWindow()->document(), 1);
    QCOMPARE(form->SelectedIndex(), 1);
    emit menu.menu("edit").aboutToShow();
    // The reverse of the case before: with an object selected and the clipboard empty, Paste alone
    // is off.
    QCOMPARE(enabled(), (QList<bool>{true, true, true, false, true, true}));

    // Closing the menu gives the short-cuts back to the commands.
    emit menu.menu("edit").aboutToHide();
    // Paste is enabled too, although the clipboard is empty. A disabled QAction does not answer
    // its short-cut, so a state left over from the closed menu would block the key even after
    // things have changed.
    QCOMPARE(enabled(), (QList<bool>{true, true, true, true, true, true}));
}

void MainWindowTest::fileCompileAndOptionsMenusNeedAPage()
{
    EditorFixture fixture;
    auto form = fixture.start();
    MainMenu& menu = form->menus();
    ActionRegistry& actions = form->actions();
    const QList<QAction*> needPage{&actions.action("file.save"),         &actions.action("file.saveAs"),
                                   &actions.action("file.saveAll"),      &actions.action("file.close"),
                                   &actions.action("file.closeAll"),     &actions.action("compile.file"),
                                   &actions.action("compile.all"),       &actions.action("options.pageTitle"),
                                   &actions.action("options.pageBackground")};
    const QList<QAction*> always{&actions.action("file.new"), &actions.action("file.open"),
                                 &actions.action("file.exit"), &actions.action("compile.version")};
    // The same window is used for both rounds, first without a page and then with one. The order
    // matters, because the page opened in the second round stays.
    for (bool withPage : {false, true}) {
        if (withPage)
            form->files().newPage();
        // The items belong to three menus, so the signal is sent for each of them before any item
        // is looked at.
        emit menu.menu("file").aboutToShow();
        emit menu.menu("compile").aboutToShow();
        emit menu.menu("options").aboutToShow();
        for (QAction* item : needPage)
            QCOMPARE(item->isEnabled(), withPage);
        for (QAction* item : always)
            QVERIFY(item->isEnabled());
    }
    QCOMPARE(actions.action("file.save").shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    QCOMPARE(actions.action("compile.file").shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F9));
    QCOMPARE(actions.action("edit.delete").shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Delete));
}

// An open menu follows the states as they change, without being opened
// again; once closed it leaves every item, and so the tool bar, enabled.
void MainWindowTest::openMenusFollowTheActivePage()
{
    EditorFixture fixture;
    const QString file = fixture.writePage(QStringLiteral("a.wbl"), {"one", "two"});
    auto form = fixture.start();
    MainMenu& menu = form->menus();
    ActionRegistry& actions = form->actions();
    PageWindow* withObjects = form->files().openPageFile(file, true);
    // The new page is opened last and is active when the menu opens, so the items that need a
    // selection have to start disabled.
    PageWindow* empty = form->NewPage(QStringLiteral("page1"));
    const QList<QAction*> needSelection{&actions.action("edit.cut"), &actions.action("edit.copy"),
                                        &actions.action("edit.delete"), &actions.action("edit.properties")};
    // True only when the four items agree with the value asked for, so a single item left behind
    // fails the check in either direction.
    auto selectionItems = [&](bool enabled) {
        for (QAction* item : needSelection)
            if (item->isEnabled() != enabled)
                return false;
        return true;
    };
    auto activate = [&](PageWindow* page) {
        form->mdiArea().setActiveSubWindow(qobject_cast<QMdiSubWindow*>(page->parentWidget()));
        QCOMPARE(form->ActivePageWindow(), page);
    };

    emit menu.menu("edit").aboutToShow();
    QVERIFY(selectionItems(false));
    QVERIFY(!actions.action("edit.paste").isEnabled());
    activate(withObjects);
    form->editing().clickRoutine(withObjects->document(), 1);
    QVERIFY(selectionItems(true));
    // The copy is made while the menu is open. Paste must become enabled through the change
    // itself, since nothing opens the menu again.
    actions.action("edit.copy").trigger();
    QVERIFY(actions.action("edit.paste").isEnabled());
    activate(empty);
    QVERIFY(selectionItems(false));
    // The clipboard belongs to the editor, not to a page: Paste stays enabled on the other page,
    // while the items that need a selection go off.
    QVERIFY(actions.action("edit.paste").isEnabled());
    activate(withObjects);
    // Each page keeps its own selection. Object 1 is still selected on coming back, without
    // another click.
    QVERIFY(selectionItems(true));
    // Clicking no object clears the selection, and the open menu must follow within the same page
    // too, not only when the active page changes.
    form->editing().clickRoutine(withObjects->document(), PageRecord::NoSelection);
    QVERIFY(selectionItems(false));
    form->editing().clickRoutine(withObjects->document(), 0);
    QVERIFY(selectionItems(true));

    emit menu.menu("edit").aboutToHide();
    QVERIFY(selectionItems(true));
    // Closed, the menu no longer follows, and the tool bar stays as it was;
    // the command itself asks the states of the page it would act on.
    activate(empty);
    QVERIFY(selectionItems(true));
    QToolButton* cut = form->speedPanel().button(QStringLiteral("Cut"));
    QVERIFY(cut && cut->isEnabled());
    // The button is enabled but the active page is empty, so the command must find nothing to cut.
    // It must not reach for the selection of the page behind.
    cut->click();
    QCOMPARE(withObjects->document().page().count(), 2);
    activate(withObjects);
    cut->click();
    // The same click on the page with object 0 selected removes it: 2 objects become 1. The
    // enabled button was not what decided.
    QCOMPARE(withObjects->document().page().count(), 1);
    // One answer is enough: only the page that was cut from has changed, and the empty one closes
    // without a question.
    fixture.interaction.confirmAnswers = {Answer::No};

    // A menu opened over the pages follows them as they close.
    emit menu.menu("compile").aboutToShow();
    QVERIFY(actions.action("compile.file").isEnabled());
    form->files().closeAllPages();
    EditorFixture::freeClosedWindows();
    // Closing leaves events waiting. They have to run before the open menu can be expected to show
    // that no page is left.
    QCoreApplication::processEvents();
    QVERIFY(!actions.action("compile.file").isEnabled());
    QVERIFY(!actions.action("compile.checkAll").isEnabled());
    emit menu.menu("compile").aboutToHide();
    // Enabled again without any page, for the same reason as in the Edit menu: a closed menu
    // leaves its items on, and the command looks for itself.
    QVERIFY(actions.action("compile.file").isEnabled());
    QVERIFY(fixture.interaction.unexpected.isEmpty());
}

// Every change of a condition is told, so that a follower that only
// listens sees what holds() says, step after step.
void MainWindowTest::commandStatesTellEveryChange()
{
    EditorFixture fixture;
    const QString file = fixture.writePage(QStringLiteral("a.wbl"), {"one", "two"});
    auto form = fixture.start();
    CommandStates& states = form->commandStates();
    std::array<bool, CommandCount> heard{};
    // The signal tells changes only, so the record has to start from the true states. After this
    // line it is changed by the signal alone.
    for (int number = 0; number < CommandCount; ++number)
        heard[static_cast<std::size_t>(number)] = states.holds(static_cast<Command>(number));
    QVERIFY(!heard[static_cast<std::size_t>(Command::SaveFile)]);
    connect(&states, &CommandStates::stateChanged, this,
            [&](Command command, bool holds) { heard[static_cast<std::size_t>(command)] = holds; });
    // The whole table is compared after each step. This finds a change that was not told, and
    // equally one that was told with the wrong value, in commands the step was not aimed at.
    auto heardAsHeld = [&] {
        for (int number = 0; number < CommandCount; ++number)
            if (heard[static_cast<std::size_t>(number)] != states.holds(static_cast<Command>(number)))
                return false;
        return true;
    };
    auto held = [&](Command command) { return heard[static_cast<std::size_t>(command)]; };

    QVERIFY(!held(Command::RecentFiles));
    QAction* recent = &form->actions().action("file.recent");
    emit form->menus().menu("file").aboutToShow();
    // A disabled item is needed first, so that its becoming enabled after the file is opened shows
    // that the open menu listened.
    QVERIFY(!recent->isEnabled());
    PageWindow* first = form->files().openOrActivate(file); // as File > Open does: onto Recent Files
    QVERIFY(heardAsHeld());
    QVERIFY(recent->isEnabled());
    emit form->menus().menu("file").aboutToHide();
    // The menu has just enabled its items by closing, but the states are not touched by that: they
    // go on telling what really holds.
    QVERIFY(held(Command::SaveFile) && held(Command::PageBackground) && held(Command::RecentFiles));
    QVERIFY(!held(Command::Cut) && !held(Command::Paste) && !held(Command::Undelete));
    form->editing().clickRoutine(first->document(), 0);
    QVERIFY(heardAsHeld());
    QVERIFY(held(Command::Cut) && held(Command::Properties));
    form->editing().copySelectedObject();
    QVERIFY(heardAsHeld());
    QVERIFY(held(Command::Paste));
    form->editing().deleteSelectedObject();
    QVERIFY(heardAsHeld());
    // The deleted object can be brought back, and with it gone nothing is selected, so Delete no
    // longer holds.
    QVERIFY(held(Command::Undelete) && !held(Command::Delete));
    form->files().newPage();
    QVERIFY(heardAsHeld());
    // What can be undeleted is kept by each page, so a new page has nothing. The clipboard is
    // shared, so Paste still holds.
    QVERIFY(!held(Command::Undelete) && held(Command::Paste) && held(Command::CloseFile));
    form->mdiArea().setActiveSubWindow(qobject_cast<QMdiSubWindow*>(first->parentWidget()));
    QVERIFY(heardAsHeld());
    QVERIFY(held(Command::Undelete));
    form->editing().undeleteLastObject();
    QVERIFY(heardAsHeld());
    // The object brought back is also selected, since Cut holds again without a click. It was the
    // only one kept, so Undelete ends.
    QVERIFY(!held(Command::Undelete) && held(Command::Cut));
    // Only the page whose object was deleted and brought back has changed. The new page is closed
    // without a question.
    fixture.interaction.confirmAnswers = {Answer::No};
    form->files().closeAllPages();
    EditorFixture::freeClosedWindows();
    QCoreApplication::processEvents();
    QVERIFY(heardAsHeld());
    // Paste needs a page to paste into, so it ends with the last page although the copied object
    // has not been cleared.
    QVERIFY(!held(Command::SaveFile) && !held(Command::Cut) && !held(Command::Paste));
    // Recent Files depends on the list of files, not on open pages, and stays after the last one
    // is closed.
    QVERIFY(held(Command::RecentFiles));
    QVERIFY(fixture.interaction.unexpected.isEmpty());
}

void MainWindowTest::html5OutputAndPageLanguageKeptInTheProfile()
{
    {
        // A new profile starts with the HTML5 output on.
        EditorFixture fixture;
        // The fixture already has a profile file, so it must be removed to stand for a new
        // profile. An existing file without the key can be treated differently, as the second
        // block shows.
        QVERIFY(QFile::remove(fixture.profilePath));
        auto form = fixture.start();
        QVERIFY(form->output().html5Output());
        const QString page = fixture.writePage(QStringLiteral("p.wbl"), {"a <span>"});
        QVERIFY(form->files().openPageFile(page, true));
        // The page is p.wbl, and the compiled output is read back as p.htm from the same
        // directory.
        form->compiling().compileActivePage();
        const std::string html = readWholeFile(fixture.path(QStringLiteral("p.htm")).toStdString()).bytes;
        QVERIFY2(html.starts_with("<!DOCTYPE html>\r\n<html lang=\""), html.c_str());
        // Text of a page is escaped on its way out: the object's "a <span>" must arrive as "a
        // &lt;span&gt;", not as a tag.
        QVERIFY2(html.find("a &lt;span&gt;") != std::string::npos, html.c_str());
        form->close();
        QCOMPARE(fixture.profileValue("HTML5 Output"), std::string("1"));
    }
    {
        // A profile without the key is off; the switch and the language are kept.
        EditorFixture fixture;
        fixture.writeProfile("[Webloom]\r\nForm State=Normal\r\n");
        auto form = fixture.start();
        QVERIFY(!form->output().html5Output());
        form->output().toggleHtml5Output();
        // The switch is written as soon as it is toggled. The window is still open here, so the
        // value does not depend on the run ending properly.
        QCOMPARE(fixture.profileValue("HTML5 Output"), std::string("1"));
        // The first answer is refused because of its underscore and the question is asked again.
        // The second is accepted without its blanks, so " de-CH " is kept as "de-CH".
        fixture.interaction.inputAnswers = {QStringLiteral("en_GB"), QStringLiteral(" de-CH ")};
        form->output().editPageLanguage();
        QCOMPARE(fixture.interaction.errors.size(), 1);
        QVERIFY2(fixture.interaction.errors[0].contains(QStringLiteral("not a well-formed language tag")),
                 qPrintable(fixture.interaction.errors[0]));
        QCOMPARE(form->output().pageLanguage(), std::string("de-CH"));
        QCOMPARE(fixture.profileValue("Page Language"), std::string("de-CH"));
        form->close();
        // The next start reads the profile back: HTML5 stays on although this profile began
        // without the key, because the toggle has written it.
        auto again = fixture.start();
        QVERIFY(again->output().html5Output());
        QCOMPARE(again->output().pageLanguage(), std::string("de-CH"));
    }
}

void MainWindowTest::theHtml5SwitchOfAProfileWithoutItsKey_data()
{
    QTest::addColumn<QString>("profile");
    QTest::addColumn<bool>("html5");
    // The editor before the switch wrote its window's keys at every end of a
    // run; a run that did not end wrote only File > Recent Files.
    QTest::newRow("kept before the switch") << "[Webloom]\nNumber of Files=0\nForm State=Normal\nForm Height=480\n" << false;
    // One window key is enough to mark an older profile, and the names of the section and the key
    // match in any letter case.
    QTest::newRow("only the height, in other letters") << "[webloom]\nform height=300\n" << false;
    QTest::newRow("only Recent Files") << "[Recent Files]\nFile1=/tmp/a.wbl\n" << true;
    QTest::newRow("only the page language") << "[Webloom]\nPage Language=fr\n" << true;
    // Only the window keys of the editor's own section count. The same key under another name
    // leaves the profile a new one.
    QTest::newRow("another section's window keys") << "[Other]\nForm Height=480\n" << true;
}

// A profile that the editor kept before it had the switch stays on the
// legacy HTML, untouched; any other starts with HTML5 and keeps it from
// the start.
void MainWindowTest::theHtml5SwitchOfAProfileWithoutItsKey()
{
    QFETCH(QString, profile);
    QFETCH(bool, html5);
    EditorFixture fixture;
    fixture.writeProfile(profile.toStdString());
    auto form = fixture.start();
    QCOMPARE(form->output().html5Output(), html5);
    // "<absent>" is the fixture's word for a key that is not in the profile. This is read before
    // the window closes, so a 1 must have been written during the start.
    QCOMPARE(fixture.profileValue("HTML5 Output"), std::string(html5 ? "1" : "<absent>"));
}

// A new profile, a page opened (File > Recent Files written), the editor
// killed: the next start still writes HTML5.
void MainWindowTest::aRunThatDidNotEndLeavesTheHtml5SwitchOn()
{
    EditorFixture fixture;
    QVERIFY(QFile::remove(fixture.profilePath));
    const QString page = fixture.writePage(QStringLiteral("p.wbl"), {"a"});
    // This window is not closed before the second start, so nothing that is written at the end of
    // a run can be in the profile.
    auto killed = fixture.start();
    QVERIFY(killed->files().openOrActivate(page));
    // The file's name must already be in the profile. Without it the next start would meet a
    // nearly empty profile, and the case would not be tested.
    QVERIFY(fixture.profileText().find("p.wbl") != std::string::npos);
    // The killed editor's profile, as it was left: no end of the run wrote it.
    auto next = fixture.start();
    QVERIFY(next->output().html5Output());
    next->close();
    QCOMPARE(fixture.profileValue("HTML5 Output"), std::string("1"));
}

void MainWindowTest::menusHoldTheirItems()
{
    EditorFixture fixture;
    auto form = fixture.start();
    // Each menu as its title, then its items with their short-cuts; "-" is a separator.
    QStringList found;
    for (QAction* menu : form->menuBar()->actions()) {
        found << "[" + menu->text() + "]";
        // An item without a short-cut would give its text and a blank, which trimmed() removes:
        // "E&xit " becomes "E&xit". The items are read without showing the menu.
        for (QAction* item : menu->menu()->actions())
            found << (item->isSeparator() ? QStringLiteral("-")
                                          : (item->text() + " " + item->shortcut().toString()).trimmed());
    }
    // One list for all the menus, so an item that is moved, missing or added fails the test just
    // as a changed short-cut does. toString() gives the portable form, which keeps names such as
    // Ctrl+Del the same on each platform.
    QCOMPARE(found, (QStringList{"[&File]", "New &File Ctrl+N", "&Open File... Ctrl+O", "Recent Files", "-", "Open &Site…", "Undo Rename", "-", "&Save File Ctrl+S",
                                 "Save File &As...", "Sa&ve All", "&Revert to Saved", "-", "&Publish Site\u2026", "-", "&Close File", "Close A&ll", "-", "E&xit",
                                 "[&Edit]", "&Undo Ctrl+Z", "&Redo Ctrl+Shift+Z", "&Undelete", "-", "Cu&t Ctrl+X", "&Copy Ctrl+C",
                                 "&Paste Ctrl+V", "&Delete Ctrl+Del", "-", "P&roperties Ctrl+E", "-",
                                 "&Find\u2026 Ctrl+F", "Find &Next F3", "Find &Previous Shift+F3", "&Replace\u2026 Ctrl+H",
                                 "[&View]", "&Non-Visual Objects", "Browser Preview F12", "&Site",
                                 "[&Compile]", "&Compile File Ctrl+F9", "Compile &All", "-", "Check Page",
                                 "Check All", "Check &Site", "-", "&Version: Server",
                                 "[&Options]", "Page &Title", "Page &Description\u2026", "Page &Background", "-", "&HTML5 Output", "Page &Language\u2026",
                                 "[&Window]", "&Cascade", "&Tile", "&Arrange Icons", "&Minimize All",
                                 "[&Help]", "&Contents F1", "&About"}));
}

void MainWindowTest::versionCaptionToggles()
{
    EditorFixture fixture;
    auto form = fixture.start();
    QCOMPARE(form->actions().action("compile.version").text(), QStringLiteral("&Version: Server"));
    // One action serves both versions and flips between them. Its caption and output().version()
    // have to change together, and the second trigger must lead back to the start.
    form->actions().action("compile.version").trigger();
    QCOMPARE(form->actions().action("compile.version").text(), QStringLiteral("&Version: Local"));
    QCOMPARE(form->output().version(), OutputVersion::Local);
    form->actions().action("compile.version").trigger();
    QCOMPARE(form->actions().action("compile.version").text(), QStringLiteral("&Version: Server"));
    QCOMPARE(form->output().version(), OutputVersion::Server);
}

void MainWindowTest::paletteSetsToolAndTabChangeResets()
{
    EditorFixture fixture;
    auto form = fixture.start();
    Palette& palette = form->speedPanel().palette();
    QCOMPARE(palette.button(0, kindNumber(Kind::Text))->toolTip(), QStringLiteral("Text Object"));
    QCOMPARE(palette.button(0, kindNumber(Kind::List))->toolTip(), QStringLiteral("List Obejct"));
    QCOMPARE(palette.button(0, kindNumber(Kind::BulletList))->toolTip(), QStringLiteral("Bullet List Obejct"));
    QCOMPARE(palette.button(1, kindNumber(Kind::ResetButton))->toolTip(), QStringLiteral("Reset Form Button"));
    // Number 0 on a tab is the button for no tool. It is the one checked at the start, before any
    // kind has been chosen.
    QVERIFY(palette.button(0, 0)->isChecked());
    // The "Forms" buttons are there before their page is first shown, and
    // show with it.
    QAbstractButton* singleLine = palette.button(1, kindNumber(Kind::SingleLineEdit));
    QCOMPARE(singleLine->toolTip(), QStringLiteral("Single Line Edit Object"));
    QVERIFY(palette.button(1, 0)->isChecked());
    // Having the button does not mean showing it. Its tab is not the current one, so it must stay
    // hidden until the tab is changed below.
    QVERIFY(!singleLine->isVisible());

    palette.button(0, kindNumber(Kind::Picture))->click();
    QCOMPARE(form->editing().paletteTool(), kindNumber(Kind::Picture));
    palette.tabSet().setCurrentIndex(1);
    QCOMPARE(palette.notebook().currentIndex(), 1);
    QVERIFY(singleLine->isVisible());
    QCOMPARE(singleLine->size(), QSize(28, 28));
    // A tool from the second tab is chosen, so that going back has something to reset; it replaces
    // the Picture chosen before.
    palette.button(1, kindNumber(Kind::CheckBox))->click();
    QCOMPARE(form->editing().paletteTool(), kindNumber(Kind::CheckBox));
    palette.tabSet().setCurrentIndex(0);
    // Changing the tab drops the tool, and the 0 button is checked on both tabs. Otherwise a
    // hidden tab could keep a tool that looks chosen but is not in use.
    QCOMPARE(form->editing().paletteTool(), 0);
    QVERIFY(palette.button(0, 0)->isChecked());
    QVERIFY(palette.button(1, 0)->isChecked());

    // The notebook reaches to 5 pixels from the right edge.
    QCOMPARE(palette.notebook().width(), form->speedPanel().width() - 167);
}

void MainWindowTest::selectedPaletteTabJoinsTheNotebook()
{
    EditorFixture fixture;
    auto form = fixture.start();
    QTabBar& tabs = form->speedPanel().palette().tabSet();
    const QColor grey(192, 192, 192);
    for (int current : {0, 1}) {
        tabs.setCurrentIndex(current);
        // The tab bar is drawn anew for each current tab, so each of the two is looked at once as
        // the selected one and once as the other.
        const QImage picture = tabs.grab().toImage();
        for (int tab : {0, 1}) {
            const QRect box = tabs.tabRect(tab);
            // The selected tab is grey right up to the notebook, the other
            // white behind the notebook's bottom line.
            const QColor top = picture.pixelColor(box.center().x(), 0);
            // Three pixels in from the left at half height lies inside the tab, past its edge. The
            // other sample is the topmost row, where the tab meets the notebook.
            const QColor inside = picture.pixelColor(box.left() + 3, box.center().y());
            if (tab == current) {
                QCOMPARE(top, grey);
                QCOMPARE(inside, grey);
            } else {
                // On the tab that is not selected, the topmost row is the notebook's black line.
                // It is this line that is missing above the selected tab.
                QCOMPARE(top, QColor(Qt::black));
                QCOMPARE(inside, QColor(Qt::white));
            }
        }
    }
}

void MainWindowTest::toolBarHasItsButtons()
{
    EditorFixture fixture;
    auto form = fixture.start();
    QCOMPARE(form->speedPanel().height(), 55);
    for (const char* hint : {"Open File", "Save File", "New File", "Close File", "Compile File", "Compile All",
                             "Undelete", "Cut", "Paste", "Copy"}) {
        QToolButton* button = form->speedPanel().button(QString::fromLatin1(hint));
        QVERIFY2(button, hint);
        QCOMPARE(button->size(), QSize(25, 25));
    }
    // The buttons are clicked instead of calling the commands, which proves that they are
    // connected and not merely there.
    form->speedPanel().button(QStringLiteral("New File"))->click();
    QCOMPARE(EditorFixture::captions(*form), QStringList{"page1"});
    // Buttons whose command has nothing to act on do nothing.
    form->speedPanel().button(QStringLiteral("Cut"))->click();
    // The new page is unchanged, so this closes it without a question. The second click then finds
    // no page and must do nothing.
    form->speedPanel().button(QStringLiteral("Close File"))->click();
    form->speedPanel().button(QStringLiteral("Close File"))->click();
    QVERIFY(fixture.interaction.unexpected.isEmpty());
}

void MainWindowTest::buttonsAndKeysAreTheMenuItemsActions()
{
    EditorFixture fixture;
    auto form = fixture.start();
    ActionRegistry& actions = form->actions();
    const std::pair<const char*, QAction*> buttons[] = {
        {"Open File", &actions.action("file.open")},       {"Save File", &actions.action("file.save")},
        {"New File", &actions.action("file.new")},         {"Close File", &actions.action("file.close")},
        {"Compile File", &actions.action("compile.file")}, {"Compile All", &actions.action("compile.all")},
        {"Undelete", &actions.action("edit.undelete")},    {"Cut", &actions.action("edit.cut")},
        {"Paste", &actions.action("edit.paste")},          {"Copy", &actions.action("edit.copy")}};
    for (const auto& [hint, action] : buttons) {
        QToolButton* button = form->speedPanel().button(QString::fromLatin1(hint));
        // The button has to hold the very same QAction as the menu item, not one like it. Then its
        // state and its command cannot differ from the menu's.
        QVERIFY2(button && button->defaultAction() == action, hint);
        // The icon is meant for the button alone, though the action is shared with the menu, where
        // it would otherwise be shown too.
        QVERIFY(!action->isIconVisibleInMenu());
    }
    // A page's Ctrl keys, with or without Shift, run the item's action.
    PageWindow* page = form->NewPage(QStringLiteral("page1"));
    QSignalSpy copies(&actions.action("edit.copy"), &QAction::triggered);
    QSignalSpy edits(&actions.action("edit.properties"), &QAction::triggered);
    // The keys are sent to the page's view, not to the window, and each with a modifier that the
    // short-cut itself does not have: Shift with C, Alt with E.
    QTest::keyClick(&page->view(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(&page->view(), Qt::Key_E, Qt::ControlModifier | Qt::AltModifier);
    // Exactly one: the key must reach the action, but not twice, once from the view and once as a
    // short-cut.
    QCOMPARE(copies.count(), 1);
    QCOMPARE(edits.count(), 1);
    // A letter without a command gives nothing, so the view can tell that such a key is not meant
    // for an action.
    QVERIFY(!actions.commandOfControlKey(Qt::Key_Q));
    QVERIFY(fixture.interaction.unexpected.isEmpty());
}

void MainWindowTest::windowMenuListsPages()
{
    EditorFixture fixture;
    auto form = fixture.start();
    form->files().newPage();
    form->files().newPage();
    QMenu* menu = &form->menus().menu("window");
    // The page entries are made up to date when the menu is about to show, so this has to come
    // before reading them.
    emit menu->aboutToShow();
    QStringList listed;
    // The entries for pages can be checked and the menu's commands cannot, which is how the two
    // are told apart here.
    for (QAction* item : menu->actions())
        if (item->isCheckable())
            listed << item->text();
    QCOMPARE(listed, (QStringList{"&1 page1", "&2 page2"}));
    // The pages stand at the end in the order they were opened, not from front to back. The last
    // but one of two is therefore page1, which is not the active page.
    menu->actions().at(menu->actions().size() - 2)->trigger();
    QCOMPARE(form->ActivePageWindow()->caption(), QStringLiteral("page1"));

    form->windows().minimizeAllWindows();
    for (PageWindow* page : form->pageWindows())
        QVERIFY(page->parentWidget()->isMinimized());
}

void MainWindowTest::aboutBoxHasOnlyATitle()
{
    EditorFixture fixture;
    auto form = fixture.start();
    // Here the dialog only reaches the fixture's record, and its title is the last one because the
    // start has already recorded one.
    form->actions().action("help.about").trigger();
    QCOMPARE(fixture.interaction.dialogTitles.last(), QStringLiteral("About Webloom"));

    // The real box is built to look at its frame, which the record above cannot show. Being
    // declared after the window, it is destroyed before its parent.
    AboutBox about(form.get());
    QCOMPARE(about.windowTitle(), QStringLiteral("About Webloom"));
    const Qt::WindowFlags flags = about.windowFlags();
    QVERIFY(flags & Qt::WindowTitleHint);
    // The title bar must carry none of these: no system menu and no buttons to minimize, maximize
    // or close. The OK button is what the box offers instead.
    for (Qt::WindowType hint : {Qt::WindowSystemMenuHint, Qt::WindowMinimizeButtonHint,
                                Qt::WindowMaximizeButtonHint, Qt::WindowCloseButtonHint})
        QVERIFY(!(flags & hint));
    QVERIFY(about.findChild<QPushButton*>());
    QCOMPARE(about.findChild<QPushButton*>()->text(), QStringLiteral("OK"));
    QVERIFY(!programIcon().isNull());
}

void MainWindowTest::fileDialogFilters_data()
{
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("qt");
    // The first form separates captions and patterns by bars; Qt wants the patterns in brackets
    // and ";;" between filters. "*.*" becomes "*", since Qt would match "*.*" only against names
    // with a dot.
    QTest::newRow("page files") << "Webloom Files(*.wbl)|*.wbl|All files(*.*)|*.*"
                                << "Webloom Files(*.wbl);;All files(*)";
    // Several patterns are separated by semicolons in the first form and by blanks in Qt's. The
    // caption already shows them, so it must not get them twice.
    QTest::newRow("pictures") << "Pictures (*.png *.jpg *.jpeg *.gif *.webp *.svg)|*.png;*.jpg;*.jpeg;*.gif;*.webp;*.svg|"
                                 "All files(*.*)|*.*"
                              << "Pictures (*.png *.jpg *.jpeg *.gif *.webp *.svg);;All files(*)";
    QTest::newRow("gif files") << "GIF files(*.gif)|*.gif|All files(*.*)|*.*" << "GIF files(*.gif);;All files(*)";
    // A caption that does not show its patterns gets them added, as Qt reads them from the
    // brackets: "Pages" with "*.wbl;*.htm" becomes "Pages (*.wbl *.htm)".
    QTest::newRow("patterns not shown") << "Pages|*.wbl;*.htm" << "Pages (*.wbl *.htm)";
}

void MainWindowTest::fileDialogFilters()
{
    QFETCH(QString, system);
    QFETCH(QString, qt);
    // The conversion works on the text alone, so this test needs neither a fixture nor a window.
    QCOMPARE(qtFileFilter(system), qt);
}

// Makes the main function, with an application object that the widgets need. The moc file is
// included after it because the class with Q_OBJECT is declared in this source and not in a
// header.
QTEST_MAIN(MainWindowTest)
#include "mainwindow_test.moc"
