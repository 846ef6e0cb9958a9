// One long session in the editor: a page with one object of every kind is
// built through the real property dialogs, reordered with the mouse, saved,
// reopened and compiled, and its HTML compared with a golden file.
#include "editorfixture.h"
#include "gui/app/commands/compilecommands.h"
#include "gui/app/commands/filecommands.h"
#include "gui/app/commands/pageoptions.h"

#include "core/model/objectkinds.h"
#include "gui/app/windows/pageview.h"
#include "gui/editing/anchordialog.h"
#include "gui/editing/buttongroupdialog.h"
#include "gui/editing/buttongroupitemdialog.h"
#include "gui/editing/itemlistbox.h"
#include "gui/editing/itemlistcontrols.h"
#include "gui/editing/jumpdialog.h"
#include "gui/editing/labeldialog.h"
#include "gui/editing/lineedit.h"
#include "gui/editing/listboxdialog.h"
#include "gui/editing/listboxitemdialog.h"
#include "gui/editing/listdialog.h"
#include "gui/editing/listitemdialog.h"
#include "gui/editing/multilineeditdialog.h"
#include "gui/editing/picturecontrols.h"
#include "gui/editing/picturedialog.h"
#include "gui/editing/resetbuttondialog.h"
#include "gui/editing/singlelineeditdialog.h"
#include "gui/editing/stylecontrols.h"
#include "gui/editing/submitbuttondialog.h"
#include "gui/editing/textdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QToolButton>

using namespace webloom;

