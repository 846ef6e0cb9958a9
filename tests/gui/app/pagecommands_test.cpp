// The page windows and the commands on them: files, compiling, page options,
// the view, presses and keys.
#include "editorfixture.h"
#include "gui/app/commands/compilecommands.h"
#include "gui/app/commands/filecommands.h"
#include "gui/app/documents/outputsettings.h"
#include "gui/app/commands/pageoptions.h"

#include "core/display/rounding.h"
#include "core/files/pagefilereader.h"
#include "gui/app/commands/actionregistry.h"
#include "gui/app/shell/mainmenu.h"
#include "gui/app/windows/pageview.h"
#include "gui/editing/lineedit.h"
#include "gui/editing/pagebackgrounddialog.h"

#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QMdiSubWindow>
#include <QScrollBar>

using namespace webloom;

namespace {

bool fileExists(const QString& path)
{
    return QFile::exists(path);
}

// Hands back the bytes as they stand on disk, line ends included, so a test can search them or
// append to them. The read's status is not looked at here.
std::string fileText(const QString& path)
{
    return readWholeFile(path.toStdString()).bytes;
}

} // namespace

// Each test slot makes its own EditorFixture and starts its own main window, so no pages, queued
// answers or files carry over from one test to the next. Answers to dialogs are queued on
// fixture.interaction before the command runs, because the command asks for them while it is
// running. What was asked is compared afterwards.
class PageCommandsTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs this with savePrompt by the _data suffix: it fills the table, then savePrompt
    // runs once for each row. Renaming one without the other breaks the pairing.
    void savePrompt_data();
    void savePrompt();
    void saveAsksOnlyForUntitledPages();
    void saveAllSkipsADeclinedPage();
    void failedWriteKeepsThePageModified();
    void readOnlyPageIsRefusedWithItsMessage();
    void openReportsAnInvalidFile();
    void openTakesSeveralFilesAtOnce();
    void openKeepsWhatPrecedesABadCountLine();
    void compileFileSavesAnUntitledPageFirst();
    void compileAllStopsAtADeclinedSave();
    void failedHtmlWriteIsReported();
    void pageTitleOkWithANewTitleMarksModified();
    void pageDescriptionIsKeptInThePageFileAndTakenAwayAsBefore();
    void pageBackgroundFillsFromBrowse();
    void pageBackgroundBrowseKeepsTheLineLimit();
    void nonVisualTwiceRestoresParagraphSizes();
    void scrollingMovesTheColumn();
    void tallTextIsShownToItsLastLine();
    void shrunkObjectShrinksTheScrollRange();
    void pressesSelectByRow();
    void controlKeysReachTheCommands();
    void resizeStretchesFittingObjects();
};

// Each row is one way to answer the save question on closing. The last two columns are the
// expected outcome: whether the window goes, and whether the change reaches the file.
void PageCommandsTest::savePrompt_data()
{
    // The names and types here must match the QFETCH lines in savePrompt, since columns are looked
    // up by name at run time. The answer travels as an int and is turned back into an Answer
    // there.
    QTest::addColumn<bool>("untitled");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("saveDialogAnswered");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("written");
    QTest::newRow("Yes, titled") << false << int(Answer::Yes) << false << true << true;
    QTest::newRow("No") << false << int(Answer::No) << false << true << false;
    QTest::newRow("Cancel") << false << int(Answer::Cancel) << false << false << false;
    QTest::newRow("Yes, untitled, named") << true << int(Answer::Yes) << true << true << true;
    // Cancelling the file dialog after Yes lets the page close with nothing written. A write that
    // fails keeps the window instead, see failedWriteKeepsThePageModified.
    QTest::newRow("Yes, untitled, dialog cancelled") << true << int(Answer::Yes) << false << true << false;
}

// Closes one changed page, titled or untitled as the row says, and compares the question asked,
// the windows left and the file on disk with the row's expectations.
void PageCommandsTest::savePrompt()
{
    QFETCH(bool, untitled);
    QFETCH(int, answer);
    QFETCH(bool, saveDialogAnswered);
    QFETCH(bool, closes);
    QFETCH(bool, written);
    EditorFixture fixture;
    const QString titledFile = fixture.writePage(QStringLiteral("titled.wbl"), {"one"});
    const QString namedFile = fixture.path(QStringLiteral("named.wbl"));
    auto form = fixture.start();
    if (untitled)
        form->files().newPage();
    else
        form->files().openPageFile(titledFile, true);
    PageWindow* page = form->ActivePageWindow();
    // The new title also serves as the mark looked for in the file at the end, which tells a fresh
    // write from the file that was there before.
    page->document().history().setTitle("changed");
    page->document().history().markModified();

    fixture.interaction.confirmAnswers = {Answer(answer)};
    // A titled page already has its file and asks for no name, so a save answer is queued for the
    // untitled rows alone. An empty optional stands for a cancelled dialog.
    if (untitled)
        fixture.interaction.saveAnswers = {saveDialogAnswered ? std::optional<QString>(namedFile) : std::nullopt};
    form->files().closeActivePage();
    EditorFixture::freeClosedWindows();

    QVERIFY(fixture.interaction.allAnswered());
    // The question names the page by its full path, or by page1 for the first untitled page of a
    // new main window.
    QCOMPARE(fixture.interaction.confirmations,
             QStringList{"File " + QString(untitled ? "page1" : titledFile) + " has been changed. Save?"});
    QCOMPARE(form->pageWindows().isEmpty(), closes);
    const QString target = untitled ? namedFile : titledFile;
    // The titled file exists in every row, so existence alone proves nothing. In the No row
    // titled.wbl is there but holds its old title, which makes the left side false, as expected.
    // The && also keeps readPageFile away from a named.wbl that was not written.
    QCOMPARE(fileExists(target) && readPageFile(target.toStdString()).page.title() == "changed", written);
}

