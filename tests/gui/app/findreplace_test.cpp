// Edit > Find, Find Next, Find Previous and Replace: the hit's object
// selected and scrolled to, "3 of 12" in the status bar, round the page's
// end; a replace one hit at a time or every hit of the open pages, each
// page one step "Replace"; a bad regular expression and a line grown too
// long refused with a message and nothing changed.
#include "editorfixture.h"
#include "gui/app/commands/actionregistry.h"
#include "gui/app/commands/filecommands.h"
#include "gui/app/windows/pagewindows.h"
#include "gui/app/commands/findcommands.h"
#include "gui/app/windows/pageview.h"
#include "gui/editing/finddialog.h"
#include "gui/editing/sitehitsdialog.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QStatusBar>

using namespace webloom;

namespace {

// The dialog's answer: its fields filled, then the button pressed (result).
std::function<int(QDialog&)> answer(const QString& find, const QString& replacement = {}, bool regex = false,
                                    FindScope scope = FindScope::ActivePage, int result = QDialog::Accepted)
{
    // The arguments are captured by value because this runs only later, when a command opens its
    // dialog. The cast is to a reference, so a dialog of another class ends in std::bad_cast, not
    // in a null pointer.
    return [=](QDialog& shown) {
        auto& dialog = dynamic_cast<FindDialog&>(shown);
        dialog.findField()->setText(find);
        dialog.regularExpression()->setChecked(regex);
        // The pointer is null when the dialog was opened for Find. The replacement and the scope
        // are then left out, so a test may pass them or not.
        if (dialog.replaceField()) {
            dialog.replaceField()->setText(replacement);
            // The enum's number is used as the combo box index, so FindScope and the entries of
            // the box must keep the same order.
            dialog.scope()->setCurrentIndex(static_cast<int>(scope));
        }
        return result;
    };
}

std::vector<std::string> textsOf(const PageRecord& page)
{
    std::vector<std::string> texts;
    for (int i = 0; i < page.count(); ++i)
        texts.push_back(page.object(i).line(2));
    return texts;
}

} // namespace

// Each test makes its own EditorFixture, writes its pages and starts the editor, so no test
// depends on another. Dialog answers are queued before the action is triggered, as the dialog
// opens and is answered inside trigger().
class FindReplaceTest : public QObject {
    Q_OBJECT

private slots:
    void findGoesRoundThePageHitByHit();
    void findScrollsToTheHit();
    void aBadExpressionIsRefusedWithItsMessage();
    void replaceTakesTheHitFoundAndGoesOn();
    void replaceAllIsOneStepOnEachOpenPage();
    void aReplaceThatMakesALineTooLongChangesNothing();
    void replaceInSiteChangesOpenPagesThroughTheirHistoryAndWritesTheRest();
};

// Case is ignored, so the page has three hits: one in object 0 and two in object 2. The count runs
// over hits and not objects, which is why the selection can stay at 2 while the number goes from 2
// to 3.
void FindReplaceTest::findGoesRoundThePageHitByHit()
{
    EditorFixture fixture;
    const QString file = fixture.writePage(QStringLiteral("cats.wbl"), {"a cat", "no", "Cat and cat", "dog"});
    auto form = fixture.start();
    QVERIFY(form->files().openPageFile(file, true));
    PageWindow* page = form->pages().active();
    QVERIFY(page);
    fixture.interaction.dialogAnswers.push_back(answer(QStringLiteral("cat")));
    form->actions().action(QStringLiteral("edit.find")).trigger();
    QCOMPARE(fixture.interaction.dialogTitles.last(), QStringLiteral("Find"));
    // Joins the selected index and the status bar text, so that one comparison checks both: "2 3
    // of 3" is object 2 selected with the third hit shown.
    const auto at = [&] {
        return QStringLiteral("%1 %2").arg(page->document().page().SelectedIndex()).arg(form->statusBar()->currentMessage());
    };
    QCOMPARE(at(), QStringLiteral("0 1 of 3"));
    QAction& next = form->actions().action(QStringLiteral("edit.findNext"));
    QAction& previous = form->actions().action(QStringLiteral("edit.findPrevious"));
    // Find Next repeats the last search without asking again; no second answer is queued for it.
    next.trigger();
    QCOMPARE(at(), QStringLiteral("2 2 of 3"));
    next.trigger();
    QCOMPARE(at(), QStringLiteral("2 3 of 3"));
    // From the third hit the search goes on at the top of the page, back to object 0.
    next.trigger();
    QCOMPARE(at(), QStringLiteral("0 1 of 3"));
    // Backwards round the same end: before the first hit comes the third.
    previous.trigger();
    QCOMPARE(at(), QStringLiteral("2 3 of 3"));
    previous.trigger();
    QCOMPARE(at(), QStringLiteral("2 2 of 3"));
    // A text that is not there says so and selects nothing new.
    fixture.interaction.dialogAnswers.push_back(answer(QStringLiteral("bird")));
    form->actions().action(QStringLiteral("edit.find")).trigger();
    // The leading 2 is the selection left by the last Find Previous. A failed search changes the
    // message but keeps the object selected.
    QCOMPARE(at(), QStringLiteral("2 \"bird\" is not on the page"));
    QVERIFY(fixture.interaction.allAnswered());
}

