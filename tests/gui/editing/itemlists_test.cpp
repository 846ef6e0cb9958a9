/*
 * Opens property dialogs that contain an item list and works them with button clicks and synthetic
 * mouse events, then compares the resulting items. An item dialog is answered by a function
 * waiting in mInteraction.dialogAnswers, so a test must queue the answer before the click that
 * opens the dialog. The drag guard is a flag of the test object that the dialog reaches through
 * its context, which lets a test set it and see when it is used up. init() and cleanup() give each
 * test a fresh script, a clear guard and no leftover dialog.
 */
#include "scriptedinteraction.h"

#include "core/model/objectkinds.h"
#include "core/model/pagerecord.h"
#include "gui/editing/buttongroupdialog.h"
#include "gui/editing/buttongroupitemdialog.h"
#include "gui/editing/itemlistbox.h"
#include "gui/editing/itemlistcontrols.h"
#include "gui/editing/lineedit.h"
#include "gui/editing/listboxdialog.h"
#include "gui/editing/listboxitemdialog.h"
#include "gui/editing/listdialog.h"
#include "gui/editing/listitemdialog.h"
#include "gui/editing/propertydialogfactory.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

using namespace webloom;

namespace {

using Items = std::vector<ObjectItem>;

// Delivers the event directly, so its handlers have finished on return. The position is in the
// target's own coordinates. button is the one that changed and buttons are those still down
// afterwards: a move has NoButton with LeftButton held, a release has LeftButton with none held.
void sendMouse(QWidget* target, QEvent::Type type, QPoint position, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    QMouseEvent event(type, position, target->mapToGlobal(position), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// Fills an item dialog and presses its OK.
template <typename Dialog>
std::function<int(QDialog&)> answer(std::function<void(Dialog&)> fill)
{
    return [fill](QDialog& dialog) {
        // The cast to a reference throws if another kind of dialog was opened, so a wrong dialog
        // cannot pass for the right one.
        auto& itemDialog = dynamic_cast<Dialog&>(dialog);
        fill(itemDialog);
        // Starting from Rejected, an accepted result can come only from the click on OK. If OK
        // does not accept the input, the caller sees a rejection.
        itemDialog.setResult(QDialog::Rejected);
        itemDialog.okButton()->click();
        return itemDialog.result();
    };
}

} // namespace

class ItemListsTest : public QObject {
    Q_OBJECT

    ScriptedInteraction mInteraction;
    // The dialog gets the address of this flag. It is declared before mDialog, and members are
    // destroyed in reverse order, so the dialog goes first.
    bool mDragGuard = false;
    std::unique_ptr<PropertyDialog> mDialog;
    // Belongs to mDialog and is valid only as long as that dialog exists.
    ItemListControls* mItems = nullptr;

    // Makes the dialog of a kind with the given items and shows it. Call it before using mItems or
    // the helpers below, which all go through that pointer.
    void open(Kind kind, const Items& items)
    {
        DialogContext context;
        context.dragGuard = &mDragGuard;
        mDialog = makePropertyDialog(kind, mInteraction, context, nullptr);
        // Starts from the dialog's own fields and replaces just the items, so the other values
        // remain as the dialog supplied them.
        ObjectFields fields = mDialog->fields();
        fields.items = items;
        mDialog->setFields(fields);
        mItems = mDialog->findChild<ItemListControls*>();
        mDialog->show();
        // The drag tests need real row positions, which are settled once the window is on screen.
        QVERIFY(QTest::qWaitForWindowExposed(mDialog.get()));
    }

    Items items() const { return mItems->items(); }
    QWidget* viewport() const { return mItems->list()->viewport(); }
    // The centre in viewport coordinates, which is what sendMouse expects when the viewport is its
    // target.
    QPoint centreOf(int row) const
    {
        return mItems->list()->visualItemRect(mItems->list()->item(row)).center();
    }
    void select(int row) { mItems->list()->setCurrentRow(row); }

    // One whole gesture: press, a single move with the button held, release at the end point. Both
    // points are worked out before the press, so they refer to the rows as they stood then.
    void drag(QPoint from, QPoint to)
    {
        sendMouse(viewport(), QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        sendMouse(viewport(), QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        sendMouse(viewport(), QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }

    // Leading spaces in the text give the indent level, one space for each; the second string is
    // the action. The actions differ, so a reorder that parts a text from its action is noticed.
    const Items abcd = {{"A", "a.htm"}, {" B", "b.htm"}, {"C", ""}, {"  D", "d.htm"}};

private slots:
    void init()
    {
        mInteraction = ScriptedInteraction();
        mDragGuard = false;
    }
    void cleanup()
    {
        // The dialog owns the controls, so the pointer to them is cleared as soon as it is gone.
        mDialog.reset();
        mItems = nullptr;
    }

    void listShowsEntriesAndHidesTheCompanion()
    {
        open(Kind::BulletList, abcd);
        QCOMPARE(mItems->list()->count(), 4);
        QCOMPARE(mItems->list()->item(1)->text(), QStringLiteral(" B"));
        QVERIFY(mItems->companion());
        QVERIFY(!mItems->companion()->isVisible());
        // The companion list holds the actions row for row beside the entries, so row 3 has the
        // action of "  D".
        QCOMPARE(mItems->companion()->item(3)->text(), QStringLiteral("d.htm"));
        QCOMPARE(items(), abcd);
        QCOMPARE(mItems->deleteAllButton()->text(), QStringLiteral("Delete A&ll"));
    }

    void editAndDeleteWithoutSelectionDoNothing()
    {
        open(Kind::BulletList, abcd);
        // This clears the selection but not the current row, so Edit and Delete have to go by the
        // selection.
        mItems->list()->clearSelection();
        mItems->editButton()->click();
        mItems->deleteButton()->click();
        QVERIFY(mInteraction.dialogTitles.isEmpty());
        QCOMPARE(items(), abcd);
    }

    void editReplacesTheItemAndItsAction()
    {
        open(Kind::BulletList, abcd);
        select(1);
        // The dialog splits " B" into the caption "B" and the level 1. On OK the level alone
        // decides the indent: "   Home" with level 2 is stored as "  Home", the three typed spaces
        // dropped.
        mInteraction.dialogAnswers.push_back(answer<ListItemDialog>([](ListItemDialog& d) {
            QCOMPARE(d.caption()->text(), QStringLiteral("B"));
            QCOMPARE(d.tabs()->currentText(), QStringLiteral("1"));
            QCOMPARE(d.action()->text(), QStringLiteral("b.htm"));
            d.caption()->setText(QStringLiteral("   Home"));
            d.tabs()->setEditText(QStringLiteral("2"));
            d.action()->setText(QStringLiteral("index.htm"));
        }));
        mItems->editButton()->click();
        QCOMPARE(mInteraction.dialogTitles, QStringList{"Edit Item"});
        QCOMPARE(items()[1], (ObjectItem{"  Home", "index.htm"}));
        QCOMPARE(items().size(), std::size_t(4));
    }

    void cancelledEditChangesNothing()
    {
        open(Kind::BulletList, abcd);
        select(0);
        mItems->editButton()->click(); // no answer queued: rejected
        QCOMPARE(items(), abcd);
    }

    void addGoesAfterTheSelectionOrAtTheTop()
    {
        open(Kind::BulletList, abcd);
        // With nothing selected, the new item goes in at row 0.
        mItems->list()->clearSelection();
        mInteraction.dialogAnswers.push_back(answer<ListItemDialog>([](ListItemDialog& d) {
            QCOMPARE(d.tabs()->currentText(), QStringLiteral("0"));
            QVERIFY(d.caption()->text().isEmpty());
            d.caption()->setText(QStringLiteral("Top"));
        }));
        mItems->addButton()->click();
        QCOMPARE(mInteraction.dialogTitles, QStringList{"Add Item"});
        QCOMPARE(items()[0], (ObjectItem{"Top", ""}));

        // "Top" has moved " B" down to row 2. The new item takes row 3 and pushes "C" to row 4,
        // while the current row stays at 2.
        select(2); // " B"
        mInteraction.dialogAnswers.push_back(answer<ListItemDialog>([](ListItemDialog& d) { d.caption()->setText("New"); }));
        mItems->addButton()->click();
        QCOMPARE(items()[3], (ObjectItem{"New", ""}));
        QCOMPARE(items()[4], (ObjectItem{"C", ""}));
        QCOMPARE(mItems->list()->currentRow(), 2);
    }

    void deleteKeepsEveryOtherItemsAction()
    {
        open(Kind::BulletList, abcd);
        select(1);
        mItems->deleteButton()->click();
        QCOMPARE(items(), (Items{{"A", "a.htm"}, {"C", ""}, {"  D", "d.htm"}}));
        // The deleted item took the selection with it: Delete again does nothing.
        QVERIFY(mItems->list()->selectedItems().isEmpty());
        mItems->deleteButton()->click();
        QCOMPARE(items().size(), std::size_t(3));
        mItems->deleteAllButton()->click();
        QVERIFY(items().empty());
        QCOMPARE(mItems->companion()->count(), 0);
    }

    void doubleClickEditsAndArmsNoDrag()
    {
        open(Kind::BulletList, abcd);
        mInteraction.dialogAnswers.push_back(answer<ListItemDialog>([](ListItemDialog& d) { d.caption()->setText("Changed"); }));
        const QPoint onC = centreOf(2);
        // Sends the order Qt uses for a double-click: press, release, then a double-click event in
        // place of the second press. The item dialog is opened and answered inside that last call,
        // so its effects can be checked straight after.
        sendMouse(viewport(), QEvent::MouseButtonPress, onC, Qt::LeftButton, Qt::LeftButton);
        sendMouse(viewport(), QEvent::MouseButtonRelease, onC, Qt::LeftButton, Qt::NoButton);
        sendMouse(viewport(), QEvent::MouseButtonDblClick, onC, Qt::LeftButton, Qt::LeftButton);
        QCOMPARE(mInteraction.dialogTitles, QStringList{"Edit Item"});
        QCOMPARE(items()[2].text, std::string("Changed"));
        QVERIFY(!mDragGuard); // the double-click's own press used the guard up
        // Moving with the button still down drags nothing.
        sendMouse(viewport(), QEvent::MouseMove, centreOf(0), Qt::NoButton, Qt::LeftButton);
        QVERIFY(!mItems->list()->dragging());
        sendMouse(viewport(), QEvent::MouseButtonRelease, centreOf(0), Qt::LeftButton, Qt::NoButton);
        QCOMPARE(items()[0], abcd[0]);
        QCOMPARE(items()[2].text, std::string("Changed"));
    }

    // A guard that is already set makes the next press start no drag. That one gesture also uses
    // it up, so the flag is clear again at the end.
    void guardSetMakesThePressArmNothing()
    {
        open(Kind::BulletList, abcd);
        mDragGuard = true;
        drag(centreOf(0), centreOf(2));
        QCOMPARE(items(), abcd);
        QVERIFY(!mDragGuard);
    }

    void dragReordersWithTheCompanion()
    {
        open(Kind::BulletList, abcd);
        // The item lands on the row it is dropped on and the ones between close up: A from 0 to 2
        // gives B, C, A, D. Then D from 3 to 0 gives D, B, C, A.
        drag(centreOf(0), centreOf(2));
        QCOMPARE(items(), (Items{abcd[1], abcd[2], abcd[0], abcd[3]}));
        drag(centreOf(3), centreOf(0));
        QCOMPARE(items(), (Items{abcd[3], abcd[1], abcd[2], abcd[0]}));
        QVERIFY(!mDragGuard);
    }

    void dropBelowTheLastItemMovesToTheEnd()
    {
        open(Kind::BulletList, abcd);
        const QRect last = mItems->list()->visualItemRect(mItems->list()->item(3));
        // The drop point must lie in the empty space below the last row but still inside the list,
        // because a drop outside moves nothing.
        QVERIFY(last.bottom() + 10 < viewport()->height());
        drag(centreOf(1), QPoint(last.center().x(), last.bottom() + 10));
        QCOMPARE(items(), (Items{abcd[0], abcd[2], abcd[3], abcd[1]}));
    }

    void smallMovesAndDropsOutsideMoveNothing()
    {
        open(Kind::BulletList, abcd);
        const QPoint start = centreOf(0);
        drag(start, start + QPoint(4, 4)); // under the 5-pixel threshold
        QCOMPARE(items(), abcd);
        drag(start, QPoint(start.x(), -20)); // outside the list
        QCOMPARE(items(), abcd);
        // Six pixels are enough to start a drag, but it ends on the row where it began, so the
        // order stays.
        drag(centreOf(2), centreOf(2) + QPoint(6, 0)); // onto its own place
        QCOMPARE(items(), abcd);
    }

    void dropWithoutSelectionIsIgnored()
    {
        open(Kind::ListBox, {{"one", ""}, {"two", ""}});
        const QRect last = mItems->list()->visualItemRect(mItems->list()->item(1));
        mItems->list()->clearSelection();
        // The press falls 20 pixels below the last row, where there is no item to pick up, so the
        // drop on row 0 has nothing to move.
        drag(QPoint(10, last.bottom() + 20), centreOf(0));
        QCOMPARE(items(), (Items{{"one", ""}, {"two", ""}}));
    }

    void listBoxItemsHaveNoCompanion()
    {
        open(Kind::ListBox, {{"one", ""}, {"two", ""}});
        QVERIFY(!mItems->companion());
        select(0);
        mInteraction.dialogAnswers.push_back(answer<ListBoxItemDialog>([](ListBoxItemDialog& d) {
            QCOMPARE(d.caption()->text(), QString());
            // List box entries have no indent level, so the leading space is kept as part of the
            // text.
            d.caption()->setText(QStringLiteral(" three"));
        }));
        mItems->addButton()->click();
        QCOMPARE(items(), (Items{{"one", ""}, {" three", ""}, {"two", ""}}));
        drag(centreOf(2), centreOf(0));
        QCOMPARE(items(), (Items{{"two", ""}, {"one", ""}, {" three", ""}}));
        QVERIFY(!mDragGuard); // the list box clears the guard on release too
    }

    void radioItemsKeepTheirCheckedState()
    {
        // For these items the second string is the starting state, "T" for checked and "F" for
        // unchecked, in the place where list items keep their action.
        open(Kind::CheckBox, {{"Red", "T"}, {"Blue", "F"}});
        QCOMPARE(mDialog->windowTitle(), QStringLiteral("CheckBox Object"));
        select(0);
        mInteraction.dialogAnswers.push_back(answer<ButtonGroupItemDialog>([](ButtonGroupItemDialog& d) {
            QCOMPARE(d.caption()->text(), QStringLiteral("Red"));
            QVERIFY(d.startsChecked()->isChecked());
            d.startsChecked()->setChecked(false);
        }));
        mItems->editButton()->click();
        select(1);
        mInteraction.dialogAnswers.push_back(answer<ButtonGroupItemDialog>([](ButtonGroupItemDialog& d) {
            QVERIFY(!d.startsChecked()->isChecked());
            d.caption()->setText(QStringLiteral("Green"));
            d.startsChecked()->setChecked(true);
        }));
        // The add follows the selected "Blue", so "Green" comes last. The drag afterwards must
        // carry its "T" along to the top.
        mItems->addButton()->click();
        QCOMPARE(items(), (Items{{"Red", "F"}, {"Blue", "F"}, {"Green", "T"}}));
        drag(centreOf(2), centreOf(0));
        QCOMPARE(items(), (Items{{"Green", "T"}, {"Red", "F"}, {"Blue", "F"}}));
    }
};

QTEST_MAIN(ItemListsTest)
#include "itemlists_test.moc"