void PageCommandsTest::saveAsksOnlyForUntitledPages()
{
    EditorFixture fixture;
    const QString file = fixture.writePage(QStringLiteral("a.wbl"), {"one"});
    auto form = fixture.start();
    form->files().openPageFile(file, true);
    // Replaces the file behind the open page. The new content is not a page, so the Ok status read
    // back after the save shows that the page was written over it.
    QVERIFY(writeFileAtomically(file.toStdString(), "replaced\r\n"));
    // Unchanged and titled: written again, without a dialog; the file that
    // another program replaced is overwritten only when the user agrees.
    fixture.interaction.confirmAnswers = {Answer::Yes};
    form->files().saveActivePage();
    QVERIFY(fixture.interaction.saveRequests.empty());
    QCOMPARE(fixture.interaction.confirmations,
             QStringList{"The file " + file + " has been changed on disk. Overwrite it?"});
    QCOMPARE(readPageFile(file.toStdString()).status, PageFileStatus::Ok);

    const QString other = fixture.path(QStringLiteral("b.wbl"));
    fixture.interaction.saveAnswers = {other};
    // Save As asks for a name even though the page has one, and proposes the present path. The
    // page then goes by the new name, as its caption shows.
    form->files().saveActivePageAs();
    QCOMPARE(fixture.interaction.saveRequests.size(), std::size_t(1));
    const FileDialogRequest& request = fixture.interaction.saveRequests.front();
    QCOMPARE(request.title, QStringLiteral("Save File As"));
    QCOMPARE(request.filter, QStringLiteral("Webloom Files(*.wbl)|*.wbl|All files(*.*)|*.*"));
    QCOMPARE(request.defaultExtension, QStringLiteral("wbl"));
    QCOMPARE(request.proposedName, file);
    QCOMPARE(form->ActivePageWindow()->caption(), other);
    QVERIFY(fileExists(other));
}

// Declining the name of one page passes over that page and goes on with the rest, unlike compiling
// all pages, which stops there.
void PageCommandsTest::saveAllSkipsADeclinedPage()
{
    EditorFixture fixture;
    const QString titled = fixture.writePage(QStringLiteral("titled.wbl"), {"one"});
    auto form = fixture.start();
    form->files().openPageFile(titled, true);
    // The two new pages become page1 and page2, each opened in front of the last, so the order
    // from front to back is page2, page1, titled.wbl.
    form->files().newPage();
    form->files().newPage();
    QVERIFY(writeFileAtomically(titled.toStdString(), "replaced\r\n"));
    const QString second = fixture.path(QStringLiteral("second.wbl"));
    // The front-most untitled page comes first and is declined.
    fixture.interaction.saveAnswers = {std::nullopt, second};
    fixture.interaction.confirmAnswers = {Answer::Yes}; // overwriting the replaced file
    form->files().saveAllPages();
    QVERIFY(fixture.interaction.allAnswered());
    QCOMPARE(fixture.interaction.saveRequests.front().proposedName, QStringLiteral("page2"));
    // Saving leaves the window order alone: page1 shows its new name in its old place, between the
    // declined page2 and the titled page.
    QCOMPARE(EditorFixture::captions(*form), (QStringList{"page2", second, titled}));
    QVERIFY(fileExists(second));
    QCOMPARE(readPageFile(titled.toStdString()).status, PageFileStatus::Ok);
    QVERIFY(form->pageWindows().first()->document().page().untitled());
}

// A page takes its new name and loses its modified mark only when the write succeeds. Otherwise a
// failed save would look like a finished one and the work could be closed away.
void PageCommandsTest::failedWriteKeepsThePageModified()
{
    EditorFixture fixture;
    auto form = fixture.start();
    form->files().newPage();
    PageWindow* page = form->ActivePageWindow();
    page->document().history().markModified();
    // The folders in this path do not exist and saving does not make them, so the write fails
    // after the dialog has been answered with a name.
    const QString unwritable = fixture.path(QStringLiteral("no/such/folder/a.wbl"));
    fixture.interaction.saveAnswers = {unwritable};
    form->files().saveActivePage();
    QCOMPARE(fixture.interaction.errors.size(), 1);
    // Just the start of the message is compared, because the reason that follows the colon depends
    // on what went wrong.
    QVERIFY(fixture.interaction.errors.front().startsWith("The file " + unwritable + " could not be written: "));
    QVERIFY(page->document().page().modified());
    QVERIFY(page->document().page().untitled());
    QCOMPARE(page->caption(), QStringLiteral("page1"));

    // Closing after a failed write in the save prompt keeps the window.
    fixture.interaction.confirmAnswers = {Answer::Yes};
    fixture.interaction.saveAnswers = {unwritable};
    form->files().closeActivePage();
    EditorFixture::freeClosedWindows();
    // The same unwritable path is given after answering Yes to the save question, so the close is
    // called off and the one window remains with its changes.
    QCOMPARE(form->pageWindows().size(), 1);
    QVERIFY(fixture.interaction.allAnswered());
}

