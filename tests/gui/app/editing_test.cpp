// Editing pages in the running editor: placing from the palette, editing in
// the property dialogs, dragging objects with the mouse, and the clipboard
// and undelete commands from the keyboard.
#include "editorfixture.h"
#include "gui/app/commands/windowcommands.h"
#include "gui/app/commands/filecommands.h"

#include "core/editing/editoutcome.h"
#include "gui/app/commands/actionregistry.h"
#include "gui/app/shell/mainmenu.h"
#include "gui/app/windows/pageview.h"
#include "gui/editing/framedialog.h"
#include "gui/editing/lineedit.h"
#include "gui/editing/propertydialog.h"
#include "gui/editing/textdialog.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>

using namespace webloom;

namespace {

// A scripted answer that fills the dialog and presses its OK button.
std::function<int(QDialog&)> pressOK(std::function<void(PropertyDialog&)> fill = {})
{
    // The lambda keeps its own copy of fill, because the answer is queued now and runs later, when
    // the dialog opens. The cast to a reference throws std::bad_cast if the dialog is of another
    // type, so a wrong dialog cannot pass unnoticed.
    return [fill](QDialog& dialog) {
        auto& property = dynamic_cast<PropertyDialog&>(dialog);
        // An empty fill means "press OK with nothing changed". Calling an empty std::function
        // would throw.
        if (fill)
            fill(property);
        // Set to Rejected before the click, so that an OK button that does not close the dialog is
        // reported as a cancel instead of a leftover result.
        property.setResult(QDialog::Rejected);
        property.okButton()->click();
        return property.result();
    };
}

std::function<int(QDialog&)> typeText(const QString& text)
{
    // The text is captured by value, since the caller's string is usually a temporary that is gone
    // by the time the dialog opens. setPlainText replaces the whole text, whatever the dialog
    // showed before.
    return pressOK([text](PropertyDialog& d) { dynamic_cast<TextDialog&>(d).text()->setPlainText(text); });
}

int cancel(QDialog&)
{
    return QDialog::Rejected;
}

// The page's order as one letter per object: the first text line of a Text
// object, the name of anything else.
QString order(const PageWindow& page)
{
    QString result;
    for (int i = 0; i < page.document().page().count(); ++i) {
        // The reference points into the page's own record, so it is good while the page is not
        // edited; nothing in this loop edits it.
        const THTMLObject& object = page.document().page().object(i);
        result += QString::fromStdString(object.line(0).rfind("!@#", 0) == 0 ? object.line(2) : object.line(1));
    }
    return result;
}

QStringList names(const PageWindow& page)
{
    QStringList result;
    for (int i = 0; i < page.document().page().count(); ++i)
        result << QString::fromStdString(page.document().page().object(i).line(1));
    return result;
}

QPoint centreOf(const PageWindow& page, int index)
{
    // The box is in viewport coordinates and moves with the scroll position. Take the point after
    // scrolling or editing; one taken earlier may lie on another object.
    const QRect box = page.view().boxInView(index);
    // Centred in height, but a fixed 10 pixels in from the left edge, so that the x does not
    // depend on how wide the box is.
    return {box.left() + 10, box.top() + box.height() / 2};
}

QPoint belowLast(const PageWindow& page)
{
    // Needs a page with at least one object, as all callers have. The point is 20 pixels under the
    // bottom edge of the last box, where a click or a drop means the end of the page.
    const QRect last = page.view().boxInView(page.document().page().lastIndex());
    return {20, last.top() + last.height() + 20};
}

// A press, moves with the button held, and the release at the last point.
void drag(QWidget* viewport, QPoint from, const std::vector<QPoint>& moves)
{
    // The moves matter: a press and a release alone make a click, and a drag starts after a move
    // of five pixels or more. Callers therefore usually pass a short first move before the target.
    QTest::mousePress(viewport, Qt::LeftButton, {}, from);
    for (const QPoint& point : moves)
        QTest::mouseMove(viewport, point);
    // back() on an empty vector is undefined, so without moves the release falls on the point of
    // the press.
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, moves.empty() ? from : moves.back());
}

// The events of a double-click: press, release, the second press, and
// that press's release left to the caller.
void doubleClickPress(QWidget* viewport, QPoint point)
{
    QTest::mousePress(viewport, Qt::LeftButton, {}, point);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, point);
    // By the time this returns, a dialog opened by the second press has already been answered and
    // closed, but the button still counts as held. The caller must send the release.
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, point);
}

void key(PageWindow& page, Qt::Key key)
{
    // Control is always held, so key(page, Qt::Key_Delete) sends Ctrl+Delete. Keys go to the view
    // itself, mouse events to its viewport.
    QTest::keyClick(&page.view(), key, Qt::ControlModifier);
}

