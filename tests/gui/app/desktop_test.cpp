// The editor as a desktop program: its command line, files already open,
// recent files, status messages, keys, screen readers and help.
#include "editorfixture.h"
#include "gui/app/commands/compilecommands.h"
#include "gui/app/commands/filecommands.h"
#include "gui/app/commands/pageoptions.h"

#include "core/files/recentfiles.h"
#include "gui/app/shell/commandline.h"
#include "gui/app/shell/htmllauncher.h"
#include "gui/app/commands/actionregistry.h"
#include "gui/app/shell/mainmenu.h"
#include "gui/display/filenametext.h"
#include "gui/editing/helpwindow.h"

#include <QAction>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QStatusBar>
#include <QTextBrowser>
#include <QUrl>

#include <filesystem>

#include <QMdiArea>
#include <QMdiSubWindow>

using namespace webloom;

// Drives the editor's main window through its commands and checks what a user would meet:
// captions, menus, status messages, errors and the profile on disk. The window tests write pages
// and, where needed, a profile through an EditorFixture, start a form and run commands on it,
// while the fixture's interaction object takes the place of dialogs by handing out queued answers
// and recording errors. So a profile has to be written before the form starts, and an answer
// queued before the command that asks for it. Two tests need no window: they feed rows from their
// _data functions to the command line parser and to the function that builds the command for
// showing a local page.
class DesktopTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs this slot with commandLineWords by the _data suffix and runs that test once
    // for each row added here.
    void commandLineWords_data();
    void commandLineWords();
    void commandLineFilesOpenAfterTheProfiles();
    void aLocalPageOpensInTheProgramForHtml_data();
    void aLocalPageOpensInTheProgramForHtml();
    void openingAnOpenFileBringsItForward();
    void recentFilesListOpenedAndSavedPages();
    void aMissingRecentFileIsReportedAndRemoved();
    void aPageWhoseNameIsNoUtf8IsOpenedSavedAndRecordedByItsBytes();
    void droppedPageFilesOpen();
    void helpContentsOpensTheManual();
    void menuItemsShowTheirHints();
    void statusBarTellsWhatWasSavedAndCompiled();
    void aPagesStatusGoesWhenAnotherPageComesToTheFront();
    void aModifiedPageShowsItsMark();
};

void DesktopTest::commandLineWords_data()
{
    QTest::addColumn<QStringList>("arguments");
    // The enum travels as an int, so it needs no registration as a Qt metatype; the test casts the
    // parsed action the same way.
    QTest::addColumn<int>("action");
    QTest::addColumn<QStringList>("files");
    using Action = CommandLine::Action;
    QTest::newRow("files") << QStringList{"a.wbl", "b.wbl"} << int(Action::Run) << QStringList{"a.wbl", "b.wbl"};
    // --version wins although the unknown --bogus stands before it, so the parser cannot stop at
    // the first bad word. The file is still collected.
    QTest::newRow("version wins") << QStringList{"a.wbl", "--bogus", "--version"} << int(Action::Version)
                                  << QStringList{"a.wbl"};
    QTest::newRow("help") << QStringList{"-h"} << int(Action::Help) << QStringList{};
    // A usage error does not drop the file names: a.wbl follows the bad option and is still
    // listed.
    QTest::newRow("unknown option") << QStringList{"--bogus", "a.wbl"} << int(Action::UsageError)
                                    << QStringList{"a.wbl"};
    // Behind "--" a word is a file name even when it looks like an option, so --version does not
    // set the action here and a lone "-" is kept too.
    QTest::newRow("after --") << QStringList{"--", "--version", "-"} << int(Action::Run)
                              << QStringList{"--version", "-"};
}