// A read-only file gets a message of its own instead of the general one for failed writes. The
// file keeps its bytes and the page keeps its changes.
void PageCommandsTest::readOnlyPageIsRefusedWithItsMessage()
{
    EditorFixture fixture;
    const QString file = fixture.writePage(QStringLiteral("kept.wbl"), {"one"});
    const QByteArray before = readWholeFile(file.toStdString()).bytes.c_str();
    // Sets read permission for owner, group and others and nothing else, which takes the write
    // permission away. The file can still be opened as a page, as the next steps need.
    QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    auto form = fixture.start();
    QVERIFY(form->files().openPageFile(file, true));
    PageWindow* page = form->ActivePageWindow();
    page->document().history().setTitle("Changed");
    form->files().saveActivePage();
    QCOMPARE(fixture.interaction.errors, QStringList{"The file " + file + " is read-only"});
    QVERIFY(page->document().page().modified());
    QCOMPARE(QByteArray(readWholeFile(file.toStdString()).bytes.c_str()), before);
}

void PageCommandsTest::openReportsAnInvalidFile()
{
    EditorFixture fixture;
    const QString invalid = fixture.path(QStringLiteral("bad.wbl"));
    // A file with this single line is refused as invalid on opening. The error names the file, and
    // no empty window is left behind.
    QVERIFY(writeFileAtomically(invalid.toStdString(), "webloom-page-document-header-mark01\r\n"));
    auto form = fixture.start();
    fixture.interaction.openAnswers = {invalid};
    form->files().openPage();
    QCOMPARE(fixture.interaction.openRequests.front().title, QStringLiteral("Open File"));
    QCOMPARE(fixture.interaction.errors, QStringList{"The file " + invalid + " is invalid!"});
    QVERIFY(form->pageWindows().isEmpty());

    // A cancelled open dialog opens nothing.
    fixture.interaction.openAnswers = {std::nullopt};
    form->files().openPage();
    QVERIFY(form->pageWindows().isEmpty());
}

// Each chosen file opens as if chosen alone: an invalid one is reported and
// the others open, the last in front.
void PageCommandsTest::openTakesSeveralFilesAtOnce()
{
    EditorFixture fixture;
    const QString first = fixture.writePage(QStringLiteral("first.wbl"), {"one"});
    const QString invalid = fixture.path(QStringLiteral("bad.wbl"));
    QVERIFY(writeFileAtomically(invalid.toStdString(), "webloom-page-document-header-mark01\r\n"));
    const QString last = fixture.writePage(QStringLiteral("last.wbl"), {"two"});
    auto form = fixture.start();
    // One dialog answered with three files, the invalid one in the middle, so that the test shows
    // the files after it are still opened.
    fixture.interaction.openManyAnswers = {{first, invalid, last}};
    form->files().openPage();
    QCOMPARE(fixture.interaction.openRequests.size(), std::size_t(1));
    QCOMPARE(fixture.interaction.openRequests.front().title, QStringLiteral("Open File"));
    QCOMPARE(fixture.interaction.errors, QStringList{"The file " + invalid + " is invalid!"});
    // The captions come in window order, front to back. Sorting them makes the comparison
    // independent of that order; which page is in front is checked separately below.
    QStringList opened = EditorFixture::captions(*form);
    opened.sort();
    QCOMPARE(opened, (QStringList{first, last}));
    QCOMPARE(form->ActivePageWindow()->caption(), last);

    // An answer that holds no files opens nothing, and the two windows from before stay.
    fixture.interaction.openManyAnswers = {{}};
    form->files().openPage();
    QCOMPARE(form->pageWindows().size(), 2);
    QVERIFY(fixture.interaction.allAnswered());
}

void PageCommandsTest::openKeepsWhatPrecedesABadCountLine()
{
    EditorFixture fixture;
    const QString file = fixture.writePage(QStringLiteral("a.wbl"), {"one", "two"});
    // The added line end makes an empty line after the last object, at the place where the count
    // of a further block would stand. Reading it as a number fails, which is the report expected
    // below.
    std::string bytes = fileText(file) + "\r\n";
    QVERIFY(writeFileAtomically(file.toStdString(), bytes));
    auto form = fixture.start();
    fixture.interaction.openAnswers = {file};
    form->files().openPage();
    // The message arrives in reports, not in errors: the bad line is told to the user, but the
    // file is not refused and its two objects are kept.
    QCOMPARE(fixture.interaction.reports, QStringList{QStringLiteral("'' is not a valid integer value")});
    QCOMPARE(form->pageWindows().size(), 1);
    QCOMPARE(form->ActivePageWindow()->document().page().count(), 2);
    // The last object has a height, so the page was measured in full in spite of the report.
    QVERIFY(form->ActivePageWindow()->layout().box(1).height > 0);
}

