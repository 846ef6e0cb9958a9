// The editor without a mouse: the object keys on a page, switching page
// windows, reaching the palette, where the keyboard focus stays, and how a
// screen reader sees a page.
#include "editorfixture.h"
#include "gui/app/commands/filecommands.h"

#include "gui/app/shell/palette.h"
#include "gui/app/windows/pageview.h"
#include "gui/app/shell/speedpanel.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QMdiArea>
#include <QScrollBar>
#include <QTabBar>

using namespace webloom;

namespace {

// The page's order: the text of each Text object, the tag of anything else.
QString order(const PageWindow& page)
{
    QStringList result;
    for (int i = 0; i < page.document().page().count(); ++i) {
        const THTMLObject& object = page.document().page().object(i);
        result << QString::fromStdString(object.line(0).rfind("!@#", 0) == 0 ? object.line(2)
                                                                              : object.line(0).substr(0, 3));
    }
    return result.join(QLatin1Char(' '));
}

} // namespace

// The tests send key presses to the widget that has the focus or to the page's view, and check
// both the page and where the focus ends up. openPage() has to come first, because the focus can
// be relied on only in an active window.
class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs the two by name: objectKeys() runs once for each row that objectKeys_data()
    // adds.
    void objectKeys_data();
    void objectKeys();
    void aLongPageScrollsToTheSelection();
    void ctrlTabSwitchesPageWindows();
    void ctrlNAndCtrlOMakeAndOpenPages();
    void thePaletteIsReachedAndLeftByKeys();
    void pageViewItemsAreNamedForScreenReaders();

private:
    // The editor, active, with one page of Text objects "A" to "D".
    PageWindow* openPage(EditorFixture& fixture, std::unique_ptr<MainWindow>& form,
                        const std::vector<std::string>& texts = {"A", "B", "C", "D"})
    {
        // The main window is handed back through the reference, so the caller owns it and keeps it
        // alive as long as the returned page window is used.
        const QString file = fixture.writePage(QStringLiteral("page.wbl"), texts);
        form = fixture.start();
        form->activateWindow();
        // QVERIFY leaves its function with a plain return, which does not compile in one that
        // returns a pointer; hence the void lambda. A failure is recorded, but openPage() goes on.
        [&] { QVERIFY(QTest::qWaitForWindowActive(form.get())); }();
        return form->files().openOrActivate(file);
    }
};