void FindReplaceTest::findScrollsToTheHit()
{
    EditorFixture fixture;
    // The fillers take indexes 0 to 119, so "the end" is object 120, far enough down to be out of
    // sight when the page opens.
    std::vector<std::string> texts(120, "filler");
    texts.push_back("the end");
    const QString file = fixture.writePage(QStringLiteral("long.wbl"), texts);
    auto form = fixture.start();
    QVERIFY(form->files().openPageFile(file, true));
    PageWindow* page = form->pages().active();
    // The view has to start at the top, or the scroll position checked at the end would prove
    // nothing about the search.
    QCOMPARE(page->view().verticalScrollBar()->value(), 0);
    // Capitals on purpose: "END" has to match "the end".
    fixture.interaction.dialogAnswers.push_back(answer(QStringLiteral("END")));
    form->actions().action(QStringLiteral("edit.find")).trigger();
    QCOMPARE(page->document().page().SelectedIndex(), 120);
    QVERIFY(page->view().verticalScrollBar()->value() > 0);
}

void FindReplaceTest::aBadExpressionIsRefusedWithItsMessage()
{
    EditorFixture fixture;
    const QString file = fixture.writePage(QStringLiteral("cats.wbl"), {"a cat"});
    auto form = fixture.start();
    QVERIFY(form->files().openPageFile(file, true));
    // The expression is four characters long, so the error is reported at character 5, just past
    // its end, where the parenthesis should have been closed.
    fixture.interaction.dialogAnswers.push_back(
        answer(QStringLiteral("ca(t"), QStringLiteral("dog"), true, FindScope::ActivePage, FindDialog::ReplaceAll));
    form->actions().action(QStringLiteral("edit.replace")).trigger();
    QCOMPARE(fixture.interaction.errors,
             QStringList{"The regular expression is not valid: missing closing parenthesis at character 5."});
    PageWindow* page = form->pages().active();
    QCOMPARE(textsOf(page->document().page()), std::vector<std::string>{"a cat"});
    // The text alone would not show a step that changed nothing, so the history is checked as
    // well.
    QVERIFY(!page->document().history().canUndo());
}