// Compiling needs a page file, since the HTML file takes its folder and name: site.wbl gives
// site.htm. An untitled page therefore asks for a name first, and declining it means no HTML is
// written.
void PageCommandsTest::compileFileSavesAnUntitledPageFirst()
{
    EditorFixture fixture;
    auto form = fixture.start();
    form->files().newPage();
    // Two places for one picture: the path on this machine and the location on the server. Which
    // of them goes into the HTML depends on the version chosen for the output, and both are
    // checked here.
    form->ActivePageWindow()->document().history().setBackground("/pictures/bg.gif", "bg.gif");
    fixture.interaction.saveAnswers = {std::nullopt};
    form->compiling().compileActivePage();
    QVERIFY(!fileExists(fixture.path(QStringLiteral("page1.htm"))));

    const QString file = fixture.path(QStringLiteral("site.wbl"));
    fixture.interaction.saveAnswers = {file};
    form->compiling().compileActivePage();
    QVERIFY(fileExists(file));
    QVERIFY(fileText(fixture.path(QStringLiteral("site.htm"))).find("<BODY BACKGROUND=\"bg.gif\">") !=
            std::string::npos);

    // A titled page is compiled from the screen, not saved first.
    form->output().switchVersion();
    // Marked as modified so that the flag can tell: had compiling saved the titled page first, the
    // mark would be gone afterwards.
    form->ActivePageWindow()->document().history().markModified();
    form->compiling().compileActivePage();
    QVERIFY(form->ActivePageWindow()->document().page().modified());
    QVERIFY(fileText(fixture.path(QStringLiteral("site.htm")))
                .find("<BODY BACKGROUND=\"file:///pictures/bg.gif\">") != std::string::npos);
    QVERIFY(fixture.interaction.allAnswered());
}

// Declining one save ends the whole run. Page3 is saved as first.wbl and compiled to first.htm,
// page2 is declined, and page1 is not asked about any more: two requests, one HTML file.
void PageCommandsTest::compileAllStopsAtADeclinedSave()
{
    EditorFixture fixture;
    auto form = fixture.start();
    for (int i = 0; i < 3; ++i)
        form->files().newPage();
    // Front to back: page3, page2, page1.
    fixture.interaction.saveAnswers = {fixture.path(QStringLiteral("first.wbl")), std::nullopt};
    form->compiling().compileAllPages();
    QVERIFY(fixture.interaction.allAnswered());
    QCOMPARE(fixture.interaction.saveRequests.size(), std::size_t(2));
    QVERIFY(fileExists(fixture.path(QStringLiteral("first.htm"))));
    // Counts the HTML files in the fixture's folder, so a page compiled under some other name
    // would be noticed too.
    QCOMPARE(QDir(fixture.path(QString())).entryList({QStringLiteral("*.htm")}).size(), 1);
}

void PageCommandsTest::failedHtmlWriteIsReported()
{
    EditorFixture fixture;
    const QString file = fixture.writePage(QStringLiteral("a.wbl"), {"one"});
    const QString htmlAsFolder = fixture.path(QStringLiteral("a.htm"));
    // A folder that bears the name of the HTML file makes that write fail, while the page file
    // beside it stays writable.
    QVERIFY(QDir().mkpath(htmlAsFolder));
    auto form = fixture.start();
    form->files().openPageFile(file, true);
    form->compiling().compileActivePage();
    QCOMPARE(fixture.interaction.errors.size(), 1);
    QVERIFY(fixture.interaction.errors.front().startsWith("The file " + htmlAsFolder + " could not be written: "));
    // The failure concerns the HTML file alone, so the page is not marked as changed.
    QVERIFY(!form->ActivePageWindow()->document().page().modified());
}

void PageCommandsTest::pageTitleOkWithANewTitleMarksModified()
{
    EditorFixture fixture;
    const QString file = fixture.writePage(QStringLiteral("a.wbl"), {"one"});
    auto form = fixture.start();
    form->files().openPageFile(file, true);
    PageWindow* page = form->ActivePageWindow();

    // An empty optional is Cancel in the input box. It differs from an empty text, which is OK
    // with nothing typed and clears the title, as the last step of this test shows.
    fixture.interaction.inputAnswers = {std::nullopt};
    form->pageOptions().editPageTitle();
    QVERIFY(!page->document().page().modified());

    fixture.interaction.inputAnswers = {QStringLiteral("Title of a.wbl")};
    form->pageOptions().editPageTitle();
    QCOMPARE(fixture.interaction.inputCaptions.last(), QStringLiteral("Page Title"));
    QCOMPARE(fixture.interaction.inputPrompts.last(), QStringLiteral("Page Title:"));
    QCOMPARE(fixture.interaction.inputMaxLengths.back(), 255);
    // inputTexts holds what the box showed when it opened, so the page already had this title and
    // the answer above repeats it.
    QCOMPARE(fixture.interaction.inputTexts.last(), QStringLiteral("Title of a.wbl"));
    QVERIFY(!page->document().page().modified()); // OK on the same title changes nothing

    fixture.interaction.inputAnswers = {QStringLiteral("Another title")};
    form->pageOptions().editPageTitle();
    QVERIFY(page->document().page().modified());

    // OK on an empty text is taken as the new title, not as a cancel.
    fixture.interaction.inputAnswers = {QString()};
    form->pageOptions().editPageTitle();
    QCOMPARE(page->document().page().title(), std::string());
}