// The command is run as it is, never by a shell: a name with spaces or
// quotes stays one word.
void DesktopTest::aLocalPageOpensInTheProgramForHtml_data()
{
    // The browser column may hold several commands separated by colons. An empty command column
    // means that there is nothing to launch.
    QTest::addColumn<QString>("browser");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("gio");
    QTest::addColumn<QStringList>("command");
    const QString entry = QStringLiteral("/usr/share/applications/firefox-esr.desktop");
    // The space and the apostrophe are there to show any splitting or quoting. In the address
    // below, the space becomes %20 while the apostrophe stays as it is.
    const QString page = QStringLiteral("/home/user/my site/it's.htm");
    const QString address = QStringLiteral("file:///home/user/my%20site/it's.htm");
    // With no browser set, gio is given the desktop entry and the plain path, not the file address
    // that the browser rows expect.
    QTest::newRow("the desktop's program for HTML")
        << "" << entry << "/usr/bin/gio" << QStringList{"/usr/bin/gio", "launch", entry, page};
    // A browser set by the user goes before the desktop entry, even though gio and the entry are
    // both there.
    QTest::newRow("the user's browser") << "firefox" << entry << "/usr/bin/gio" << QStringList{"firefox", address};
    // The text is cut at the colon first and at spaces after that: "chromium --incognito" gives
    // two words, and the address is added as a third because no %s marks a place for it.
    QTest::newRow("the first of the user's browsers")
        << "chromium --incognito:firefox" << "" << "" << QStringList{"chromium", "--incognito", address};
    // Quotes hold "my browser" together as one word and are then dropped. The address replaces %s
    // inside its word and is not added again at the end.
    QTest::newRow("the address in its place")
        << "\"my browser\" --open=%s --new" << "" << "" << QStringList{"my browser", "--open=" + address, "--new"};
    // Launching through gio needs both gio and an entry; this row and the next take away one of
    // them, and the command comes back empty.
    QTest::newRow("no program for HTML") << "" << "" << "/usr/bin/gio" << QStringList{};
    QTest::newRow("nothing to start it") << "" << entry << "" << QStringList{};
}

void DesktopTest::aLocalPageOpensInTheProgramForHtml()
{
    QFETCH(QString, browser);
    QFETCH(QString, entry);
    QFETCH(QString, gio);
    QFETCH(QStringList, command);
    // The path has to stay the same as page in the data function, since the expected commands are
    // built from that one.
    QCOMPARE(htmlLaunchCommand(browser, entry, gio, QStringLiteral("/home/user/my site/it's.htm")), command);
}

void DesktopTest::commandLineWords()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, action);
    QFETCH(QStringList, files);
    std::vector<std::string> words;
    for (const QString& argument : arguments)
        words.push_back(argument.toStdString());
    // The parser works on std::string words, so the row's strings are converted on the way in and
    // the file names converted back for the comparison.
    const CommandLine line = parseCommandLine(words);
    QCOMPARE(int(line.action), action);
    QStringList parsed;
    for (const std::string& file : line.files)
        parsed << QString::fromStdString(file);
    QCOMPARE(parsed, files);
}

void DesktopTest::commandLineFilesOpenAfterTheProfiles()
{
    // The recorded page comes from the profile, the given one from the command line. The first
    // form below serves to fetch the error text, and its block ends before the second form starts
    // on the same profile.
    EditorFixture fixture;
    const QString recorded = fixture.writePage(QStringLiteral("recorded.wbl"), {"one"});
    const QString given = fixture.writePage(QStringLiteral("given.wbl"), {"two"});
    const QString missing = fixture.path(QStringLiteral("missing.wbl"));
    fixture.writeProfile("[Webloom]\nNumber of Files=1\nOpenFile1=" + recorded.toStdString() + "\n");

    // File > Open's message for a file it cannot read.
    {
        auto form = fixture.start();
        fixture.interaction.openAnswers.push_back(missing);
        form->files().openPage();
    }
    QCOMPARE(fixture.interaction.errors.size(), 1);
    // Taking the message out leaves the list empty, so the comparison at the end sees just the
    // errors of the second start.
    const QString openMessage = fixture.interaction.errors.takeFirst();

    // The form is built by hand here because the files have to be handed over after construction
    // and before it is shown and activated.
    auto form = std::make_unique<MainWindow>(fixture.interaction, ProfileFile(fixture.profilePath.toStdString()));
    fixture.checkNotesOf(form->documents());
    // The recorded file given again, by another spelling of its path, is not opened twice.
    const QString otherSpelling = fixture.path(QStringLiteral("./recorded.wbl"));
    form->setFilesToOpen({given, missing, otherSpelling});
    form->show();
    form->FormActivate();
    QCOMPARE(EditorFixture::captions(*form), (QStringList{recorded, given}));
    // The last name given leads to the page that is already open, and that brings it to the front
    // although given.wbl was opened after it.
    QCOMPARE(form->ActivePageWindow()->caption(), recorded);
    // One error for three names: the missing file is reported in the same words as File > Open
    // uses, and it does not keep the name after it from being handled.
    QCOMPARE(fixture.interaction.errors, QStringList{openMessage});
}