void KeyboardTest::objectKeys_data()
{
    // The values of a row are streamed in the order of these columns, and their types must match
    // exactly. That is why the rows cast keys to int and write out Qt::KeyboardModifiers and
    // QStringList.
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("selectedBefore");
    QTest::addColumn<int>("tool");
    QTest::addColumn<QString>("orderAfter");
    QTest::addColumn<int>("selectedAfter");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<QStringList>("dialogs");

    // Copied into an int, the type of the two selection columns.
    const int none = PageRecord::NoSelection;
    const Qt::KeyboardModifiers plain = Qt::NoModifier;
    const QString same = QStringLiteral("A B C D");
    // A tool is the number of the kind it places; 0 is the pointer, which places nothing.
    const int text = kindNumber(Kind::Text);
    const int ruling = kindNumber(Kind::HorizontalRuling);
    // Selection keys move only the selection, whatever tool is chosen.
    QTest::newRow("Down from none") << int(Qt::Key_Down) << plain << none << text << same << 0 << false << QStringList();
    QTest::newRow("Down") << int(Qt::Key_Down) << plain << 1 << 0 << same << 2 << false << QStringList();
    // The selection stops at the last object and does not go round to the first.
    QTest::newRow("Down at the end") << int(Qt::Key_Down) << plain << 3 << 0 << same << 3 << false << QStringList();
    // With nothing selected Up begins at the last object, index 3, as Down begins at the first.
    QTest::newRow("Up from none") << int(Qt::Key_Up) << plain << none << 0 << same << 3 << false << QStringList();
    QTest::newRow("Up") << int(Qt::Key_Up) << plain << 2 << 0 << same << 1 << false << QStringList();
    QTest::newRow("Up at the top") << int(Qt::Key_Up) << plain << 0 << 0 << same << 0 << false << QStringList();
    QTest::newRow("Home") << int(Qt::Key_Home) << plain << 2 << 0 << same << 0 << false << QStringList();
    QTest::newRow("End") << int(Qt::Key_End) << plain << 0 << 0 << same << 3 << false << QStringList();
    // Moving the selected object, as a drag onto its neighbour.
    QTest::newRow("Alt+Up") << int(Qt::Key_Up) << Qt::KeyboardModifiers(Qt::AltModifier) << 2 << 0
                            << QStringLiteral("A C B D") << 1 << true << QStringList();
    // B at index 1 changes places with C, and the selection goes with it to index 2.
    QTest::newRow("Alt+Down") << int(Qt::Key_Down) << Qt::KeyboardModifiers(Qt::AltModifier) << 1 << 0
                              << QStringLiteral("A C B D") << 2 << true << QStringList();
    // At either end there is nowhere to go: the order stays, and the page must not be marked as
    // modified.
    QTest::newRow("Alt+Up at the top") << int(Qt::Key_Up) << Qt::KeyboardModifiers(Qt::AltModifier) << 0 << 0
                                       << same << 0 << false << QStringList();
    QTest::newRow("Alt+Down at the end") << int(Qt::Key_Down) << Qt::KeyboardModifiers(Qt::AltModifier) << 3 << 0
                                         << same << 3 << false << QStringList();
    QTest::newRow("Alt+Down with none") << int(Qt::Key_Down) << Qt::KeyboardModifiers(Qt::AltModifier) << none << 0
                                        << same << none << false << QStringList();
    // The object commands, as their Ctrl short-cuts.
    QTest::newRow("Enter") << int(Qt::Key_Return) << plain << 1 << 0 << same << 1 << false
                           << QStringList{QStringLiteral("Text Object")};
    // The keypad's Enter is a key of its own and comes with the keypad modifier, so a check for
    // "no modifier" would miss it.
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << 1 << 0
                                  << same << 1 << false << QStringList{QStringLiteral("Text Object")};
    QTest::newRow("Enter with none") << int(Qt::Key_Return) << plain << none << 0 << same << none << false
                                     << QStringList();
    // The next object is not selected in place of the deleted one, so pressing Delete twice
    // removes only one.
    QTest::newRow("Delete") << int(Qt::Key_Delete) << plain << 1 << 0 << QStringLiteral("A C D") << none << true
                            << QStringList();
    QTest::newRow("Delete with none") << int(Qt::Key_Delete) << plain << none << 0 << same << none << false
                                      << QStringList();
    // With Shift the key must do nothing here: the object stays, still selected.
    QTest::newRow("Shift+Delete") << int(Qt::Key_Delete) << Qt::KeyboardModifiers(Qt::ShiftModifier) << 1 << 0
                                  << same << 1 << false << QStringList();
    // Insert: a click on the selected object with the chosen tool; the
    // placed object is the selection then.
    QTest::newRow("Insert") << int(Qt::Key_Insert) << plain << 1 << ruling << QStringLiteral("A #*( B C D") << 1
                            << true << QStringList();
    // With no object to insert before, the new one goes to the end, after A to D, and is selected
    // at index 4.
    QTest::newRow("Insert with none") << int(Qt::Key_Insert) << plain << none << ruling
                                      << QStringLiteral("A B C D #*(") << 4 << true << QStringList();
    // The pointer has nothing to place, so the page stays as it is.
    QTest::newRow("Insert with the pointer") << int(Qt::Key_Insert) << plain << 1 << 0 << same << 1 << false
                                             << QStringList();
    // A Text object asks for its contents first. No answer is queued for the dialog, and the page
    // and the selection are left as they were.
    QTest::newRow("Insert with a dialog") << int(Qt::Key_Insert) << plain << 0 << text << same << 0 << false
                                          << QStringList{QStringLiteral("Text Object")};
    // Esc: nothing selected, whatever tool is chosen.
    QTest::newRow("Esc") << int(Qt::Key_Escape) << plain << 2 << text << same << none << false << QStringList();
    QTest::newRow("Esc with none") << int(Qt::Key_Escape) << plain << none << 0 << same << none << false
                                   << QStringList();
}

void KeyboardTest::objectKeys()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, selectedBefore);
    QFETCH(int, tool);
    QFETCH(QString, orderAfter);
    QFETCH(int, selectedAfter);
    QFETCH(bool, modified);
    QFETCH(QStringList, dialogs);

    EditorFixture fixture;
    std::unique_ptr<MainWindow> form;
    PageWindow* page = openPage(fixture, form);
    QVERIFY(page);
    page->document().select(selectedBefore);
    form->editing().setPaletteTool(tool);
    // Only the dialogs opened by the key itself are to be compared, so earlier titles are dropped.
    fixture.interaction.dialogTitles.clear();

    // Sent to whatever holds the focus: the page's view, without a click.
    QCOMPARE(QApplication::focusWidget(), &page->view());
    // The row carries the key as an int, so it is turned back into the enum here.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);

    QCOMPARE(order(*page), orderAfter);
    QCOMPARE(page->document().page().SelectedIndex(), selectedAfter);
    // Asked after every key, so that a key which only moves the selection is also shown to leave
    // the page unmodified.
    QCOMPARE(page->document().page().modified(), modified);
    QCOMPARE(fixture.interaction.dialogTitles, dialogs);
    // The focus must be back on the page even when the key opened a dialog, or the next key would
    // go elsewhere.
    QCOMPARE(QApplication::focusWidget(), &page->view());
}

