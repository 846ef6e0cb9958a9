// Undo and Redo in the running editor: every command's change taken back
// and made again from the Edit menu and the keys, the commands following the
// active page window, and the modified mark, the close question and the
// recovery copy following the history.
#include "editorfixture.h"
#include "gui/app/commands/filecommands.h"
#include "gui/app/commands/pageoptions.h"

#include "core/files/pagefilewriter.h"
#include "core/recovery/recoveryfolder.h"
#include "gui/app/commands/actionregistry.h"
#include "gui/app/shell/mainmenu.h"
#include "gui/app/documents/pagerecoverycopy.h"
#include "gui/app/windows/pageview.h"
#include "gui/editing/propertydialog.h"
#include "gui/editing/textdialog.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTextEdit>

#include <functional>

using namespace webloom;

namespace {

// Drives a real main window with mouse and key events and page commands, and compares the page
// file's text, the selection and the modified mark before and after each step. init builds a new
// fixture and window for each test and each data row, and cleanup fails the test if a scripted
// answer was left over or a question came unasked for. The helpers ahead of the class turn object
// indexes into events on a page's view. The data tables carry whole commands as functions, so one
// test body serves every command.
std::function<int(QDialog&)> typeText(const QString& text)
{
    // The text is captured by value because the answer runs later, when the dialog opens and
    // typeText has long returned.
    return [text](QDialog& dialog) {
        // A cast to a reference throws when some other dialog opens, so a wrong dialog cannot pass
        // unnoticed.
        auto& property = dynamic_cast<PropertyDialog&>(dialog);
        dynamic_cast<TextDialog&>(property).text()->setPlainText(text);
        // Accepted can now come only from the click: if OK refuses the input, the result stays
        // Rejected.
        property.setResult(QDialog::Rejected);
        property.okButton()->click();
        return property.result();
    };
}

QPoint centreOf(const PageWindow& page, int index)
{
    const QRect box = page.view().boxInView(index);
    // Halfway down the box but only 10 pixels in from its left edge: a box with left 20, top 40
    // and height 30 gives (30, 55).
    return {box.left() + 10, box.top() + box.height() / 2};
}

void click(PageWindow& page, int index)
{
    // A scroll area takes its mouse events on the viewport, while press sends keys to the view
    // itself.
    QTest::mouseClick(page.view().viewport(), Qt::LeftButton, {}, centreOf(page, index));
}

void drag(PageWindow& page, int from, int to)
{
    QWidget* viewport = page.view().viewport();
    // Both points are taken before the button goes down, so nothing the drag does to the layout
    // can shift the target.
    const QPoint start = centreOf(page, from);
    const QPoint end = centreOf(page, to);
    QTest::mousePress(viewport, Qt::LeftButton, {}, start);
    // A short move of 6 pixels comes first, so the view sees the pointer leave the press point
    // before it reaches the target.
    QTest::mouseMove(viewport, start + QPoint(0, 6));
    QTest::mouseMove(viewport, end);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, end);
}

void activate(MainWindow& form, PageWindow& page)
{
    // The MDI area activates subwindows, not the widgets inside them, so the page's parent is
    // passed.
    form.mdiArea().setActiveSubWindow(qobject_cast<QMdiSubWindow*>(page.parentWidget()));
}

// Ctrl is held unless the caller says otherwise: press(page, Qt::Key_E) is Ctrl+E, and
// Qt::Key_Delete is sent as Ctrl+Delete. A key with another modifier, such as Alt+Down, must name
// it.
void press(PageWindow& page, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
{
    QTest::keyClick(&page.view(), key, modifiers);
}

} // namespace

class UndoTest : public QObject {
    Q_OBJECT

    std::unique_ptr<EditorFixture> mFixture;
    // Declared after the fixture, so it is destroyed first even without cleanup: the window works
    // with the fixture's interaction and must not outlive it.
    std::unique_ptr<MainWindow> mForm;

    // Belongs to the fixture, so it is valid only between init and cleanup.
    ScriptedInteraction& answers() { return mFixture->interaction; }

    // Writes a page with one text object for each string and opens it, so {"A", "B", "C"} gives
    // the objects 0 to 2.
    PageWindow* openPage(const QString& name, std::vector<std::string> texts)
    {
        return mForm->files().openPageFile(mFixture->writePage(name, texts), true);
    }

private slots:
    void init()
    {
        mFixture = std::make_unique<EditorFixture>();
        mForm = mFixture->start();
        // Forgets dialogs recorded during the start, so a title found later belongs to the test
        // itself.
        answers().dialogTitles.clear();
    }