void FindReplaceTest::replaceTakesTheHitFoundAndGoesOn()
{
    EditorFixture fixture;
    const QString file = fixture.writePage(QStringLiteral("cats.wbl"), {"a cat", "no", "cat and cat"});
    auto form = fixture.start();
    QVERIFY(form->files().openPageFile(file, true));
    PageWindow* page = form->pages().active();
    fixture.interaction.dialogAnswers.push_back(answer(QStringLiteral("cat")));
    form->actions().action(QStringLiteral("edit.find")).trigger();
    form->actions().action(QStringLiteral("edit.findNext")).trigger(); // the first "cat" of "cat and cat"
    // The default result, Accepted, replaces a single hit; ReplaceAll has to be passed by name.
    fixture.interaction.dialogAnswers.push_back(answer(QStringLiteral("cat"), QStringLiteral("dog")));
    form->actions().action(QStringLiteral("edit.replace")).trigger();
    // The hit found last is replaced, not the first on the page: "a cat" stays as it is.
    QCOMPARE(textsOf(page->document().page()), (std::vector<std::string>{"a cat", "no", "dog and cat"}));
    // Of three hits two are left, in "a cat" and in "dog and cat". The search has already gone on
    // to the second of them, hence "2 of 2".
    QCOMPARE(form->statusBar()->currentMessage(), QStringLiteral("2 of 2"));
    QCOMPARE(page->document().history().undoName(), std::string("Replace"));
    QVERIFY(page->document().modified());
    // No Find Next in between: this replace takes the hit that the one before went on to.
    fixture.interaction.dialogAnswers.push_back(answer(QStringLiteral("cat"), QStringLiteral("dog")));
    form->actions().action(QStringLiteral("edit.replace")).trigger();
    QCOMPARE(textsOf(page->document().page()), (std::vector<std::string>{"a cat", "no", "dog and dog"}));
    // Two replaces made two steps, so two undos are needed. They bring the page back to the state
    // it was opened in, and it no longer counts as modified.
    page->document().history().undo();
    page->document().history().undo();
    QCOMPARE(textsOf(page->document().page()), (std::vector<std::string>{"a cat", "no", "cat and cat"}));
    QVERIFY(!page->document().modified());
}

void FindReplaceTest::replaceAllIsOneStepOnEachOpenPage()
{
    EditorFixture fixture;
    // One hit in the first object and two in the second; with the one on the second page that
    // makes the 4 of the message. The third page has none and is not counted among the "2 pages".
    const QString first = fixture.writePage(QStringLiteral("first.wbl"), {"a cat", "cat and cat"});
    const QString second = fixture.writePage(QStringLiteral("second.wbl"), {"no", "my <b>cat</b>"});
    const QString third = fixture.writePage(QStringLiteral("third.wbl"), {"no"});
    auto form = fixture.start();
    for (const QString& file : {first, second, third})
        QVERIFY(form->files().openPageFile(file, true));
    fixture.interaction.dialogAnswers.push_back(
        answer(QStringLiteral("cat"), QStringLiteral("dog"), false, FindScope::OpenPages, FindDialog::ReplaceAll));
    form->actions().action(QStringLiteral("edit.replace")).trigger();
    QCOMPARE(form->statusBar()->currentMessage(), QStringLiteral("Replaced 4 in 2 pages"));
    PageDocument& one = form->pages().windowOfFile(first)->document();
    PageDocument& two = form->pages().windowOfFile(second)->document();
    PageDocument& three = form->pages().windowOfFile(third)->document();
    QCOMPARE(textsOf(one.page()), (std::vector<std::string>{"a dog", "dog and dog"}));
    // Only the word changes; the tags round it are kept.
    QCOMPARE(textsOf(two.page()), (std::vector<std::string>{"no", "my <b>dog</b>"}));
    // Three hits in two objects, but one step on this page.
    QCOMPARE(one.history().undoCount(), std::size_t(1));
    QCOMPARE(two.history().undoName(), std::string("Replace"));
    // A page without a hit must get no empty step and must not be marked as modified.
    QVERIFY(!three.history().canUndo());
    QVERIFY(!three.modified());
    // Each page has its own history, so one undo here takes back all three replacements of the
    // first page together.
    one.history().undo();
    QCOMPARE(textsOf(one.page()), (std::vector<std::string>{"a cat", "cat and cat"}));
    one.history().redo();
    QCOMPARE(textsOf(one.page()), (std::vector<std::string>{"a dog", "dog and dog"}));
}