namespace {

using Answers = std::deque<std::function<int(QDialog&)>>;

// Fills a dialog of type Dialog and presses its OK button.
template <typename Dialog>
std::function<int(QDialog&)> fillAndOK(std::function<void(Dialog&)> fill)
{
    return [fill](QDialog& dialog) {
        // The cast to a reference throws std::bad_cast when a dialog of another type arrives, so
        // an answer queued out of order cannot fill the wrong dialog.
        auto& typed = dynamic_cast<Dialog&>(dialog);
        fill(typed);
        // Set before the click so that the code returned comes from what the OK button does. If
        // the click leaves the result alone, say because the dialog keeps itself open over bad
        // input, the answer is Rejected and no object is expected from it.
        typed.setResult(QDialog::Rejected);
        typed.okButton()->click();
        return typed.result();
    };
}

// Adds each item at the end of the list: the item dialogs' answers follow
// the property dialog's in the queue, one per press of Add.
void addItems(ItemListControls& list, int count)
{
    for (int i = 0; i < count; ++i) {
        // The row is chosen anew for each item, so that it is the last one whatever the previous
        // addition left selected. With count 2 on an empty list the rows are -1, meaning none, and
        // then 0.
        list.list()->setCurrentRow(list.list()->count() - 1);
        // The item dialog opens inside this click, while the property dialog's own answer is still
        // running. Its answer must therefore already be in the queue.
        list.addButton()->click();
    }
}

std::function<int(QDialog&)> listItem(const QString& caption, const QString& tabs, const QString& action)
{
    // Captured by value, because the function runs long after this one has returned and the
    // strings passed by reference may be gone by then.
    return fillAndOK<ListItemDialog>([=](ListItemDialog& d) {
        d.caption()->setText(caption);
        d.tabs()->setCurrentText(tabs);
        d.action()->setText(action);
    });
}

std::function<int(QDialog&)> listBoxItem(const QString& caption)
{
    return fillAndOK<ListBoxItemDialog>([=](ListBoxItemDialog& d) { d.caption()->setText(caption); });
}

std::function<int(QDialog&)> choiceItem(const QString& caption, bool checked)
{
    return fillAndOK<ButtonGroupItemDialog>([=](ButtonGroupItemDialog& d) {
        d.caption()->setText(caption);
        // setChecked gives the wanted state whatever the dialog starts with, where a click would
        // turn the current state round.
        d.startsChecked()->setChecked(checked);
    });
}

// The answers that place one object of kind, in the order the dialogs come.
Answers answersFor(Kind kind)
{
    switch (kind) {
    case Kind::Text:
        return {fillAndOK<TextDialog>([](TextDialog& d) {
            // A line of markup outside the inline set, as an older page holds
            // it: kept as it is (typed, "<" and "&" would be stored as text).
            ObjectFields fields = d.fields();
            fields.text = {"Welcome to <Webloom> & friends", "A second line"};
            d.setFields(fields);
            d.style()->textHeight()->setCurrentIndex(1);
            d.style()->bold()->click();
        })};
    case Kind::Picture:
        return {fillAndOK<PictureDialog>([](PictureDialog& d) {
            d.picture()->picturePath()->setText(QStringLiteral("logo.gif"));
            d.picture()->serverLocation()->setText(QStringLiteral("images/logo.gif"));
            d.picture()->alignMiddle()->click();
            d.picture()->caption()->setText(QStringLiteral(" The logo"));
        })};
    case Kind::Anchor:
        return {fillAndOK<AnchorDialog>([](AnchorDialog& d) {
            d.style()->italic()->click();
            d.target()->setCurrentIndex(0); // this page's own HTML file
            d.picture()->alignBottom()->click();
            d.picture()->caption()->setText(QStringLiteral("  Home"));
        })};
    case Kind::Label:
        return {fillAndOK<LabelDialog>([](LabelDialog& d) {
            d.name()->setText(QStringLiteral("  top"));
            d.caption()->setText(QStringLiteral("Top of the page"));
        })};
    case Kind::Jump:
        return {fillAndOK<JumpDialog>([](JumpDialog& d) {
            d.targetLabel()->setCurrentIndex(d.targetLabel()->findText(QStringLiteral("top")));
            d.picture()->picturePath()->setText(QStringLiteral("up.gif"));
            d.picture()->serverLocation()->setText(QStringLiteral("images/up.gif"));
            d.picture()->caption()->setText(QStringLiteral("Up"));
        })};
    case Kind::BulletList:
        return {fillAndOK<ListDialog>([](ListDialog& d) { addItems(*d.itemList(), 2); }),
                listItem(QStringLiteral("one"), QStringLiteral("0"), QStringLiteral("one.htm")),
                listItem(QStringLiteral("two"), QStringLiteral("1"), QString())};
    case Kind::EnumeratedList:
        return {fillAndOK<ListDialog>([](ListDialog& d) {
                    d.style()->textHeight()->setCurrentIndex(2);
                    addItems(*d.itemList(), 2);
                }),
                listItem(QStringLiteral("first"), QStringLiteral("0"), QStringLiteral("first.htm")),
                listItem(QStringLiteral("second"), QStringLiteral("0"), QString())};
    case Kind::SingleLineEdit:
        return {fillAndOK<SingleLineEditDialog>([](SingleLineEditDialog& d) {
            d.name()->setText(QStringLiteral("Name"));
            d.prompt()->setText(QStringLiteral("  Your name:"));
            d.fieldSize()->setText(QStringLiteral("20"));
            d.maxLength()->setText(QStringLiteral("40"));
        })};
    case Kind::MultiLineEdit:
        return {fillAndOK<MultiLineEditDialog>([](MultiLineEditDialog& d) {
            d.name()->setText(QStringLiteral("Notes"));
            d.style()->underline()->click();
            d.prompt()->setText(QStringLiteral("Notes:"));
            d.rows()->setText(QStringLiteral("3"));
            d.columns()->setText(QStringLiteral("30"));
        })};
    case Kind::ListBox:
        return {fillAndOK<ListBoxDialog>([](ListBoxDialog& d) {
                    d.name()->setText(QStringLiteral("Colour"));
                    d.prompt()->setText(QStringLiteral("Colour:"));
                    d.visibleRows()->setText(QStringLiteral("2"));
                    addItems(*d.itemList(), 2);
                }),
                listBoxItem(QStringLiteral("red")), listBoxItem(QStringLiteral("green"))};
    case Kind::CheckBox:
        return {fillAndOK<ButtonGroupDialog>([](ButtonGroupDialog& d) {
                    d.name()->setText(QStringLiteral("Extras"));
                    d.prompt()->setText(QStringLiteral("Extras:"));
                    d.vertical()->click();
                    addItems(*d.itemList(), 2);
                }),
                choiceItem(QStringLiteral("milk"), true), choiceItem(QStringLiteral("sugar"), false)};
    case Kind::RadioButton:
        return {fillAndOK<ButtonGroupDialog>([](ButtonGroupDialog& d) {
                    d.name()->setText(QStringLiteral("Size"));
                    d.prompt()->setText(QStringLiteral("Size:"));
                    addItems(*d.itemList(), 2);
                }),
                choiceItem(QStringLiteral("small"), false), choiceItem(QStringLiteral("large"), true)};
    case Kind::SubmitButton:
        return {fillAndOK<SubmitButtonDialog>([](SubmitButtonDialog& d) {
            d.caption()->setText(QStringLiteral("  Send"));
            d.action()->setText(QStringLiteral("/cgi-bin/order"));
        })};
    case Kind::ResetButton:
        return {fillAndOK<ResetButtonDialog>([](ResetButtonDialog& d) { d.caption()->setText(QStringLiteral("Clear")); })};
    case Kind::List:
        return {fillAndOK<ListDialog>([](ListDialog& d) { addItems(*d.itemList(), 1); }),
                listItem(QStringLiteral("alpha"), QStringLiteral("0"), QStringLiteral("alpha.htm"))};
    default:
        return {}; // New paragraph and Horizontal ruling have no dialog
    }
}

QPoint belowLast(const PageWindow& page)
{
    const PageRecord& record = page.document().page();
    if (record.count() == 0)
        return {20, 10};
    const QRect last = page.view().boxInView(record.lastIndex());
    return {20, last.top() + last.height() + 10};
}

QPoint centreOf(const PageWindow& page, int index)
{
    const QRect box = page.view().boxInView(index);
    // Central only from top to bottom. The point lies 10 pixels in from the left edge, so a box at
    // (5, 40) of height 20 gives (15, 50).
    return {box.left() + 10, box.top() + box.height() / 2};
}

std::vector<Lines> allLines(const PageWindow& page)
{
    std::vector<Lines> result;
    for (int i = 0; i < page.document().page().count(); ++i)
        result.push_back(page.document().page().object(i).Lines);
    return result;
}

} // namespace