    void cleanup()
    {
        // Checked before the refusals below are queued, since they would count as unused answers.
        QVERIFY2(answers().allAnswered(), qPrintable(answers().unexpected.join(QStringLiteral("; "))));
        // A test may end with changed pages. Closing them can ask whether to save, and these
        // refusals answer it.
        answers().confirmAnswers.assign(8, Answer::No);
        // The window goes before the fixture whose answers it may still ask for.
        mForm.reset();
        mFixture.reset();
    }

    // Each command as the user gives it, then Ctrl+Z, Ctrl+Y and
    // Ctrl+Shift+Z: the page file's text, the selection and the modified
    // mark come back each time, and the commands are named after the step.
    void everyCommandIsUndoneAndRedone_data()
    {
        // The column names must match those in QFETCH, and each value must have exactly the
        // column's type. That is why every lambda is wrapped in Act; the plain step names become
        // QString by themselves.
        QTest::addColumn<std::function<void(UndoTest&, PageWindow&)>>("act");
        QTest::addColumn<QString>("step");
        using Act = std::function<void(UndoTest&, PageWindow&)>;
        QTest::newRow("place") << Act([](UndoTest& t, PageWindow& page) {
            t.mForm->editing().setPaletteTool(8); // horizontal ruling: no dialog
            click(page, 1);
        }) << "Place";
        QTest::newRow("edit") << Act([](UndoTest& t, PageWindow& page) {
            // The answer is queued first, because the dialog opens and ends within the key press.
            t.answers().dialogAnswers.push_back(typeText(QStringLiteral("changed")));
            click(page, 1);
            press(page, Qt::Key_E);
        }) << "Edit Text1";
        QTest::newRow("drag") << Act([](UndoTest&, PageWindow& page) { drag(page, 0, 2); }) << "Move";
        // The keyboard's way of moving an object gives the same step name as the drag.
        QTest::newRow("Alt+Down") << Act([](UndoTest&, PageWindow& page) {
            click(page, 0);
            press(page, Qt::Key_Down, Qt::AltModifier);
        }) << "Move";
        // Copying adds no step: a single undo after this row must already reach the unmodified
        // page.
        QTest::newRow("paste") << Act([](UndoTest&, PageWindow& page) {
            click(page, 2);
            press(page, Qt::Key_C);
            press(page, Qt::Key_V);
        }) << "Paste";
        QTest::newRow("delete") << Act([](UndoTest&, PageWindow& page) {
            click(page, 1);
            press(page, Qt::Key_Delete);
        }) << "Delete";
        QTest::newRow("cut") << Act([](UndoTest&, PageWindow& page) {
            click(page, 2);
            press(page, Qt::Key_X);
        }) << "Cut";
        // The save moves the clean point past the delete. Without it, undoing Undelete would lead
        // back to a page that still differs from its file, and the test's check for an unmodified
        // page would fail.
        QTest::newRow("undelete") << Act([](UndoTest& t, PageWindow& page) {
            click(page, 0);
            press(page, Qt::Key_Delete);
            t.mForm->files().saveActivePage();
            t.mForm->editing().undeleteLastObject();
        }) << "Undelete";
        QTest::newRow("page title") << Act([](UndoTest& t, PageWindow&) {
            t.answers().inputAnswers = {QStringLiteral("Another title")};
            t.mForm->pageOptions().editPageTitle();
        }) << "Page Title";
        QTest::newRow("page description") << Act([](UndoTest& t, PageWindow&) {
            // Holds characters that HTML reserves, so undo and redo must bring them back exactly
            // as well.
            t.answers().inputAnswers = {QStringLiteral("Fish & chips <today>")};
            t.mForm->pageOptions().editPageDescription();
        }) << "Page Description";
    }