void KeyboardTest::aLongPageScrollsToTheSelection()
{
    EditorFixture fixture;
    std::unique_ptr<MainWindow> form;
    std::vector<std::string> texts;
    for (int i = 0; i < 60; ++i)
        texts.push_back("Line " + std::to_string(i));
    PageWindow* page = openPage(fixture, form, texts);
    QVERIFY(page);
    // True only if the whole box of the object lies within the viewport; one cut off at the top or
    // bottom edge does not count.
    const auto shown = [page](int index) {
        const QRect box = page->view().boxInView(index);
        return box.top() >= 0 && box.top() + box.height() <= page->view().viewport()->height();
    };
    QTest::keyClick(&page->view(), Qt::Key_End);
    QVERIFY(page->view().verticalScrollBar()->value() > 0);
    QVERIFY(shown(59));
    QTest::keyClick(&page->view(), Qt::Key_Home);
    QCOMPARE(page->view().verticalScrollBar()->value(), 0);
    QVERIFY(shown(0));
    // The last object has to be selected again, as Home has just moved the selection to index 0.
    QTest::keyClick(&page->view(), Qt::Key_End);
    for (int i = 0; i < 40; ++i)
        QTest::keyClick(&page->view(), Qt::Key_Up, Qt::AltModifier);
    // Forty moves up from index 59 lead to 59 - 40 = 19. The text checked next shows that the
    // object itself moved and not only the selection.
    QCOMPARE(page->document().page().SelectedIndex(), 19);
    QCOMPARE(page->document().page().object(19).line(2), std::string("Line 59"));
    // The view has to follow a moved object just as it follows a moved selection.
    QVERIFY(shown(19));
}

void KeyboardTest::ctrlTabSwitchesPageWindows()
{
    EditorFixture fixture;
    std::unique_ptr<MainWindow> form;
    PageWindow* first = openPage(fixture, form);
    QVERIFY(first);
    PageWindow* second = form->NewPage(QStringLiteral("page1"));
    PageWindow* third = form->NewPage(QStringLiteral("page2"));
    // A new page becomes the active window and takes the focus, so the round below begins at the
    // third.
    QCOMPARE(form->ActivePageWindow(), third);
    QCOMPARE(QApplication::focusWidget(), &third->view());

    // Round the windows in the order they were opened, the focus following.
    const QList<PageWindow*> forwards{first, second, third, first};
    for (PageWindow* expected : forwards) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(form->ActivePageWindow(), expected);
        QCOMPARE(QApplication::focusWidget(), &expected->view());
    }
    const QList<PageWindow*> backwards{third, second, first};
    for (PageWindow* expected : backwards) {
        // With Shift held, Qt delivers Tab as Key_Backtab, so the test sends that key and not
        // Key_Tab.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(form->ActivePageWindow(), expected);
        QCOMPARE(QApplication::focusWidget(), &expected->view());
    }
    // From the palette too.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_1, Qt::ControlModifier);
    // The focus is on a palette button now, yet the page windows must still switch. The first
    // window was active, so the second is next, and the focus returns to its view.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(form->ActivePageWindow(), second);
    QCOMPARE(QApplication::focusWidget(), &second->view());
}

// As in every desktop program, from a page that has the keyboard.
void KeyboardTest::ctrlNAndCtrlOMakeAndOpenPages()
{
    EditorFixture fixture;
    std::unique_ptr<MainWindow> form;
    PageWindow* first = openPage(fixture, form);
    QVERIFY(first);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(form->pageWindows().size(), 2);
    // A page that has no file yet is captioned with its made-up name, the opened one below with
    // its full path.
    QCOMPARE(form->ActivePageWindow()->caption(), QStringLiteral("page1"));
    const QString other = fixture.writePage(QStringLiteral("other.wbl"), {"E"});
    // Ctrl+O asks for a file while the key is being handled, so the answer must be waiting before
    // the key is sent.
    fixture.interaction.openAnswers.push_back(other);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(form->pageWindows().size(), 3);
    QCOMPARE(form->ActivePageWindow()->caption(), other);
}