class EveryKindScenarioTest : public QObject {
    Q_OBJECT

private slots:
    void buildSaveReopenCompile()
    {
        EditorFixture fixture;
        ScriptedInteraction& answers = fixture.interaction;
        auto form = fixture.start();
        form->files().newPage();
        PageWindow* page = form->ActivePageWindow();
        QWidget* viewport = page->view().viewport();

        // Labels come before the jump that names one.
        const Kind kinds[] = {Kind::Text,          Kind::Picture,      Kind::Anchor,      Kind::Label,       Kind::Jump,
                             Kind::BulletList,    Kind::EnumeratedList, Kind::NewParagraph, Kind::HorizontalRuling,
                             Kind::SingleLineEdit, Kind::MultiLineEdit, Kind::ListBox,     Kind::CheckBox,    Kind::RadioButton,
                             Kind::SubmitButton,  Kind::ResetButton,  Kind::List};
        for (const Kind kind : kinds) {
            answers.dialogAnswers = answersFor(kind);
            form->editing().setPaletteTool(kindNumber(kind));
            QTest::mouseClick(viewport, Qt::LeftButton, {}, belowLast(*page));
            QVERIFY2(answers.allAnswered(), qPrintable(answers.unexpected.join(QStringLiteral("; "))));
            QVERIFY2(answers.errors.isEmpty(), qPrintable(answers.errors.join(QStringLiteral("; "))));
            QCOMPARE(form->editing().paletteTool(), 0);
        }
        QCOMPARE(page->document().page().count(), 17);

        // The ruling dragged onto the text goes first; the paragraph mark
        // is deleted and brought back in its place.
        const QPoint ruling = centreOf(*page, 8);
        QTest::mousePress(viewport, Qt::LeftButton, {}, ruling);
        QTest::mouseMove(viewport, ruling + QPoint(0, -6));
        QTest::mouseMove(viewport, centreOf(*page, 0));
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, centreOf(*page, 0));
        QCOMPARE(page->document().page().object(0).line(1), std::string("HRuling0"));
        QTest::mouseClick(viewport, Qt::LeftButton, {}, centreOf(*page, 8));
        QCOMPARE(page->document().page().object(8).line(1), std::string("Paragrpah0"));
        QTest::keyClick(&page->view(), Qt::Key_Delete, Qt::ControlModifier);
        QTest::keyClick(&page->view(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(page->document().page().object(8).line(1), std::string("Paragrpah0"));

        answers.inputAnswers = {QStringLiteral("Every kind")};
        form->pageOptions().editPageTitle();

        const QString file = fixture.path(QStringLiteral("every-kind.wbl"));
        answers.saveAnswers = {file};
        form->files().saveActivePage();
        QVERIFY(!page->document().page().modified());
        const std::vector<Lines> saved = allLines(*page);
        form->files().closeActivePage();
        EditorFixture::freeClosedWindows();
        QVERIFY(form->pageWindows().isEmpty());

        page = form->files().openPageFile(file, true);
        QVERIFY(page);
        QCOMPARE(allLines(*page), saved);
        QCOMPARE(page->document().page().title(), std::string("Every kind"));
        form->compiling().compileActivePage();
        QVERIFY(answers.allAnswered());
        QVERIFY(answers.errors.isEmpty());

        const std::string html = readWholeFile(fixture.path(QStringLiteral("every-kind.htm")).toStdString()).bytes;
        const std::string golden =
            readWholeFile(WEBLOOM_SOURCE_DIR "/tests/gui/app/golden/every-kind.html").bytes;
        QCOMPARE(html, golden);
    }
};

QTEST_MAIN(EveryKindScenarioTest)
#include "everykind_scenario_test.moc"