// Setting a description and then clearing it must bring the file back to its first bytes, so that
// a page without a description is written with no trace of the feature.
void PageCommandsTest::pageDescriptionIsKeptInThePageFileAndTakenAwayAsBefore()
{
    EditorFixture fixture;
    const QString file = fixture.writePage(QStringLiteral("a.wbl"), {"one"});
    // The bytes before any change are the measure for both saves below.
    const std::string saved = readWholeFile(file.toStdString()).bytes;
    auto form = fixture.start();
    form->files().openPageFile(file, true);
    PageWindow* page = form->ActivePageWindow();

    fixture.interaction.inputAnswers = {std::nullopt};
    form->pageOptions().editPageDescription();
    QVERIFY(!page->document().page().modified());
    QCOMPARE(fixture.interaction.inputCaptions.last(), QStringLiteral("Page Description"));
    QCOMPARE(fixture.interaction.inputPrompts.last(), QStringLiteral("Page Description:"));
    QCOMPARE(fixture.interaction.inputTexts.last(), QString());

    fixture.interaction.inputAnswers = {QStringLiteral("Fish & chips")};
    form->pageOptions().editPageDescription();
    QVERIFY(page->document().page().modified());
    form->files().saveActivePage();
    // The description adds one block at the end of the file: the number 2, then two lines, the
    // block's name and the text. The ampersand is stored as typed, not in an HTML form.
    QCOMPARE(readWholeFile(file.toStdString()).bytes,
             saved + "2\r\nPAGE-PROPERTIES\r\nDescription:Fish & chips\r\n");

    fixture.interaction.inputAnswers = {QString()};
    form->pageOptions().editPageDescription();
    QCOMPARE(fixture.interaction.inputTexts.last(), QStringLiteral("Fish & chips"));
    form->files().saveActivePage();
    // Clearing the text takes away the whole block, its count and name included, not just the
    // description line.
    QCOMPARE(readWholeFile(file.toStdString()).bytes, saved);
}

void PageCommandsTest::pageBackgroundFillsFromBrowse()
{
    EditorFixture fixture;
    auto form = fixture.start();
    form->files().newPage();
    PageWindow* page = form->ActivePageWindow();
    page->document().history().setBackground("old.gif", "");
    page->document().history().markSaved(); // as if read so from a file

    // Dialog answers are functions: each is given the open dialog, may work its fields, and
    // returns the result code the dialog ends with. This one rejects at once, which must leave the
    // page as it was.
    fixture.interaction.dialogAnswers = {[](QDialog&) { return int(QDialog::Rejected); }};
    form->pageOptions().editPageBackground();
    QVERIFY(!page->document().page().modified());
    QCOMPARE(page->document().page().backgroundPicture(), "old.gif");

    fixture.interaction.openAnswers = {QStringLiteral("/Pictures/Sky Blue.GIF")};
    fixture.interaction.dialogAnswers = {[&](QDialog& dialog) {
        // The cast holds because the next dialog to open is the one from editPageBackground below.
        // Another dialog in between would be given to this function instead.
        auto& background = static_cast<PageBackgroundDialog&>(dialog);
        // On failure QCOMPARE leaves the enclosing function with a plain return, which does not
        // fit a lambda that returns an int. The inner lambda returns nothing, so the check
        // compiles there.
        [&] { QCOMPARE(background.picturePath()->text(), QStringLiteral("old.gif")); }();
        // Browsing runs while the dialog is open and takes the file queued in openAnswers, so that
        // answer has to be in place before the dialog starts.
        background.browse();
        return int(QDialog::Accepted);
    }};
    form->pageOptions().editPageBackground();
    QVERIFY(fixture.interaction.allAnswered());
    QCOMPARE(fixture.interaction.dialogTitles.last(), QStringLiteral("Page Background"));
    QCOMPARE(page->document().page().backgroundPicture(), "/Pictures/Sky Blue.GIF");
    // The server location is made from the file name alone, in lower case: Sky Blue.GIF becomes
    // sky blue.gif, with its space kept.
    QCOMPARE(page->document().page().backgroundServerLocation(), "sky blue.gif");
    QVERIFY(page->document().page().modified());
}