void DesktopTest::openingAnOpenFileBringsItForward()
{
    EditorFixture fixture;
    const QString first = fixture.writePage(QStringLiteral("first.wbl"), {"one"});
    const QString second = fixture.writePage(QStringLiteral("second.wbl"), {"two"});
    auto form = fixture.start();
    for (const QString& path : {first, second})
        form->files().openPageFile(path, true);
    // The minimised state belongs to the frame around the page, which is the page window's parent
    // widget, so the frame is asked again below.
    form->pageWindows().constLast()->parentWidget()->showMinimized();

    fixture.interaction.openAnswers.push_back(first);
    form->files().openPage();
    // Two captions after three openings: choosing first.wbl again made no second window for it.
    QCOMPARE(EditorFixture::captions(*form), (QStringList{first, second}));
    QCOMPARE(form->ActivePageWindow()->caption(), first);
    QVERIFY(!form->ActivePageWindow()->parentWidget()->isMinimized());
    QVERIFY(fixture.interaction.unexpected.isEmpty());
}

namespace {

// The items of File > Recent Files as the menu shows them when opened.
QStringList recentItems(MainWindow& form)
{
    // QMenu emits aboutToShow before it opens. Emitting it by hand lets the menu bring its items
    // up to date without a popup that would wait for input.
    QMenu& menu = *form.actions().action("file.recent").menu();
    emit menu.aboutToShow();
    QStringList items;
    for (const QAction* item : menu.actions())
        items << item->text();
    return items;
}

// The index counts from 0 while the items are numbered from 1, so index 1 triggers the item marked
// "&2". The list must be long enough, as at() does not check it gently.
void chooseRecent(MainWindow& form, int index)
{
    QMenu& menu = *form.actions().action("file.recent").menu();
    emit menu.aboutToShow();
    menu.actions().at(index)->trigger();
}

} // namespace

void DesktopTest::recentFilesListOpenedAndSavedPages()
{
    EditorFixture fixture;
    const QString opened = fixture.writePage(QStringLiteral("opened.wbl"), {"one"});
    fixture.writeProfile("[Webloom]\nNumber of Files=1\nOpenFile1=" + opened.toStdString() + "\n");
    // Kept to be compared with the start of the later profile text: new sections may follow these
    // lines, but the lines themselves must not change.
    const std::string before = fixture.profileText();
    auto form = fixture.start();
    // Reopening at start is not an opening by the user.
    QVERIFY(recentItems(*form).isEmpty());

    const QString other = fixture.writePage(QStringLiteral("other.wbl"), {"two"});
    fixture.interaction.openAnswers.push_back(other);
    form->files().openPage();
    const QString saved = fixture.path(QStringLiteral("saved&more.wbl"));
    form->files().newPage();
    fixture.interaction.saveAnswers.push_back(saved);
    form->files().saveActivePage();
    // The newest page stands first. The ampersand of the file name is doubled because Qt takes a
    // single one as the mark of a shortcut key, as in "&1".
    QCOMPARE(recentItems(*form), (QStringList{"&1 " + fixture.path("saved&&more.wbl"), "&2 " + other}));

    // Chosen from the menu: the open page comes forward and to the top.
    chooseRecent(*form, 1);
    QCOMPARE(form->ActivePageWindow()->caption(), other);
    // The three windows are opened.wbl from the profile, other.wbl and saved&more.wbl; choosing
    // other.wbl again added no fourth.
    QCOMPARE(form->pageWindows().size(), 3);
    QCOMPARE(recentItems(*form).first(), "&1 " + other);
    // The open files' keys stay as they were.
    QCOMPARE(fixture.profileText().substr(0, before.size()), before);
    QVERIFY(fixture.interaction.unexpected.isEmpty());
}