void activate(MainWindow& form, PageWindow& page)
{
    // The MDI area activates subwindows, not the widgets inside them, hence the step up to the
    // parent. A null pointer from the cast would leave no window active.
    form.mdiArea().setActiveSubWindow(qobject_cast<QMdiSubWindow*>(page.parentWidget()));
}

std::vector<std::string> letters(int count)
{
    std::vector<std::string> texts;
    // The alphabet starts again after Z: index 25 gives "Z" and index 26 gives "A". Tests that
    // read the order by letter stay below 26 objects; the pages of 511 and 512 are checked by
    // count.
    for (int i = 0; i < count; ++i)
        texts.push_back(std::string(1, char('A' + i % 26)));
    return texts;
}

} // namespace

// Qt Test runs init() before and cleanup() after each test function, and again for each row of a
// _data function. Every test thus gets a new fixture and main window, with an empty clipboard and
// no tool chosen. Dialogs are answered from a queue, so a test must push its answer before the
// click or key that opens the dialog.
class EditingTest : public QObject {
    Q_OBJECT

    std::unique_ptr<EditorFixture> mFixture;
    // Declared after the fixture that starts it, so that it is also destroyed first if cleanup()
    // did not get to reset it.
    std::unique_ptr<MainWindow> mForm;

    // Valid between init() and cleanup(), while the fixture exists.
    ScriptedInteraction& answers() { return mFixture->interaction; }

    PageWindow* openPage(const QString& name, int objects)
    {
        // The page goes through a real file, so it opens unmodified and without a selection. Its
        // objects are named from Text0 on, and the next free name is therefore "Text" plus the
        // count, such as Text6 on a page of six.
        const QString file = mFixture->writePage(name, letters(objects));
        return mForm->files().openPageFile(file, true);
    }

    void click(PageWindow& page, QPoint point)
    {
        // Sends press and release at one point. Tests that check what happens between the two send
        // them separately.
        QTest::mouseClick(page.view().viewport(), Qt::LeftButton, {}, point);
    }

    // Edit > Undelete and its tool bar button; Ctrl+Z is Undo.
    void undelete() { mForm->editing().undeleteLastObject(); }

private slots:
    void init()
    {
        // The fixture comes first because it starts the main window.
        mFixture = std::make_unique<EditorFixture>();
        mForm = mFixture->start();
        answers().dialogTitles.clear(); // the About box of the start
    }

    void cleanup()
    {
        // Checked after every test, so a test need not ask whether its queued answers were used.
        // On failure the message lists the unexpected entries.
        QVERIFY2(answers().allAnswered(), qPrintable(answers().unexpected.join(QStringLiteral("; "))));
        // The reverse of the order in init(): the window goes while the fixture it was started
        // from still exists.
        mForm.reset();
        mFixture.reset();
    }

    void placingOnAnObjectPutsTheNewOneBeforeIt()
    {
        PageWindow* page = openPage(QStringLiteral("six.wbl"), 6);
        mForm->editing().setPaletteTool(1);
        QString offeredName;
        // Capturing offeredName by reference works because the answer runs inside the click below,
        // while the local is alive.
        answers().dialogAnswers.push_back(pressOK([&offeredName](PropertyDialog& d) {
            offeredName = d.name()->text();
            dynamic_cast<TextDialog&>(d).text()->setPlainText(QStringLiteral("new"));
        }));
        click(*page, centreOf(*page, 3));

        QCOMPARE(answers().dialogTitles, QStringList{"Text Object"});
        // The six objects read from the file use Text0 to Text5, so the dialog offers the next
        // number.
        QCOMPARE(offeredName, QStringLiteral("Text6"));
        QCOMPARE(order(*page), QStringLiteral("ABCnewDEF"));
        // The placed object is the selection, not the clicked one moved down.
        QCOMPARE(page->document().page().SelectedIndex(), 3);
        // D, which was clicked at index 3, now stands at index 4. A selection kept by object
        // instead of by the new index would show up here.
        QVERIFY(!page->document().page().isSelected(4));
        QVERIFY(page->document().page().modified());
        // A tool serves for one placing; 0 means that no tool is chosen.
        QCOMPARE(mForm->editing().paletteTool(), 0);
        // Measured and laid out in the column.
        const QRect placed = page->view().boxInView(3);
        QVERIFY(placed.height() > 0);
        QCOMPARE(int(page->measuredSize().height), placed.height());
        // D begins where the new object ends, so the boxes below were moved down by the new
        // height.
        QCOMPARE(page->view().boxInView(4).top(), placed.top() + placed.height());
    }