// A browsed path longer than a line is cut when it is taken, not only when
// the page file is next read, so the page keeps the path it will reopen with.
void PageCommandsTest::pageBackgroundBrowseKeepsTheLineLimit()
{
    EditorFixture fixture;
    auto form = fixture.start();
    form->files().newPage();
    PageWindow* page = form->ActivePageWindow();

    // The path is 309 characters long: a slash, 300 letters and the 8 characters of /Sky.GIF. Cut
    // to 255 it keeps the slash and 254 letters, and its file name is gone.
    const std::string longPath = "/" + std::string(300, 'd') + "/Sky.GIF";
    fixture.interaction.openAnswers = {QString::fromStdString(longPath)};
    fixture.interaction.dialogAnswers = {[&](QDialog& dialog) {
        static_cast<PageBackgroundDialog&>(dialog).browse();
        return int(QDialog::Accepted);
    }};
    form->pageOptions().editPageBackground();
    QCOMPARE(page->document().page().backgroundPicture(), longPath.substr(0, 255));
    // The file name survives here although the stored path has lost it, so the server location
    // must be taken from the full path before that is cut.
    QCOMPARE(page->document().page().backgroundServerLocation(), "sky.gif");
}

void PageCommandsTest::nonVisualTwiceRestoresParagraphSizes()
{
    EditorFixture fixture;
    const QString file = fixture.writePage(QStringLiteral("a.wbl"), {"one", "two", "three"}, true);
    auto form = fixture.start();
    form->files().openPageFile(file, true);
    // A reference into the window's own layout, so sizes() sees each change made by the command.
    // It must not be used once the pages are closed below.
    const PageLayout& layout = form->ActivePageWindow()->layout();
    auto sizes = [&] {
        QList<QSize> result;
        for (int i = 0; i < layout.count(); ++i)
            result << QSize(layout.box(i).width, layout.box(i).height);
        return result;
    };
    const QList<QSize> before = sizes();
    // The option starts switched on: the first trigger turns it off and the second turns it on
    // again, after which the boxes must match those measured at the start.
    form->actions().action("view.nonVisual").trigger();
    QVERIFY(!form->actions().action("view.nonVisual").isChecked());
    QVERIFY(!form->output().showNonVisual());
    form->actions().action("view.nonVisual").trigger();
    QVERIFY(form->actions().action("view.nonVisual").isChecked());
    QCOMPARE(sizes(), before);

    // Without a page window only the check mark changes.
    form->files().closeAllPages();
    EditorFixture::freeClosedWindows();
    form->output().toggleNonVisual();
    QVERIFY(!form->actions().action("view.nonVisual").isChecked());
}

// The layout works in column positions that do not change with scrolling, and the view takes the
// bar's value off them. Drawing, presses and the accessible boxes have to agree on that shift.
void PageCommandsTest::scrollingMovesTheColumn()
{
    EditorFixture fixture;
    std::vector<std::string> texts(40, "a line of text");
    const QString file = fixture.writePage(QStringLiteral("long.wbl"), texts);
    auto form = fixture.start();
    PageWindow* page = form->files().openPageFile(file, true);
    QVERIFY(page);
    const PageView& view = page->view();
    const PageLayout& layout = page->layout();
    QCOMPARE(view.boxInView(0).top(), 0);
    QCOMPARE(view.boxInView(0).left(), 5);
    QVERIFY(layout.box(0).height > 0);
    QCOMPARE(view.boxInView(1).top(), int(layout.box(0).height));

    // The range reaches one window height below the last object.
    QScrollBar* bar = page->view().verticalScrollBar();
    // The bar's value is the column position at the top of the view, so the viewport's own height
    // is taken off the total. The height before index count is that of all objects together.
    QCOMPARE(bar->maximum(), layout.heightBefore(page->document().page().count()) + page->outerHeight() -
                                 page->view().viewport()->height());
    // Copies, not references, so that the comparison after scrolling is with the boxes as they
    // were.
    std::vector<ObjectBox> laidOut;
    for (int i = 0; i < layout.count(); ++i)
        laidOut.push_back(layout.box(i));
    bar->setValue(40);
    QCOMPARE(view.boxInView(0).top(), -40);
    QCOMPARE(view.boxInView(1).top(), layout.box(0).height - 40);
    // The page stays as it was laid out: only the view over it moved.
    for (int i = 0; i < layout.count(); ++i)
        QVERIFY(layout.box(i) == laidOut[static_cast<std::size_t>(i)]);

    // Presses, beside an object and on it, and the accessible boxes are
    // where the scrolled view shows the objects.
    QWidget* viewport = page->view().viewport();
    // hitTest takes a column position: the view is scrolled by 40, so a press 1 pixel down lands
    // at 41.
    const int atTop = layout.hitTest(40 + 1);
    QVERIFY(atTop > 0);
    QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(viewport->width() - 2, 1));
    QCOMPARE(form->SelectedIndex(), atTop);
    // Objects begin 5 pixels from the left, so x = 10 lies on the object, while the press before
    // it was at the far right, beside it.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(10, view.boxInView(atTop + 1).top() + 1));
    QCOMPARE(form->SelectedIndex(), atTop + 1);
    QAccessibleInterface* item = QAccessible::queryAccessibleInterface(&page->view())->child(atTop);
    QCOMPARE(item->rect(), QRect(viewport->mapToGlobal(view.boxInView(atTop).topLeft()), view.boxInView(atTop).size()));
    // The object under column position 41 begins at 41 or above, so in the view its top is at most
    // 1. The accessible box reports that scrolled position in screen coordinates.
    QVERIFY(item->rect().top() < viewport->mapToGlobal(QPoint(0, 2)).y());
}