    // Takes the step back and makes it again twice, first with Ctrl+Z and Ctrl+Y, then with the
    // menu's action and Ctrl+Shift+Z.
    void everyCommandIsUndoneAndRedone()
    {
        QFETCH(std::function<void(UndoTest&, PageWindow&)>, act);
        QFETCH(QString, step);
        PageWindow* page = openPage(QStringLiteral("abc.wbl"), {"A", "B", "C"});
        ActionRegistry& actions = mForm->actions();
        QVERIFY(!actions.action("edit.undo").isEnabled());
        // With nothing to undo the command bears no step name; after a paste, for example, it
        // reads "&Undo Paste".
        QCOMPARE(actions.action("edit.undo").text(), QStringLiteral("&Undo"));

        act(*this, *page);
        // The state the step starts from: after its own preparations (a
        // click selects, a save marks the clean point).
        page->document().history().undo();
        // The text the page would have in its file, made from the page in memory, so comparing it
        // saves nothing and leaves the clean point alone.
        const std::string before = pageFileText(page->document().page());
        const int selectedBefore = page->document().page().SelectedIndex();
        // Holds only if the row's last step starts at the clean point, so a new row must make one
        // step, or save before its last one as undelete does.
        QVERIFY(!page->document().page().modified());
        page->document().history().redo();
        const std::string after = pageFileText(page->document().page());
        const int selectedAfter = page->document().page().SelectedIndex();
        // Without this, a command that changed nothing would pass all the comparisons below.
        QVERIFY(after != before);
        QVERIFY(page->document().page().modified());
        QVERIFY(page->isWindowModified());

        QVERIFY(actions.action("edit.undo").isEnabled());
        QCOMPARE(actions.action("edit.undo").text(), "&Undo " + step);
        // The redo above used up the only step ahead.
        QVERIFY(!actions.action("edit.redo").isEnabled());
        press(*page, Qt::Key_Z);
        QCOMPARE(pageFileText(page->document().page()), before);
        QCOMPARE(page->document().page().SelectedIndex(), selectedBefore);
        QVERIFY(!page->document().page().modified());
        QVERIFY(!page->isWindowModified());
        QCOMPARE(mForm->statusBar()->currentMessage(), "Undone: " + step);
        QVERIFY(actions.action("edit.redo").isEnabled());
        QCOMPARE(actions.action("edit.redo").text(), "&Redo " + step);

        press(*page, Qt::Key_Y);
        QCOMPARE(pageFileText(page->document().page()), after);
        QCOMPARE(page->document().page().SelectedIndex(), selectedAfter);
        QVERIFY(page->document().page().modified());
        QCOMPARE(mForm->statusBar()->currentMessage(), "Redone: " + step);

        actions.action("edit.undo").trigger();
        QCOMPARE(pageFileText(page->document().page()), before);
        press(*page, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(pageFileText(page->document().page()), after);
    }

    // Right after a delete Ctrl+Z brings the object back where it was,
    // selected, as Undelete did; Undelete itself is still the one-level
    // buffer, on the menu and the tool bar but without a key.
    void ctrlZAfterADeleteBringsTheObjectBack()
    {
        PageWindow* page = openPage(QStringLiteral("abcd.wbl"), {"A", "B", "C", "D"});
        click(*page, 2);
        press(*page, Qt::Key_Delete);
        QCOMPARE(page->document().page().count(), 3);
        press(*page, Qt::Key_Z);
        QCOMPARE(page->document().page().count(), 4);
        QCOMPARE(page->document().page().object(2).line(2), std::string("C"));
        QCOMPARE(page->document().page().SelectedIndex(), 2);
        // Nothing deleted is left to undelete: the object is back already.
        QVERIFY(!page->document().page().undeleteAvailable());
        QVERIFY(mForm->actions().action("edit.undelete").shortcut().isEmpty());

        click(*page, 0);
        press(*page, Qt::Key_Delete);
        // This time the object comes back through the one-level buffer, which adds a step of its
        // own instead of taking the delete back.
        mForm->editing().undeleteLastObject();
        QCOMPARE(page->document().page().object(0).line(2), std::string("A"));
        QCOMPARE(page->document().history().undoName(), "Undelete");
    }

    void undoAndRedoFollowTheActivePage()
    {
        PageWindow* first = openPage(QStringLiteral("first.wbl"), {"A", "B"});
        answers().inputAnswers = {QStringLiteral("First title")};
        mForm->pageOptions().editPageTitle();
        // Opening a page makes it the active one, and its history is still empty.
        PageWindow* second = openPage(QStringLiteral("second.wbl"), {"A", "B"});
        MainMenu& menus = mForm->menus();
        ActionRegistry& actions = mForm->actions();
        QVERIFY(!actions.action("edit.undo").isEnabled());
        // Ctrl+Z on the second page takes nothing from the first.
        press(*second, Qt::Key_Z);
        QCOMPARE(first->document().page().title(), std::string("First title"));

        activate(*mForm, *first);
        QVERIFY(actions.action("edit.undo").isEnabled());
        QCOMPARE(actions.action("edit.undo").text(), QStringLiteral("&Undo Page Title"));
        // The only step is now taken back, so the page's one remaining command is Redo.
        actions.action("edit.undo").trigger();
        QCOMPARE(actions.action("edit.redo").text(), QStringLiteral("&Redo Page Title"));
        // The Edit menu's opening and closing leave the two as the page has them.
        emit menus.menu("edit").aboutToShow();
        emit menus.menu("edit").aboutToHide();
        QVERIFY(!actions.action("edit.undo").isEnabled());
        QVERIFY(actions.action("edit.redo").isEnabled());

        activate(*mForm, *second);
        QVERIFY(!actions.action("edit.redo").isEnabled());
        // Neither page differs from its file by now, so no answer is queued, and cleanup would
        // report a question.
        mForm->files().closeAllPages();
        EditorFixture::freeClosedWindows();
        QVERIFY(!actions.action("edit.undo").isEnabled());
        QVERIFY(!actions.action("edit.redo").isEnabled());
    }

    // Back at the clean point the page is as in its file: closing asks
    // nothing and no recovery copy is kept.
    void aPageUndoneToItsFileClosesWithoutAsking()
    {
        PageWindow* page = openPage(QStringLiteral("abc.wbl"), {"A", "B", "C"});
        const RecoveryFolder folder(mFixture->recoveryPath.toStdString());
        drag(*page, 0, 2);
        // Writes the copy at once, so the test need not wait for it to be made.
        QVERIFY(page->document().recoveryCopy()->writeNow());
        QCOMPARE(folder.copies().size(), std::size_t(1));
        press(*page, Qt::Key_Z);
        // No waiting here: the undo itself has to remove the copy.
        QVERIFY(folder.copies().empty());
        QTest::qWait(700); // and none comes back
        QVERIFY(folder.copies().empty());
        mForm->files().closeActivePage();
        QVERIFY(answers().confirmations.isEmpty());
    }

    // OK in a dialog that changed nothing is no step: the page stays as in
    // its file and closing asks nothing.
    void okWithNothingChangedLeavesThePageUnmodified_data()
    {
        QTest::addColumn<std::function<void(UndoTest&, PageWindow&)>>("act");
        using Act = std::function<void(UndoTest&, PageWindow&)>;
        QTest::newRow("object dialog") << Act([](UndoTest& t, PageWindow& page) {
            t.answers().dialogAnswers.push_back([](QDialog& dialog) {
                auto& property = dynamic_cast<PropertyDialog&>(dialog);
                // As in typeText, only OK can turn this into Accepted; no field is touched before
                // the click.
                property.setResult(QDialog::Rejected);
                property.okButton()->click();
                return property.result();
            });
            click(page, 1);
            press(page, Qt::Key_E);
        });
        QTest::newRow("page title") << Act([](UndoTest& t, PageWindow&) {
            // The fixture already gave the page this title, so the answer is accepted but changes
            // nothing.
            t.answers().inputAnswers = {QStringLiteral("Title of abc.wbl")};
            t.mForm->pageOptions().editPageTitle();
        });
        QTest::newRow("page background") << Act([](UndoTest& t, PageWindow&) {
            t.answers().acceptedDialogs << QStringLiteral("Page Background");
            t.mForm->pageOptions().editPageBackground();
        });
    }

    void okWithNothingChangedLeavesThePageUnmodified()
    {
        QFETCH(std::function<void(UndoTest&, PageWindow&)>, act);
        PageWindow* page = openPage(QStringLiteral("abc.wbl"), {"A", "B", "C"});
        act(*this, *page);
        // Proves that the command did ask something. A command that never opened its dialog would
        // also leave the page unmodified.
        QVERIFY(!answers().dialogTitles.isEmpty() || !answers().inputCaptions.isEmpty());
        QVERIFY(!page->document().page().modified());
        QVERIFY(!page->isWindowModified());
        QVERIFY(!mForm->actions().action("edit.undo").isEnabled());
        mForm->files().closeActivePage();
        QVERIFY(answers().confirmations.isEmpty());
    }

    // A page whose file went away is modified for good: no step leads back
    // to a file.
    void aPageWhoseFileWentAwayStaysModified()
    {
        const QString file = mFixture->writePage(QStringLiteral("gone.wbl"), {"A", "B"});
        PageWindow* page = mForm->files().openPageFile(file, true);
        // A move made and taken back leaves a clean page with one step to redo, which the keys
        // below use once the file is gone.
        drag(*page, 0, 1);
        press(*page, Qt::Key_Z);
        QVERIFY(!page->document().page().modified());
        QVERIFY(QFile::remove(file));
        // The loss of the file is noticed through the event loop, so this polls.
        QTRY_VERIFY(page->document().page().modified());
        // Redo and undo return to the very point that counted as clean before; it must no longer
        // count as such.
        press(*page, Qt::Key_Y);
        press(*page, Qt::Key_Z);
        QVERIFY(page->document().page().modified());
        QVERIFY(page->isWindowModified());
    }

    void readingThePageAgainStartsANewHistory()
    {
        PageWindow* page = openPage(QStringLiteral("abc.wbl"), {"A", "B", "C"});
        drag(*page, 0, 2);
        // The move was never saved, so reading the file drops it, and the step that recorded it
        // must go too: it belongs to a page state that no longer exists.
        QVERIFY(page->document().reload());
        QVERIFY(!page->document().history().canUndo());
        QVERIFY(!mForm->actions().action("edit.undo").isEnabled());
        QVERIFY(!page->document().page().modified());
    }
};

QTEST_MAIN(UndoTest)
#include "undo_test.moc"