void FindReplaceTest::aReplaceThatMakesALineTooLongChangesNothing()
{
    EditorFixture fixture;
    const QString first = fixture.writePage(QStringLiteral("first.wbl"), {"a cat"});
    // 252 + 3 = 255 characters, just what a line may hold. With "tiger" it would be 252 + 5 = 257.
    const QString second = fixture.writePage(QStringLiteral("second.wbl"), {std::string(252, 'x') + "cat"});
    auto form = fixture.start();
    QVERIFY(form->files().openPageFile(first, true));
    QVERIFY(form->files().openPageFile(second, true));
    fixture.interaction.dialogAnswers.push_back(
        answer(QStringLiteral("cat"), QStringLiteral("tiger"), false, FindScope::OpenPages, FindDialog::ReplaceAll));
    form->actions().action(QStringLiteral("edit.replace")).trigger();
    QCOMPARE(fixture.interaction.errors.size(), 1);
    QVERIFY2(fixture.interaction.errors[0].contains(QStringLiteral("longer than the 255 characters a page file keeps")),
             qPrintable(fixture.interaction.errors[0]));
    // "a tiger" would fit, and this page was opened first. It stays unchanged all the same: one
    // line too long on any page stops the replace on all of them.
    QCOMPARE(textsOf(form->pages().windowOfFile(first)->document().page()), std::vector<std::string>{"a cat"});
    QVERIFY(!form->pages().windowOfFile(first)->document().history().canUndo());
    QVERIFY(!form->pages().windowOfFile(second)->document().history().canUndo());
}

void FindReplaceTest::replaceInSiteChangesOpenPagesThroughTheirHistoryAndWritesTheRest()
{
    EditorFixture fixture;
    const QString first = fixture.writePage(QStringLiteral("first.wbl"), {"a cat"});
    const QString second = fixture.writePage(QStringLiteral("second.wbl"), {"cat one", "cat two"});
    QDir().mkpath(fixture.path(QStringLiteral("sub")));
    const QString third = fixture.writePage(QStringLiteral("sub/third.wbl"), {"my cat"});
    // Kept to show later that the file of the open page was not written.
    const std::string firstBytes = readWholeFile(first.toStdString()).bytes;
    auto form = fixture.start();
    QVERIFY(form->files().openPageFile(first, true));
    // Two dialogs follow each other, first the replace dialog and then the list of hits, so their
    // answers are queued in that order.
    fixture.interaction.dialogAnswers.push_back(
        answer(QStringLiteral("cat"), QStringLiteral("dog"), false, FindScope::Site, FindDialog::ReplaceAll));
    // Filled through the reference while the action runs, and compared only afterwards; a failed
    // check inside the answer could not end the test function.
    QStringList listed;
    fixture.interaction.dialogAnswers.push_back([&](QDialog& shown) {
        auto& dialog = dynamic_cast<SiteHitsDialog&>(shown);
        for (int i = 0; i < dialog.list()->count(); ++i)
            listed << dialog.list()->item(i)->text();
        dialog.list()->item(2)->setCheckState(Qt::Unchecked); // the second page's "cat two"
        return int(QDialog::Accepted);
    });
    form->actions().action(QStringLiteral("edit.replace")).trigger();
    QVERIFY(fixture.interaction.allAnswered());
    // The open page is listed without a line number, the others with the line in their file. A
    // Text object takes four lines, so the text of Text1 is at 10 + 4 = 14. The page in the
    // subfolder shows that the search goes down into folders.
    QCOMPARE(listed, (QStringList{"first.wbl: Text0: \"a cat\"", "second.wbl:10: Text0: \"cat one\"",
                                  "second.wbl:14: Text1: \"cat two\"", "sub/third.wbl:10: Text0: \"my cat\""}));
    // Four hits were listed and one unticked, which leaves one on each of the three pages.
    QCOMPARE(form->statusBar()->currentMessage(), QStringLiteral("Replaced 3 in 3 pages"));
    PageDocument& open = form->pages().windowOfFile(first)->document();
    QCOMPARE(textsOf(open.page()), std::vector<std::string>{"a dog"});
    QCOMPARE(open.history().undoName(), std::string("Replace"));
    QCOMPARE(readWholeFile(first.toStdString()).bytes, firstBytes); // the open page is saved by its user
    // Pages that are not open are written straight to disk. Both texts are looked for, since the
    // ticked hit must be changed and the unticked one in the same file kept.
    const std::string secondText = readWholeFile(second.toStdString()).bytes;
    QVERIFY(secondText.find("dog one") != std::string::npos);
    QVERIFY(secondText.find("cat two") != std::string::npos);
    QVERIFY(readWholeFile(third.toStdString()).bytes.find("my dog") != std::string::npos);
}

// Supplies main() with a QApplication, which the widgets need. The .moc file has to be included
// below because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(FindReplaceTest)
#include "findreplace_test.moc"