// A text of 3,000 rows, far taller than the 16-bit range: the scroll range
// reaches below its last row, that row is drawn where it belongs, and the
// next object stands below the text, where presses find it.
void PageCommandsTest::tallTextIsShownToItsLastLine()
{
    EditorFixture fixture;
    std::vector<std::string> tall{"!@#NFFF", "Text0"};
    for (int i = 1; i <= 3000; ++i)
        tall.push_back("Row " + std::to_string(i));
    const QString file = fixture.writeObjects(QStringLiteral("tall.wbl"), {tall, {"!@#NFFF", "Text1", "After"}});
    auto form = fixture.start();
    PageWindow* page = form->files().openPageFile(file, true);
    QVERIFY(page);
    const PageLayout& layout = page->layout();
    const ObjectBox text = layout.box(0);
    const ObjectBox after = layout.box(1);
    // Each row adds h + Rnd(0.3 h) to the height; row n is drawn Rnd(0.3 h) + n h down.
    QCOMPARE(text.height % 3000, 0);
    // Finds the line height h from the row height by trying values upward; the comparison after
    // the loop makes sure of an exact match. With h = 16, Rnd(48, 10) is 5, a row adds 21, and
    // 3,000 rows make 63,000.
    int h = 1;
    while (h + Rnd(3 * h, 10) < text.height / 3000)
        ++h;
    QCOMPARE(h + Rnd(3 * h, 10), text.height / 3000);
    const int lastRowTop = Rnd(3 * h, 10) + 2999 * h;
    // Makes sure the test really goes past 16 bits with the font in use. With h = 16 the last row
    // starts at 5 + 2999 * 16 = 47,989; a line height of 10 would give 29,993 and prove nothing.
    QVERIFY(lastRowTop > 32767);
    QCOMPARE(after.top, text.top + text.height);

    QScrollBar* bar = page->view().verticalScrollBar();
    QCOMPARE(bar->maximum(),
             after.top + after.height + page->outerHeight() - page->view().viewport()->height());
    QWidget* viewport = page->view().viewport();
    // Tells whether anything is drawn in the given rows of the viewport. The pixel at the right
    // edge of the first row serves as the paper colour, so the rows asked about must be blank
    // there.
    auto inkInRows = [&](int top, int rows) {
        const QImage shown = viewport->grab().toImage();
        const QRgb paper = shown.pixel(viewport->width() - 1, top);
        for (int y = top; y < top + rows; ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (shown.pixel(x, y) != paper)
                    return true;
        return false;
    };
    bar->setValue(text.top + lastRowTop - 20);
    // The bar took the value unchanged, so its range does reach the last row and the check for ink
    // looks at the right place.
    QCOMPARE(bar->value(), text.top + lastRowTop - 20);
    QVERIFY(inkInRows(20, h));
    bar->setValue(after.top - 20);
    QCOMPARE(page->view().boxInView(1).top(), 20);
    // The height counts 0.3 h for each row, but the drawing shifts down by it once. With h = 16
    // the drawn lines end at 5 + 3000 * 16 = 48,005 in a box 63,000 high, which leaves the rest
    // empty.
    QVERIFY(!inkInRows(0, 20)); // the text's last rows are below its lines: blank
    QVERIFY(inkInRows(20, after.height));
    QCOMPARE(page->view().objectAt(QPoint(10, 21)), 1);
    // The second object begins at y = 20 in this view, so 21 is on it and 18 still belongs to the
    // text above, blank as it is there.
    QCOMPARE(page->view().objectAt(QPoint(10, 18)), 0);
    QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(10, 22));
    QCOMPARE(form->SelectedIndex(), 1);
}