    void placingBelowTheLastObjectAppends()
    {
        PageWindow* page = openPage(QStringLiteral("two.wbl"), 2);
        // A is selected first, to show that the place of the click decides where the object goes
        // and not the selection, which would have put it before A.
        click(*page, centreOf(*page, 0));
        mForm->editing().setPaletteTool(1);
        answers().dialogAnswers.push_back(typeText(QStringLiteral("end")));
        click(*page, belowLast(*page));
        QCOMPARE(order(*page), QStringLiteral("ABend"));
        QCOMPARE(page->document().page().SelectedIndex(), 2);
        QCOMPARE(mForm->editing().paletteTool(), 0);
    }

    void paragraphsAndRulingsOpenNoDialog()
    {
        mForm->files().newPage();
        PageWindow* page = mForm->ActivePageWindow();
        // The tool has to be set in every round, since a placing resets it. Tool 7 places a
        // paragraph and tool 8 a ruling.
        for (int tool : {7, 7, 8}) {
            mForm->editing().setPaletteTool(tool);
            click(*page, QPoint(20, 200));
        }
        QVERIFY(answers().dialogTitles.isEmpty());
        // The numbers count from 0 for each kind of object, so the ruling is number 0 although it
        // is the third object. The names are compared letter for letter.
        QCOMPARE(names(*page), (QStringList{"Paragrpah0", "Paragrpah1", "HRuling0"}));
        QCOMPARE(page->document().page().object(2).line(0), std::string("#*("));
    }

    void cancelKeepsTheTool()
    {
        PageWindow* page = openPage(QStringLiteral("one.wbl"), 1);
        mForm->editing().setPaletteTool(1);
        QStringList offered;
        // The explicit int gives the lambda the return type that the queue of answers expects, in
        // place of the enum's own type.
        const auto remember = [&offered](QDialog& d) {
            offered << dynamic_cast<PropertyDialog&>(d).name()->text();
            return int(QDialog::Rejected);
        };
        answers().dialogAnswers = {remember, remember};
        click(*page, belowLast(*page));
        QCOMPARE(mForm->editing().paletteTool(), 1);
        click(*page, belowLast(*page));
        // A cancelled dialog uses up no name: both clicks are offered Text1, next to the Text0
        // already on the page.
        QCOMPARE(offered, (QStringList{"Text1", "Text1"}));
        QCOMPARE(page->document().page().count(), 1);
        QVERIFY(!page->document().page().modified());
    }

    void fullPageRefusesPlacingBeforeAnyDialog()
    {
        PageWindow* page = openPage(QStringLiteral("full.wbl"), 512);
        mForm->editing().setPaletteTool(1);
        click(*page, centreOf(*page, 0));
        // The refusal comes before a dialog is shown, so nothing typed can be lost, and the tool
        // stays chosen as it does after a cancel.
        QCOMPARE(answers().errors, QStringList{PageFullMessage});
        QVERIFY(answers().dialogTitles.isEmpty());
        QCOMPARE(mForm->editing().paletteTool(), 1);
        QCOMPARE(page->document().page().count(), 512);
    }

