// Every dialog's Help opens the manual at a section of its own that exists,
// and every control of every dialog is named for screen readers by its label.
#include "everydialog.h"

#include "gui/editing/helpwindow.h"
#include "gui/editing/inputlinedialog.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTextEdit>

#include <functional>
#include <memory>

using namespace webloom;

namespace {

// The controls a user types in or chooses from; buttons carry their own text.
bool isInputControl(QWidget* widget)
{
    if (qobject_cast<QLineEdit*>(widget))
        return !qobject_cast<QComboBox*>(widget->parentWidget()); // an editable combo box's own field
    return qobject_cast<QComboBox*>(widget) || qobject_cast<QAbstractItemView*>(widget) ||
           qobject_cast<QTextEdit*>(widget);
}

} // namespace

class DialogHelpTest : public QObject {
    Q_OBJECT

    ScriptedInteraction mInteraction;
    // An empty page; as a member it outlives the dialogs that are given its address.
    PageRecord mPage;

private slots:
    void helpOpensTheDialogsSection_data();
    void helpOpensTheDialogsSection();
    void controlsAreNamedByTheirLabels_data() { helpOpensTheDialogsSection_data(); }
    void controlsAreNamedByTheirLabels();
    void theInputLineShowsATitleOf80Characters();
    void escClosesTheHelpWindow();
    void sectionNames_data();
    void sectionNames();
};

// A row carries an index, not the dialog maker. The test functions call everyDialog() again and
// pick by that index, so the list must come out in the same order on each call.
void DialogHelpTest::helpOpensTheDialogsSection_data()
{
    QTest::addColumn<int>("index");
    const auto dialogs = everyDialog();
    for (std::size_t i = 0; i < dialogs.size(); ++i)
        QTest::newRow(qPrintable(dialogs[i].first)) << int(i);
}

void DialogHelpTest::helpOpensTheDialogsSection()
{
    QFETCH(int, index);
    auto dialog = everyDialog()[static_cast<std::size_t>(index)].second(mInteraction, mPage);
    // The click runs its handler before it returns, so the help window can be looked up right away
    // as a child of the dialog.
    dialog->helpButton()->click();
    auto* help = dialog->findChild<HelpWindow*>();
    QVERIFY(help);
    QVERIFY(help->isVisible());
    QCOMPARE(help->section(), helpSectionOf(dialog->windowTitle()));
    // The name alone proves little: the manual must really contain that section, and the browser
    // must have been sent to it.
    QVERIFY2(help->hasSection(help->section()), qPrintable(help->section()));
    QCOMPARE(help->browser().source().fragment(), help->section());
    // F1 goes to the same window, not a second one.
    QTest::keyClick(dialog.get(), Qt::Key_F1);
    QCOMPARE(dialog->findChildren<HelpWindow*>().size(), 1);
    QVERIFY(mInteraction.unexpected.isEmpty());
}

void DialogHelpTest::controlsAreNamedByTheirLabels()
{
    QFETCH(int, index);
    auto dialog = everyDialog()[static_cast<std::size_t>(index)].second(mInteraction, mPage);
    // Links each control to the text of the label whose buddy it is. The shortcut mark and the
    // colon are taken out, so "&Name:" becomes "Name", the form expected as accessible name.
    QMap<QWidget*, QString> labelOf;
    for (QLabel* label : dialog->findChildren<QLabel*>())
        if (label->buddy())
            labelOf[label->buddy()] = label->text().remove(QLatin1Char('&')).remove(QLatin1Char(':'));
    // Counts the controls checked, so that a dialog where the loop skipped everything fails
    // instead of passing unnoticed.
    int named = 0;
    // The dialog is not shown in this test, so isVisible() would be false throughout. isHidden()
    // is true just for children hidden explicitly, and those are passed over.
    for (QWidget* widget : dialog->findChildren<QWidget*>()) {
        // A combo box's pop-up list is a window of its own, named by the combo box.
        if (!isInputControl(widget) || widget->isHidden() || widget->window() != dialog.get())
            continue;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(accessible);
        QVERIFY2(labelOf.contains(widget), qPrintable(widget->objectName() + " has no label"));
        QCOMPARE(widget->accessibleName(), labelOf.value(widget));
        // On this desktop a combo box's accessible name is its value; its
        // label reaches the screen reader as its Label relation instead.
        if (!qobject_cast<QComboBox*>(widget))
            QCOMPARE(accessible->text(QAccessible::Name), labelOf.value(widget));
        ++named;
    }
    QVERIFY(named > 0);
}

void DialogHelpTest::theInputLineShowsATitleOf80Characters()
{
    const QString title = QStringLiteral("Garden Club News: the spring planting, a plant sale and the summer outing dates.");
    // Guards the sample itself: a title edited to another length would no longer test the promised
    // width.
    QCOMPARE(title.size(), InputLineDialog::VisibleCharacters);
    InputLineDialog dialog(QStringLiteral("Page Title"), QStringLiteral("Page Title:"), title, 255, nullptr);
    dialog.show();
    // The layout gives the field its real width when the window is shown, so measuring has to wait
    // for that.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QLineEdit* field = dialog.field();
    // A line edit scrolls to keep its cursor in view; at position 0 the text starts at the left
    // edge.
    field->setCursorPosition(0);
    // Shown whole: the text fits the field's inside, so nothing scrolls.
    const int inside = field->contentsRect().width() - field->textMargins().left() - field->textMargins().right();
    // The reserve of 4 pixels makes a title that just barely fits count as too wide.
    QVERIFY2(field->fontMetrics().horizontalAdvance(title) < inside - 4,
             qPrintable(QStringLiteral("%1 in %2").arg(field->fontMetrics().horizontalAdvance(title)).arg(inside)));
    QCOMPARE(dialog.text(), title);
    QCOMPARE(field->maxLength(), 255);
}

void DialogHelpTest::escClosesTheHelpWindow()
{
    auto dialog = everyDialog().front().second(mInteraction, mPage);
    dialog->show();
    HelpWindow* help = HelpWindow::showSection(*dialog, helpSectionOf(dialog->windowTitle()));
    QVERIFY(QTest::qWaitForWindowExposed(help));
    help->browser().setFocus();
    QTest::keyClick(&help->browser(), Qt::Key_Escape);
    QVERIFY(!help->isVisible());
    QVERIFY(dialog->isVisible()); // the dialog it belongs to stays
    // Opened again, it is the same window at the same section.
    QCOMPARE(HelpWindow::showSection(*dialog, help->section()), help);
    QVERIFY(help->isVisible());
}

void DialogHelpTest::sectionNames_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("section");
    QTest::newRow("plain") << "Text Object" << "text-object";
    // Space, slash and space together give one hyphen, not three.
    QTest::newRow("slash") << "Anchor / Link Object" << "anchor-link-object";
    QTest::newRow("joined") << "ListBox Object" << "listbox-object";
    // Spaces and punctuation at either end leave no hyphen behind.
    QTest::newRow("edges") << " Page Background! " << "page-background";
}

void DialogHelpTest::sectionNames()
{
    QFETCH(QString, caption);
    QFETCH(QString, section);
    QCOMPARE(helpSectionOf(caption), section);
}

QTEST_MAIN(DialogHelpTest)
#include "dialoghelp_test.moc"