void KeyboardTest::thePaletteIsReachedAndLeftByKeys()
{
    EditorFixture fixture;
    std::unique_ptr<MainWindow> form;
    PageWindow* page = openPage(fixture, form);
    QVERIFY(page);
    Palette& palette = form->speedPanel().palette();
    // Chosen now for the very end: the selection has to last through the visit to the palette, as
    // Insert then places the ruling before B.
    page->document().select(1);

    // Ctrl+2: the "Forms" page's checked button, the pointer.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_2, Qt::ControlModifier);
    QCOMPARE(palette.tabSet().currentIndex(), 1);
    QCOMPARE(QApplication::focusWidget(), palette.button(1, 0));
    // An arrow key moves the focus and chooses the tool in one go; no Space or Enter is needed.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(form->editing().paletteTool(), kindNumber(Kind::SingleLineEdit));

    // Ctrl+1: the "Standard" page; its last button is the horizontal ruling.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_1, Qt::ControlModifier);
    QCOMPARE(palette.tabSet().currentIndex(), 0);
    // The pointer's button has the focus again, although a tool of the "Forms" page was chosen a
    // moment ago.
    QCOMPARE(QApplication::focusWidget(), palette.button(0, 0));
    // One Right for each kind on the page leads from the pointer at index 0 to the last button.
    // The number of presses follows the list of kinds, so a kind added there needs no change to
    // this loop.
    for (std::size_t i = 0; i < Palette::pageKinds(0).size(); ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(form->editing().paletteTool(), kindNumber(Kind::HorizontalRuling));
    QCOMPARE(QApplication::focusWidget(), palette.button(0, kindNumber(Kind::HorizontalRuling)));

    // Esc back to the page, where Insert places the chosen kind.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(QApplication::focusWidget(), &page->view());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Insert);
    QCOMPARE(order(*page), QStringLiteral("A #*( B C D"));
    // Placing an object uses the tool up: the pointer is chosen again, and its button on the
    // "Standard" page shows it.
    QCOMPARE(form->editing().paletteTool(), 0);
    QVERIFY(palette.button(0, 0)->isChecked());
}

void KeyboardTest::pageViewItemsAreNamedForScreenReaders()
{
    EditorFixture fixture;
    PageRecord record;
    // The two lines are read as one, joined by a space and without their tags: "Hello world".
    record.append({"!@#NFFF", "Text0", "Hello", "<b>world</b>"});
    // Only the first entry is read out, with its leading blanks and its link tags removed: "first
    // entry".
    record.append({"*%&NFFF", "Bullet0", "  first <a href=\"x.htm\">entry</a>", "", "second", ""});
    // A ruling has no text, so its name is the kind alone, without a colon.
    record.append({"#*(", "HRuling0"});
    // Of the three texts the first, "Pick one", makes the name; the button below likewise gives
    // "Send" and not its address.
    record.append({"$)!NFFFV", "CheckBox0", "Pick one", "Tea", "T"});
    record.append({"`~)", "SubmitBtn0", "Send", "mailto:x"});
    record.append({"!#$NFFFB", "Picture0", "logo.gif", "", ""});
    record.append({"LAB", "Label0", "caf\xc3\xa9"});
    const QString file = fixture.path(QStringLiteral("kinds.wbl"));
    // The record is written directly, because fixture.writePage() takes only texts and this page
    // needs seven kinds of object.
    QVERIFY(writePageFile(file.toStdString(), record));
    std::unique_ptr<MainWindow> form = fixture.start();
    PageWindow* page = form->files().openOrActivate(file);
    QVERIFY(page);
    page->document().select(3);

    // Asked for once and used again after the deletion, so the same interface must report the page
    // as it is at that moment and keep no list of its own.
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&page->view());
    QVERIFY(list);
    QCOMPARE(list->role(), QAccessible::List);
    const QStringList expected{QStringLiteral("Text: Hello world"),
                               QStringLiteral("Bullet List: first entry"),
                               QStringLiteral("Horizontal Ruling"),
                               QStringLiteral("CheckBox: Pick one"),
                               QStringLiteral("Submit Form Button: Send"),
                               QStringLiteral("Picture: logo.gif"),
                               QStringLiteral("Label: caf\u00e9")};
    QCOMPARE(list->childCount(), int(expected.size()));
    for (int i = 0; i < list->childCount(); ++i) {
        QAccessibleInterface* item = list->child(i);
        QVERIFY(item);
        QCOMPARE(item->role(), QAccessible::ListItem);
        QCOMPARE(item->text(QAccessible::Name), expected[i]);
        // Only the check box, selected above as object 3, may report itself as selected.
        QCOMPARE(item->state().selected, i == 3);
        // The way back must agree with the way in: a screen reader goes from an item to its place
        // and to its list as well as down to it.
        QCOMPARE(list->indexOfChild(item), i);
        QCOMPARE(item->parent(), list);
    }
    // The items follow the page: a deleted object's place is taken by the next.
    QTest::keyClick(&page->view(), Qt::Key_Delete);
    // The check box at index 3 was deleted, so six items are left and the submit button,
    // expected[4], has moved up to index 3. It is not selected, as a deletion leaves nothing
    // selected.
    QCOMPARE(list->childCount(), int(expected.size()) - 1);
    QCOMPARE(list->child(3)->text(QAccessible::Name), expected[4]);
    QVERIFY(!list->child(3)->state().selected);
}

// Supplies main() with the QApplication that focus and accessibility depend on.
QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