    void moves_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("onto"); // -1: the empty page below the last object
        QTest::addColumn<QString>("result");
        // The dragged object takes the index of the object it is dropped on. A onto C: without A
        // the page is BCD, and A at index 2 gives BCAD, behind C. D onto A goes to index 0, before
        // A. Dropping below the last object moves to the end.
        QTest::newRow("A onto C") << 0 << 2 << "BCAD";
        QTest::newRow("D onto A") << 3 << 0 << "DABC";
        QTest::newRow("B below D") << 1 << -1 << "ACDB";
    }

    void moves()
    {
        QFETCH(int, from);
        QFETCH(int, onto);
        QFETCH(QString, result);
        PageWindow* page = openPage(QStringLiteral("abcd.wbl"), 4);
        QWidget* viewport = page->view().viewport();
        const QPoint start = centreOf(*page, from);
        const QPoint target = onto < 0 ? belowLast(*page) : centreOf(*page, onto);
        // The events are sent one by one instead of through drag(), because selection and cursor
        // are checked while the button is held.
        QTest::mousePress(viewport, Qt::LeftButton, {}, start);
        QCOMPARE(page->document().page().SelectedIndex(), from); // selected on the press
        // Six pixels are past the threshold of five, so the drag is running before the pointer
        // reaches the target.
        QTest::mouseMove(viewport, start + QPoint(6, 0));
        QTest::mouseMove(viewport, target);
        QCOMPARE(viewport->cursor().shape(), Qt::DragMoveCursor);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, target);

        QCOMPARE(order(*page), result);
        QVERIFY(page->document().page().modified());
        QVERIFY(!mForm->editing().dragGuard());
        QCOMPARE(viewport->cursor().shape(), Qt::ArrowCursor);
        // After a move the boxes must again stand one under the other, without gap or overlap.
        const PageLayout& layout = page->layout();
        for (int i = 1; i < page->document().page().count(); ++i)
            QCOMPARE(layout.box(i).top, layout.box(i - 1).top + layout.box(i - 1).height);
    }

    // Scrolled, the press, the drop on an object and the drop beside one
    // find the objects where the view shows them, not where they stand on
    // the page.
    void dropsOnAScrolledPageLandWhereTheViewShows()
    {
        PageWindow* page = openPage(QStringLiteral("letters.wbl"), 8);
        QWidget* viewport = page->view().viewport();
        // The height of A, B and C together, which puts D at the top edge of the view.
        const int scroll = page->layout().heightBefore(3);
        page->view().verticalScrollBar()->setValue(scroll);
        // A scroll bar limits a value to its range. If the page were too short to scroll this far,
        // the rest of the test would prove nothing.
        QCOMPARE(page->view().verticalScrollBar()->value(), scroll);
        const QPoint start = centreOf(*page, 3);
        // With D's top at 0 in the view, its middle is half its height.
        QCOMPARE(start.y(), page->layout().box(3).height / 2);
        // D goes from index 3 to F's index 5, which turns ABCDEFGH into ABCEFDGH.
        drag(viewport, start, {start + QPoint(0, 6), centreOf(*page, 5)});
        QCOMPARE(order(*page), QStringLiteral("ABCEFDGH"));
        // Two pixels from the right edge of the viewport, at the height of G: the row alone must
        // be enough to find the place.
        const QPoint besideG(viewport->width() - 2, centreOf(*page, 6).y());
        drag(viewport, centreOf(*page, 5), {centreOf(*page, 5) + QPoint(0, 6), besideG});
        QCOMPARE(order(*page), QStringLiteral("ABCEFGDH"));
        QCOMPARE(page->view().verticalScrollBar()->value(), scroll);
    }

    void dragOntoItselfLeavesTheModifiedFlag()
    {
        PageWindow* page = openPage(QStringLiteral("abcd.wbl"), 4);
        const QPoint start = centreOf(*page, 1);
        // Thirty pixels are enough to start a drag, but it ends on the object it began on. Such a
        // drop must not count as a change.
        drag(page->view().viewport(), start, {start + QPoint(30, 0)});
        QCOMPARE(order(*page), QStringLiteral("ABCD"));
        QVERIFY(!page->document().page().modified());
    }

    void dragStartsAtFivePixels_data()
    {
        QTest::addColumn<int>("distance");
        QTest::addColumn<QString>("result");
        QTest::newRow("4 px") << 4 << "ABCD";
        QTest::newRow("5 px") << 5 << "BACD";
    }

    void dragStartsAtFivePixels()
    {
        QFETCH(int, distance);
        QFETCH(QString, result);
        PageWindow* page = openPage(QStringLiteral("abcd.wbl"), 4);
        // From the bottom edge of A into B: only a drag moves A.
        const QRect first = page->view().boxInView(0);
        // Two pixels above A's bottom edge. Both distances end inside B, 4 pixels at two past the
        // edge and 5 at three past it, so the results can differ only through the threshold.
        const QPoint start(20, first.top() + first.height() - 2);
        drag(page->view().viewport(), start, {start + QPoint(0, distance)});
        QCOMPARE(order(*page), result);
    }

    void refusedDropsMoveNothing()
    {
        PageWindow* other = openPage(QStringLiteral("other.wbl"), 2);
        PageWindow* page = openPage(QStringLiteral("abcd.wbl"), 4);
        // Tiling shows both pages side by side. It must come before the points are computed,
        // because it moves and resizes the windows.
        mForm->windows().tileWindows();
        activate(*mForm, *page);
        QWidget* viewport = page->view().viewport();
        QWidget* otherViewport = other->view().viewport();
        // While the button is held, the viewport that was pressed receives the moves, so the
        // middle of the other page has to be expressed in this viewport's coordinates.
        const QPoint onOther =
            viewport->mapFromGlobal(otherViewport->mapToGlobal(otherViewport->rect().center()));
        const QPoint start = centreOf(*page, 0);
        // The second target lies 30 pixels above the viewport, outside the page and not over the
        // other one.
        for (const QPoint& target : {onOther, QPoint(20, -30)}) {
            QTest::mousePress(viewport, Qt::LeftButton, {}, start);
            QTest::mouseMove(viewport, start + QPoint(0, 8));
            QTest::mouseMove(viewport, target);
            QCOMPARE(viewport->cursor().shape(), Qt::ForbiddenCursor);
            QTest::mouseRelease(viewport, Qt::LeftButton, {}, target);
        }
        QCOMPARE(order(*page), QStringLiteral("ABCD"));
        QCOMPARE(order(*other), QStringLiteral("AB"));
        QVERIFY(!page->document().page().modified());
        QVERIFY(!other->document().page().modified());
    }

    void placingToolArmsNoDrag()
    {
        PageWindow* page = openPage(QStringLiteral("abcd.wbl"), 4);
        mForm->editing().setPaletteTool(1);
        const QPoint start = centreOf(*page, 0);
        // With a tool chosen, a press on an object is the start of a placing, so the same moves
        // that would drag A onto C leave the order alone.
        drag(page->view().viewport(), start, {start + QPoint(0, 8), centreOf(*page, 2)});
        QCOMPARE(order(*page), QStringLiteral("ABCD"));
        QVERIFY(answers().dialogTitles.isEmpty()); // no click: released elsewhere
        // A right press on an object selects nothing; beside it, its row.
        mForm->editing().setPaletteTool(0);
        QWidget* viewport = page->view().viewport();
        QTest::mouseClick(viewport, Qt::RightButton, {}, centreOf(*page, 1));
        QCOMPARE(page->document().page().SelectedIndex(), int(PageRecord::NoSelection));
        QTest::mouseClick(viewport, Qt::RightButton, {}, QPoint(viewport->width() - 2, centreOf(*page, 2).y()));
        QCOMPARE(page->document().page().SelectedIndex(), 2);
    }

    void doubleClickEditsAndArmsNoDrag()
    {
        PageWindow* page = openPage(QStringLiteral("abcd.wbl"), 4);
        QWidget* viewport = page->view().viewport();
        const QPoint point = centreOf(*page, 1);
        QStringList shown;
        answers().dialogAnswers.push_back(pressOK([&shown](PropertyDialog& d) {
            auto& text = dynamic_cast<TextDialog&>(d);
            // Read before the text is replaced, so it shows what the dialog was given.
            shown = text.displayedLines();
            text.text()->setPlainText(QStringLiteral("b"));
        }));
        doubleClickPress(viewport, point);
        // Checked before the button is released: the second press opens the dialog, not its
        // release.
        QCOMPARE(answers().dialogTitles, QStringList{"Text Object"});
        QCOMPARE(shown, QStringList{"B"});
        // The button is still down and these moves exceed five pixels. Without the guard that the
        // dialog sets, B would now be dragged to D.
        QTest::mouseMove(viewport, point + QPoint(0, 8));
        QTest::mouseMove(viewport, centreOf(*page, 3));
        QCOMPARE(viewport->cursor().shape(), Qt::ArrowCursor);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, centreOf(*page, 3));
        QCOMPARE(order(*page), QStringLiteral("AbCD"));
        QVERIFY(!mForm->editing().dragGuard());
        QVERIFY(page->document().page().modified());
        // OK replaces the text and keeps the header and the name.
        QCOMPARE(page->document().page().object(1).Lines, (Lines{"!@#NFFF", "Text1", "b"}));
    }

    void editCancelledLeavesTheLines()
    {
        // The outer blanks and the single byte E9, which is not valid UTF-8 by itself, would
        // change if the dialog trimmed the text or converted it with the wrong encoding.
        const QString file = mFixture->writePage(QStringLiteral("a.wbl"), {"  caf\xE9 ", "B"});
        PageWindow* page = mForm->files().openPageFile(file, true);
        const Lines before = page->document().page().object(0).Lines;
        click(*page, centreOf(*page, 0));
        answers().dialogAnswers.push_back(cancel);
        key(*page, Qt::Key_E);
        QCOMPARE(page->document().page().object(0).Lines, before);
        QVERIFY(!page->document().page().modified());
        QVERIFY(mForm->editing().dragGuard()); // any dialog on an existing object sets it
        // The name is remembered when the dialog opens, so a cancel does not take it back.
        QCOMPARE(page->editedObjectName(), std::string("Text0"));
        // OK with nothing changed gives the same bytes back, and no change.
        answers().dialogAnswers.push_back(pressOK());
        key(*page, Qt::Key_E);
        QCOMPARE(page->document().page().object(0).Lines, before);
        QVERIFY(!page->document().page().modified());
    }

    void dragGuardOutlivesAPressOnThePage()
    {
        PageWindow* page = openPage(QStringLiteral("abcd.wbl"), 4);
        click(*page, centreOf(*page, 0));
        answers().dialogAnswers.push_back(cancel);
        key(*page, Qt::Key_E);
        QVERIFY(mForm->editing().dragGuard());
        click(*page, belowLast(*page)); // the page's own press and release
        QVERIFY(mForm->editing().dragGuard());
        // So the next press on an object arms nothing; its release selects.
        QWidget* viewport = page->view().viewport();
        const QPoint start = centreOf(*page, 1);
        // The press uses up the guard: it does not select, unlike the press in moves(), and the
        // guard is down right after it.
        QTest::mousePress(viewport, Qt::LeftButton, {}, start);
        QCOMPARE(page->document().page().SelectedIndex(), int(PageRecord::NoSelection));
        QVERIFY(!mForm->editing().dragGuard());
        QTest::mouseMove(viewport, start + QPoint(30, 0));
        QCOMPARE(viewport->cursor().shape(), Qt::ArrowCursor);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, start + QPoint(30, 0));
        // The release still lies on B, so it acts as a click although the pointer moved 30 pixels.
        QCOMPARE(page->document().page().SelectedIndex(), 1);
        QCOMPARE(order(*page), QStringLiteral("ABCD"));
        QVERIFY(!page->document().page().modified());
    }

    void controlKeysIgnoreShiftAndAlt_data()
    {
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<bool>("copies");
        QTest::newRow("Ctrl+Shift") << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier) << true;
        QTest::newRow("Ctrl+Alt") << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::AltModifier) << true;
        QTest::newRow("Ctrl+Shift+Alt")
            << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier) << true;
        // The value must have exactly the type of the column, KeyboardModifiers; a bare
        // Qt::ShiftModifier is of the enum type. This row is the counter-check: without Control
        // the keys neither copy nor delete.
        QTest::newRow("Shift") << Qt::KeyboardModifiers(Qt::ShiftModifier) << false;
    }

    void controlKeysIgnoreShiftAndAlt()
    {
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, copies);
        PageWindow* page = openPage(QStringLiteral("ab.wbl"), 2);
        click(*page, centreOf(*page, 1));
        QTest::keyClick(&page->view(), Qt::Key_C, modifiers);
        QCOMPARE(mForm->editing().objectClipboard.filled, copies);
        QTest::keyClick(&page->view(), Qt::Key_Delete, modifiers);
        // B was selected, so a working Ctrl+Delete leaves A.
        QCOMPARE(order(*page), copies ? QStringLiteral("A") : QStringLiteral("AB"));
    }

    void paragraphOpensNothing()
    {
        const QString file = mFixture->writePage(QStringLiteral("p.wbl"), {"A", "B"}, true);
        PageWindow* page = mForm->files().openPageFile(file, true);
        doubleClickPress(page->view().viewport(), centreOf(*page, 1));
        QTest::mouseRelease(page->view().viewport(), Qt::LeftButton, {}, centreOf(*page, 1));
        // No answer is queued either, so a dialog would also be noticed in cleanup().
        QVERIFY(answers().dialogTitles.isEmpty());
        QVERIFY(!page->document().page().modified());
    }

    void copyOnOnePagePasteOnAnother()
    {
        PageWindow* first = openPage(QStringLiteral("first.wbl"), 2);
        click(*first, centreOf(*first, 1));
        key(*first, Qt::Key_C);
        QVERIFY(mForm->editing().objectClipboard.filled);
        PageWindow* second = openPage(QStringLiteral("second.wbl"), 3);
        // The scroll bar may limit this to less than 10. What counts is that the view stands at 0
        // after the paste, with the new object at the top.
        second->view().verticalScrollBar()->setValue(10);
        key(*second, Qt::Key_V); // nothing selected: first in the page
        QCOMPARE(order(*second), QStringLiteral("BABC"));
        // The copied object was named Text1, a name the second page already uses. The paste gives
        // it the next free one, Text3.
        QCOMPARE(names(*second).first(), QStringLiteral("Text3"));
        QCOMPARE(second->document().page().SelectedIndex(), 0);
        QCOMPARE(second->view().verticalScrollBar()->value(), 0);
        QCOMPARE(second->view().boxInView(0).top(), 0);
        QVERIFY(second->layout().box(0).height > 0);
        QVERIFY(second->document().page().modified());
        QCOMPARE(order(*first), QStringLiteral("AB"));
        QVERIFY(!first->document().page().modified());
    }

    void pasteTwice()
    {
        PageWindow* page = openPage(QStringLiteral("abc.wbl"), 3);
        click(*page, centreOf(*page, 2));
        key(*page, Qt::Key_C);
        click(*page, centreOf(*page, 1));
        key(*page, Qt::Key_V);
        key(*page, Qt::Key_V);
        QCOMPARE(order(*page), QStringLiteral("ACCBC"));
        // Each paste goes before the selected object and is then selected itself. The first puts
        // Text3 before B, the second puts Text4 before Text3, so the newer copy stands first.
        QCOMPARE(names(*page), (QStringList{"Text0", "Text4", "Text3", "Text1", "Text2"}));
        QCOMPARE(page->document().page().SelectedIndex(), 1);
        const int scroll = page->layout().box(0).height;
        QCOMPARE(page->view().verticalScrollBar()->value(), scroll);
        QCOMPARE(page->view().boxInView(1).top(), 0);
        // Fitted to the window's width like every other object.
        QCOMPARE(page->layout().box(1).width, page->layout().box(0).width);
    }

    void deleteThenUndelete()
    {
        PageWindow* page = openPage(QStringLiteral("abcd.wbl"), 4);
        click(*page, centreOf(*page, 2));
        key(*page, Qt::Key_Delete);
        QCOMPARE(order(*page), QStringLiteral("ABD"));
        QCOMPARE(page->document().page().SelectedIndex(), int(PageRecord::NoSelection));
        QVERIFY(page->document().page().modified());
        QVERIFY(!mForm->editing().objectClipboard.filled);
        // Marking the page as saved clears the modified flag, so the check below sees the change
        // made by undelete and not the one left by the delete.
        page->document().history().markSaved();
        undelete();
        QCOMPARE(order(*page), QStringLiteral("ABCD"));
        QCOMPARE(names(*page).at(2), QStringLiteral("Text2"));
        QCOMPARE(page->document().page().SelectedIndex(), 2);
        // Scrolled so that the restored object's top edge is at the top.
        QCOMPARE(page->view().verticalScrollBar()->value(), page->layout().heightBefore(2));
        QCOMPARE(page->view().boxInView(2).top(), 0);
        QVERIFY(page->document().page().modified());
        // An undelete can be done once for a deletion; the stored object is used up.
        QVERIFY(!page->document().page().undeleteAvailable());
    }

    void twoDeletesOneUndelete()
    {
        PageWindow* page = openPage(QStringLiteral("abcd.wbl"), 4);
        click(*page, centreOf(*page, 1));
        key(*page, Qt::Key_Delete);
        click(*page, centreOf(*page, 2));
        key(*page, Qt::Key_Delete);
        QCOMPARE(order(*page), QStringLiteral("AC"));
        undelete();
        undelete();
        // Only the last deletion is kept. After B is deleted the page is ACD, so index 2 is D;
        // undelete brings D back, and the second call finds nothing and leaves the page alone.
        QCOMPARE(order(*page), QStringLiteral("ACD"));
    }

    void cutThenUndeleteKeepsTheClipboard()
    {
        PageWindow* page = openPage(QStringLiteral("abc.wbl"), 3);
        click(*page, centreOf(*page, 1));
        key(*page, Qt::Key_X);
        QCOMPARE(order(*page), QStringLiteral("AC"));
        // The clipboard holds the lines unchanged, name included. A new name is given when
        // pasting.
        QCOMPARE(mForm->editing().objectClipboard.lines, (Lines{"!@#NFFF", "Text1", "B"}));
        undelete();
        QCOMPARE(order(*page), QStringLiteral("ABC"));
        QCOMPARE(names(*page).at(1), QStringLiteral("Text1"));
        key(*page, Qt::Key_V); // before the restored, selected object
        QCOMPARE(order(*page), QStringLiteral("ABBC"));
        // The undeleted object has taken Text1 back, so the pasted copy gets Text3.
        QCOMPARE(names(*page).at(1), QStringLiteral("Text3"));
    }

    void undeleteIsPerPage()
    {
        PageWindow* first = openPage(QStringLiteral("first.wbl"), 2);
        click(*first, centreOf(*first, 0));
        key(*first, Qt::Key_Delete);
        PageWindow* second = openPage(QStringLiteral("second.wbl"), 2);
        // The signal is sent by hand because the menu is not opened here; the enabled states are
        // read after it.
        emit mForm->menus().menu("edit").aboutToShow();
        QVERIFY(!mForm->actions().action("edit.undelete").isEnabled());
        undelete();
        // The deletion on the first page must not reach the second, even when the command is
        // called directly and not through its disabled action.
        QCOMPARE(order(*second), QStringLiteral("AB"));
        activate(*mForm, *first);
        emit mForm->menus().menu("edit").aboutToShow();
        QVERIFY(mForm->actions().action("edit.undelete").isEnabled());
        mForm->actions().action("edit.undelete").trigger();
        QCOMPARE(order(*first), QStringLiteral("AB"));
    }

    void editMenuAndToolBarReachTheCommands()
    {
        PageWindow* page = openPage(QStringLiteral("ab.wbl"), 2);
        MainMenu& menus = mForm->menus();
        ActionRegistry& actions = mForm->actions();
        emit menus.menu("edit").aboutToShow();
        QVERIFY(!actions.action("edit.copy").isEnabled());
        QVERIFY(!actions.action("edit.paste").isEnabled());
        click(*page, centreOf(*page, 0));
        emit menus.menu("edit").aboutToShow();
        QVERIFY(actions.action("edit.copy").isEnabled());
        actions.action("edit.copy").trigger();
        emit menus.menu("edit").aboutToShow();
        QVERIFY(actions.action("edit.paste").isEnabled());
        actions.action("edit.paste").trigger();
        QCOMPARE(order(*page), QStringLiteral("AAB"));
        // The pasted copy is the selection, so delete removes it and not the A that was copied.
        actions.action("edit.delete").trigger();
        QCOMPARE(order(*page), QStringLiteral("AB"));
        answers().dialogAnswers.push_back(typeText(QStringLiteral("a")));
        click(*page, centreOf(*page, 0));
        actions.action("edit.properties").trigger();
        QCOMPARE(order(*page), QStringLiteral("aB"));
    }

    void pageLimit_data()
    {
        QTest::addColumn<int>("objects");
        QTest::newRow("511") << 511;
        QTest::newRow("512") << 512;
    }

    void pageLimit()
    {
        QFETCH(int, objects);
        // At 511 the paste fills the page exactly and succeeds; at 512 it is refused and the page
        // stays unmodified.
        const bool full = objects == 512;
        PageWindow* page = openPage(QStringLiteral("big.wbl"), objects);
        click(*page, centreOf(*page, 0));
        key(*page, Qt::Key_C);
        key(*page, Qt::Key_V);
        QCOMPARE(page->document().page().count(), 512);
        QCOMPARE(answers().errors, full ? QStringList{PageFullMessage} : QStringList{});
        QCOMPARE(page->document().page().modified(), !full);

        // Undelete with the page at the same count again.
        key(*page, Qt::Key_Delete);
        // At 511, the delete removed the pasted object and the page is back at 511. At 512, it
        // removed an original, so this paste fills the page again. Undelete then finds one free
        // place in the first case and none in the second.
        if (full)
            key(*page, Qt::Key_V);
        QCOMPARE(page->document().page().count(), objects);
        answers().errors.clear();
        undelete();
        QCOMPARE(page->document().page().count(), 512);
        QCOMPARE(answers().errors, full ? QStringList{PageFullMessage} : QStringList{});
        // A refused undelete keeps the deleted object, so it can be tried again once there is
        // room.
        QCOMPARE(page->document().page().undeleteAvailable(), full);
    }

    // A paste that would take the page's file past the lines a page file may
    // hold is refused with the message opening that file would give, and
    // the page stays as it was; so does an undelete.
    void pageFileLimit()
    {
        PageRecord big;
        big.append({"!@#NFFF", "Text0", "A"});
        Lines padded{"!@#NFFF", "Text1", "B"};
        // Room for three lines more: a pasted Text0 takes four.
        padded.resize(MaxPageFileLines - 3 - 6 - 4 - 1);
        // The limit is 262144 lines, so the resize makes 262144 - 14 = 262130 lines. With room for
        // three more, the file stands at 262141; the four lines of a paste would make 262145, one
        // too many.
        big.append(padded);
        const QString file = mFixture->path(QStringLiteral("long.wbl"));
        QVERIFY(writePageFile(file.toStdString(), big));
        PageWindow* page = mForm->files().openPageFile(file, true);
        QVERIFY(page);
        click(*page, centreOf(*page, 0));
        key(*page, Qt::Key_C);
        key(*page, Qt::Key_V);
        const QString message = QStringLiteral("The file ") + file + QStringLiteral(" holds more than 262144 lines!");
        QCOMPARE(answers().errors, QStringList{message});
        QCOMPARE(page->document().page().count(), 2);
        QVERIFY(!page->document().page().modified());

        answers().errors.clear();
        // The refused paste left Text0 selected, so this deletes it and frees its four lines.
        key(*page, Qt::Key_Delete);
        click(*page, centreOf(*page, 0));
        key(*page, Qt::Key_V); // the copy takes the deleted object's room
        QCOMPARE(page->document().page().count(), 2);
        undelete();
        // The paste has used the freed lines, so bringing Text0 back would again be one line over
        // the limit.
        QCOMPARE(answers().errors, QStringList{message});
        QCOMPARE(page->document().page().count(), 2);
        QVERIFY(page->document().page().undeleteAvailable());
    }
};

// Supplies main() with an application object and runs the private slots as tests. The moc file is
// included below because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(EditingTest)
#include "editing_test.moc"