void DesktopTest::aMissingRecentFileIsReportedAndRemoved()
{
    EditorFixture fixture;
    const QString kept = fixture.writePage(QStringLiteral("kept.wbl"), {"one"});
    const QString gone = fixture.path(QStringLiteral("gone.wbl"));
    // The list is written straight into the profile, with the missing file first, so that index 0
    // below chooses it.
    fixture.writeProfile("[Recent Files]\nFile1=" + gone.toStdString() + "\nFile2=" + kept.toStdString() + "\n");
    auto form = fixture.start();
    chooseRecent(*form, 0);
    QCOMPARE(fixture.interaction.errors,
             QStringList{"The file " + gone + " no longer exists. It is removed from Recent Files."});
    QVERIFY(form->pageWindows().isEmpty());
    // The remaining file moves up from number 2 to number 1.
    QCOMPARE(recentItems(*form), QStringList{"&1 " + kept});
}

// File names are bytes: a name holding a byte that is no UTF-8 (as a page
// copied from an older system keeps) opens from the command line, saves to
// the same file, goes to Recent Files and into the profile's OpenFile keys
// byte for byte, and opens again from each of them.
void DesktopTest::aPageWhoseNameIsNoUtf8IsOpenedSavedAndRecordedByItsBytes()
{
    EditorFixture fixture;
    // The byte FF cannot occur in UTF-8. The escape ends at the dot, which is no hexadecimal
    // digit, so the extension stays whole.
    const std::string file = fixture.path(QStringLiteral("caf")).toStdString() + "\xFF.wbl";
    // The page is written under a plain name and then renamed through std::string, because a
    // QString turned into UTF-8 could not produce that byte.
    std::filesystem::rename(fixture.writePage(QStringLiteral("written.wbl"), {"one"}).toStdString(), file);
    // This text has to lead back to the same bytes, since it is what the form gets as the file to
    // open and what its caption is compared with.
    const QString name = fileNameText(file);
    // Counts the .wbl files. A save that changed the odd byte would create a second file beside
    // the first, and the count would be 2 instead of 1.
    const auto filesInFolder = [&] {
        int count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(fixture.path(QStringLiteral(".")).toStdString()))
            count += entry.path().extension() == ".wbl";
        return count;
    };
    {
        auto form = std::make_unique<MainWindow>(fixture.interaction, ProfileFile(fixture.profilePath.toStdString()));
        fixture.checkNotesOf(form->documents());
        form->setFilesToOpen({name});
        form->show();
        form->FormActivate();
        QCOMPARE(fixture.interaction.errors, QStringList{});
        QCOMPARE(EditorFixture::captions(*form), QStringList{name});

        // The new title gives the save something to show: it is read back from the file under its
        // original bytes.
        fixture.interaction.inputAnswers = {QStringLiteral("Saved under its own name")};
        form->pageOptions().editPageTitle();
        form->files().saveActivePage();
        QCOMPARE(readPageFile(file).page.title(), std::string("Saved under its own name"));
        QCOMPARE(filesInFolder(), 1);
        QCOMPARE(RecentFiles(form->profile()).paths().front(), file);
        // The profile is read after this close, and the form is gone by the end of the block, so
        // the next start depends on the recorded bytes alone.
        QVERIFY(form->close());
    }
    QCOMPARE(fixture.profileValue("OpenFile1"), file);

    auto again = fixture.start();
    QCOMPARE(EditorFixture::captions(*again), QStringList{name});
    // The page has to be closed first; otherwise the choice from Recent Files would merely bring
    // the open window forward and would not test opening by the recorded name.
    again->files().closeAllPages();
    QVERIFY(again->pageWindows().isEmpty());
    EditorFixture::freeClosedWindows();
    chooseRecent(*again, 0);
    QCOMPARE(EditorFixture::captions(*again), QStringList{name});
    QCOMPARE(fixture.interaction.errors, QStringList{});
    QCOMPARE(filesInFolder(), 1);
    QVERIFY2(fixture.interaction.unexpected.isEmpty(), qPrintable(fixture.interaction.unexpected.join(QLatin1Char('\n'))));
}