// A multiple line edit cut from 45 rows to 3 while the view shows its
// bottom rows: the scroll range is the smaller box's, and the view comes
// back to the object instead of staying over blank rows below the column.
void PageCommandsTest::shrunkObjectShrinksTheScrollRange()
{
    EditorFixture fixture;
    const QString file = fixture.writeObjects(QStringLiteral("edit.wbl"),
                                              {{"!@#NFFF", "Text0", "Above"}, {"()%NFFF", "MEdit0", "", "45", "20"}});
    auto form = fixture.start();
    PageWindow* page = form->files().openPageFile(file, true);
    QVERIFY(page);
    QScrollBar* bar = page->view().verticalScrollBar();
    const PageLayout& layout = page->layout();
    // What the range has beyond the column: the window height less the viewport's. It stays the
    // same through the edits, so the maximum can be compared with the new column height each time.
    const int margin = page->outerHeight() - page->view().viewport()->height();
    QCOMPARE(bar->maximum(), layout.columnHeight() + margin);
    const int tall = layout.box(1).height;
    // Puts the view's top 20 pixels above the bottom of the tall object. Once the object shrinks,
    // this position lies far below its new box.
    bar->setValue(layout.box(1).top + tall - 20);
    QVERIFY(page->view().boxInView(1).intersects(page->view().viewport()->rect()));

    page->document().history().edit(1, {"()%NFFF", "MEdit0", "", "3", "20"});
    // Three rows out of 45 are a fifteenth. The limit of a fifth leaves room for any part of the
    // height that does not shrink with the rows.
    QVERIFY(layout.box(1).height < tall / 5);
    QCOMPARE(bar->maximum(), layout.columnHeight() + margin);
    // The view comes back just far enough to put the edited object's top at its own top edge, not
    // to the start of the page.
    QCOMPARE(page->view().boxInView(1).top(), 0);
    // An edit that leaves the object in view does not scroll.
    bar->setValue(10);
    page->document().history().edit(1, {"()%NFFF", "MEdit0", "", "2", "20"});
    QCOMPARE(bar->value(), 10);
}

// A left press selects by height alone, so a press beside an object counts as one on its row.
// Below the last object it clears the selection.
void PageCommandsTest::pressesSelectByRow()
{
    EditorFixture fixture;
    const QString file = fixture.writePage(QStringLiteral("a.wbl"), {"one", "two"});
    auto form = fixture.start();
    PageWindow* page = form->files().openPageFile(file, true);
    QWidget* viewport = page->view().viewport();
    const QRect second = page->view().boxInView(1);

    // Right of the objects, in the second row: that object.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(viewport->width() - 2, second.top() + 1));
    QCOMPARE(form->SelectedIndex(), 1);
    // On the object itself, with the pointer: selected on the press.
    QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(10, 2));
    QCOMPARE(form->SelectedIndex(), 0);
    QVERIFY(form->editing().dragGuard());
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(10, 2));
    QVERIFY(!form->editing().dragGuard());
    // Below the last object: nothing.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(10, second.top() + second.height() + 20));
    QCOMPARE(form->SelectedIndex(), int(PageRecord::NoSelection));
    // A right press on the object itself selects nothing.
    QTest::mouseClick(viewport, Qt::RightButton, {}, QPoint(10, 2));
    // The same point selected the first object with the left button a moment ago, so it is the
    // button that makes the difference.
    QCOMPARE(form->SelectedIndex(), int(PageRecord::NoSelection));
}

// The keys are sent to the page view, which has the focus while a user edits, and must still reach
// the main window's commands from there.
void PageCommandsTest::controlKeysReachTheCommands()
{
    EditorFixture fixture;
    const QString file = fixture.writePage(QStringLiteral("a.wbl"), {"one"});
    auto form = fixture.start();
    PageWindow* page = form->files().openPageFile(file, true);
    page->document().history().markModified();
    QTest::keyClick(&page->view(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    // The lost modified mark is the sign that Ctrl+Shift+S saved the page. It has a file, so no
    // dialog comes up.
    QVERIFY(!page->document().page().modified());
    QTest::keyClick(&page->view(), Qt::Key_F9, Qt::ControlModifier);
    QVERIFY(fileExists(fixture.path(QStringLiteral("a.htm"))));
    // Ctrl+E with nothing selected does nothing.
    QTest::keyClick(&page->view(), Qt::Key_E, Qt::ControlModifier);
    QVERIFY(fixture.interaction.allAnswered());
}

// An object that fits the window follows its width less 35 pixels, down to its own minimum width.
// One whose minimum is larger keeps its width whatever the window does.
void PageCommandsTest::resizeStretchesFittingObjects()
{
    EditorFixture fixture;
    const QString file = fixture.writePage(QStringLiteral("a.wbl"), {"one", std::string(200, 'w')});
    auto form = fixture.start();
    PageWindow* page = form->files().openPageFile(file, true);
    auto* frame = qobject_cast<QMdiSubWindow*>(page->parentWidget());
    frame->resize(400, 300);
    const PageLayout& layout = page->layout();
    // The frame is 400 wide, so the short text gets 365; at 380 it gets 345.
    QCOMPARE(layout.box(0).width, 400 - 35);
    const int wide = layout.box(1).width;
    // Confirms that 200 letters need more than the 365 on offer. Without this the unchanged width
    // after the second resize would say nothing about the minimum.
    QVERIFY(layout.box(1).minimumWidth > 400 - 35);
    frame->resize(380, 300);
    QCOMPARE(layout.box(0).width, 380 - 35);
    QCOMPARE(layout.box(1).width, wide);
}

// Supplies main() with an application object for the widgets. The moc file is included after it
// because Q_OBJECT is used in a class defined in a source file, whose generated code needs the
// full class.
QTEST_MAIN(PageCommandsTest)
#include "pagecommands_test.moc"