void DesktopTest::droppedPageFilesOpen()
{
    EditorFixture fixture;
    const QString first = fixture.writePage(QStringLiteral("first.wbl"), {"one"});
    const QString second = fixture.writePage(QStringLiteral("second.wbl"), {"two"});
    auto form = fixture.start();
    QVERIFY(form->acceptDrops());
    // The events below keep a pointer to this data and do not own it, so it has to outlive them.
    QMimeData data;
    // The web address stands between the two files, to show that it is passed over without
    // stopping the file after it from opening.
    data.setUrls({QUrl::fromLocalFile(first), QUrl(QStringLiteral("https://example.org/x.wbl")),
                  QUrl::fromLocalFile(second)});
    const QPoint at = form->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // sendEvent delivers the event directly and returns when it has been handled, so the answer
    // can be checked on the next line without waiting.
    QCoreApplication::sendEvent(form.get(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(form.get(), &drop);
    QCOMPARE(EditorFixture::captions(*form), (QStringList{second, first}));

    // Plain text carries no file addresses, so the drag is refused on entering and no drop
    // follows.
    QMimeData text;
    text.setText(QStringLiteral("not a file"));
    QDragEnterEvent refused(at, Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(form.get(), &refused);
    QVERIFY(!refused.isAccepted());
}

void DesktopTest::helpContentsOpensTheManual()
{
    EditorFixture fixture;
    auto form = fixture.start();
    form->actions().action("help.contents").trigger();
    auto* help = form->findChild<HelpWindow*>();
    QVERIFY(help);
    QVERIFY(help->isVisible());
    // The help window is a child of the form, which is how it is found here, and yet a window of
    // its own rather than a part of the form.
    QVERIFY(help->isWindow());
    QVERIFY(help->hasSection(QStringLiteral("contents")));
    QVERIFY(help->browser().toPlainText().contains(QStringLiteral("The command-line tools")));
    form->actions().action("help.contents").trigger();
    // A second Help > Contents uses the window that is there; another one would make this count 2.
    QCOMPARE(form->findChildren<HelpWindow*>().size(), 1);
}

void DesktopTest::menuItemsShowTheirHints()
{
    EditorFixture fixture;
    auto form = fixture.start();
    // Walks the items directly under each title of the menu bar. An entry that opens a submenu is
    // checked itself, but the items inside it are not visited.
    for (QAction* title : form->menuBar()->actions())
        for (QAction* item : title->menu()->actions())
            if (!item->isSeparator())
                QVERIFY2(!item->statusTip().isEmpty(), qPrintable(item->text()));
    // As an open menu does with the item under the pointer or the keyboard.
    form->actions().action("edit.cut").showStatusText(form->menuBar());
    // The hint travels as a status tip event sent to the menu bar and passed up to the main
    // window, which shows it in its status bar.
    QCOMPARE(form->statusBar()->currentMessage(), QStringLiteral("Cut to clipboard"));
}

void DesktopTest::statusBarTellsWhatWasSavedAndCompiled()
{
    EditorFixture fixture;
    const QString first = fixture.writePage(QStringLiteral("first.wbl"), {"one", "two"}, true);
    const QString second = fixture.writePage(QStringLiteral("second.wbl"), {"three"});
    auto form = fixture.start();
    form->files().openPageFile(second, true);
    // Opened last, first.wbl is the page in front, and so the one that the save and the compile
    // below act on.
    form->files().openPageFile(first, true);
    QStatusBar& status = *form->statusBar();

    form->files().saveActivePage();
    QCOMPARE(status.currentMessage(), "Saved " + first);

    // A small page is counted in bytes, a page of a kilobyte or more in kilobytes.
    form->compiling().compileActivePage();
    const QString html = fixture.path(QStringLiteral("first.htm"));
    // The size is taken from the file on disk, so the message is held against the real result. The
    // range check keeps this part on the side that counts in bytes.
    const qint64 bytes = QFileInfo(html).size();
    QVERIFY(bytes > 0 && bytes < 1024);
    QCOMPARE(status.currentMessage(), QStringLiteral("Compiled %1 (3 objects, %2 bytes)").arg(html).arg(bytes));
    // A title of 255 characters and four objects of 250 characters each, 1255 in all, are meant to
    // carry the HTML file over 1024 bytes; the check after compiling makes sure of it.
    fixture.interaction.inputAnswers.push_back(QString(255, QLatin1Char('t')));
    form->pageOptions().editPageTitle();
    PageWindow* firstPage = form->ActivePageWindow();
    for (int i = 0; i < 4; ++i)
        firstPage->document().history().place({"!@#NFFF", "Long" + std::to_string(i), std::string(250, 'x')}, -1);
    form->compiling().compileActivePage();
    const qint64 large = QFileInfo(html).size();
    QVERIFY(large >= 1024);
    // The four new objects raise the count from 3 to 7. Kilobytes are rounded up: 1024 bytes give
    // 1 KB and 1025 give 2 KB.
    QCOMPARE(status.currentMessage(), QStringLiteral("Compiled %1 (7 objects, %2 KB)").arg(html).arg((large + 1023) / 1024));

    form->compiling().compileAllPages();
    QCOMPARE(status.currentMessage(), QStringLiteral("Compiled 2 of 2 pages"));

    // Save All counts the pages it saved, as Compile All does.
    form->files().saveAllPages();
    QCOMPARE(status.currentMessage(), QStringLiteral("Saved 2 of 2 pages"));

    // A page whose HTML file cannot be written is counted out; its error stays in a box.
    QVERIFY(QFile::remove(fixture.path(QStringLiteral("second.htm"))));
    // A folder now has the name of the HTML file, so writing fails even for a user whom file
    // permissions would not stop. The folder inside keeps it from being empty.
    QVERIFY(QDir().mkpath(fixture.path(QStringLiteral("second.htm/inside"))));
    form->compiling().compileAllPages();
    QCOMPARE(status.currentMessage(), QStringLiteral("Compiled 1 of 2 pages"));
    // The single error belongs to second.htm, which also shows that the saves and compiles before
    // it reported none.
    QCOMPARE(fixture.interaction.errors.size(), 1);
}

// "Saved …" and "Undone: …" are said of the page in front: another page
// brought to the front, or the page closed, takes them away; a message of
// several pages stays.
void DesktopTest::aPagesStatusGoesWhenAnotherPageComesToTheFront()
{
    EditorFixture fixture;
    const QString first = fixture.writePage(QStringLiteral("first.wbl"), {"one"});
    const QString second = fixture.writePage(QStringLiteral("second.wbl"), {"two"});
    auto form = fixture.start();
    PageWindow* secondPage = form->files().openPageFile(second, true);
    PageWindow* firstPage = form->files().openPageFile(first, true);
    QStatusBar& status = *form->statusBar();
    // The frame is what the MDI area activates, so the page's parent is passed. A failed check
    // inside returns from the lambda alone, though Qt Test still marks the test as failed.
    const auto bringToFront = [&](PageWindow* page) {
        form->mdiArea().setActiveSubWindow(qobject_cast<QMdiSubWindow*>(page->parentWidget()));
        QCOMPARE(form->ActivePageWindow(), page);
    };

    form->files().saveActivePage();
    QCOMPARE(status.currentMessage(), "Saved " + first);
    bringToFront(secondPage);
    QCOMPARE(status.currentMessage(), QString());

    // The title is set through the history, which records a step that can be undone; the step's
    // name appears in the messages below.
    secondPage->document().history().setTitle("Another");
    form->editing().undoStep();
    QCOMPARE(status.currentMessage(), QStringLiteral("Undone: Page Title"));
    bringToFront(secondPage); // still in front: the message stays
    QCOMPARE(status.currentMessage(), QStringLiteral("Undone: Page Title"));
    bringToFront(firstPage);
    QCOMPARE(status.currentMessage(), QString());

    form->files().saveAllPages();
    QCOMPARE(status.currentMessage(), QStringLiteral("Saved 2 of 2 pages"));
    // This message speaks of both pages, so a change of the page in front leaves it standing,
    // unlike "Saved" with a single path.
    bringToFront(secondPage);
    QCOMPARE(status.currentMessage(), QStringLiteral("Saved 2 of 2 pages"));

    // The redo acts on the second page, now in front, and sets its title again. That leaves a
    // change to be lost, so closing asks, and the queued No lets it close unsaved.
    form->editing().redoStep();
    QCOMPARE(status.currentMessage(), QStringLiteral("Redone: Page Title"));
    fixture.interaction.confirmAnswers = {Answer::No}; // not saved
    form->files().closeActivePage();
    QCOMPARE(form->ActivePageWindow(), firstPage);
    // Closing removes the message as well, although the user did not bring the other page to the
    // front himself.
    QCOMPARE(status.currentMessage(), QString());
    // Checks that the queued answer was used, that is, that closing really asked.
    QVERIFY(fixture.interaction.allAnswered());
}

// Qt reads "[*]" in a window title as the place for its modified mark. A path that contains these
// characters shows whether the program keeps the two apart in the frame, the Window menu, the
// caption and the profile.
void DesktopTest::aModifiedPageShowsItsMark()
{
    EditorFixture fixture;
    // A "[*]" of the path is the path's, not a place for the mark.
    const QString file = fixture.writePage(QStringLiteral("odd[*].wbl"), {"one", "two"});
    auto form = fixture.start();
    PageWindow* page = form->files().openPageFile(file, true);
    QVERIFY(page);
    QWidget* frame = page->parentWidget();
    QMenu* menu = &form->menus().menu("window");
    // Lists the checkable items, which are the entries for open pages, after letting the menu
    // update itself as it would on opening.
    const auto windowEntries = [menu] {
        emit menu->aboutToShow();
        QStringList listed;
        for (QAction* item : menu->actions())
            if (item->isCheckable())
                listed << item->text();
        return listed;
    };
    QVERIFY(!frame->isWindowModified());
    QCOMPARE(windowEntries(), QStringList{"&1 " + file});

    // The delete command works on the selection, so an object has to be selected before it can
    // change the page.
    page->document().select(0);
    form->editing().deleteSelectedObject();
    QVERIFY(frame->isWindowModified());
    // The mark comes after the whole path, and the path's own "[*]" is still there in full.
    QCOMPARE(windowEntries(), QStringList{"&1 " + file + "*"});
    // The stored caption keeps to the path.
    QCOMPARE(page->caption(), file);
    QCOMPARE(QString::fromStdString(page->document().pagePath()), file);

    form->files().saveActivePage();
    QVERIFY(!frame->isWindowModified());
    QCOMPARE(windowEntries(), QStringList{"&1 " + file});

    // The profile keeps the path as well.
    QVERIFY(form->close());
    // Read after the close and compared with the plain path: neither the mark nor any doubling of
    // "[*]" may get into the profile, or the next start would look for another file.
    QCOMPARE(QString::fromStdString(fixture.profileValue("OpenFile1")), file);
}

// Supplies main with the application object that the widgets need. The moc file is included below
// because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(DesktopTest)
#include "desktop_test.moc"
