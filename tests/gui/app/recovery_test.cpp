// Recovery copies of unsaved pages: written after a change, removed when
// they have served, and offered back at the next start when the editor that
// wrote them ended without saving.
#include "editorfixture.h"
#include "gui/app/commands/actionregistry.h"
#include "gui/app/commands/commandstates.h"
#include "gui/app/commands/filecommands.h"
#include "gui/app/commands/pageoptions.h"

#include "gui/app/shell/endsignals.h"
#include "gui/app/windows/pageview.h"

#include "core/recovery/contentdigest.h"
#include "core/recovery/recoveryfolder.h"
#include "gui/app/session/recoverpagesdialog.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QMdiSubWindow>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include <csignal>
#include <ctime>

using namespace webloom;

namespace {

// A run of the editor that has ended: this process's id with another start.
ProcessIdentity endedRun()
{
    // The process id belongs to a live process, so the start time alone tells the two runs apart.
    // Copies written under this identity are therefore offered for recovery, although a process
    // with that id is running.
    ProcessIdentity ended = currentProcess();
    ended.startTime += 1;
    return ended;
}

// Builds a page in memory only. Objects are numbered from 0, so {"as saved", "typed later"}
// becomes Text0 and Text1, each with its text as the third line, index 2.
PageRecord pageOf(const std::vector<std::string>& texts, const std::string& title)
{
    PageRecord page;
    page.setTitle(title);
    int number = 0;
    for (const std::string& text : texts)
        page.append({"!@#NFFF", "Text" + std::to_string(number++), text});
    return page;
}

// The file names in the recovery folder, sorted.
QStringList folderFiles(const EditorFixture& fixture)
{
    // Hidden files are listed too, so a leftover with a dot name also fails a comparison with an
    // empty list.
    return QDir(fixture.recoveryPath).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Answers the "Recover Pages" dialog with a button, keeping its rows.
std::function<int(QDialog&)> pressButton(QPushButton* (RecoverPagesDialog::*button)() const, QStringList& rows)
{
    // The list is captured by reference and must outlive the queued answer; the button is a member
    // pointer, resolved only once the dialog exists.
    return [button, &rows](QDialog& dialog) {
        auto* recover = qobject_cast<RecoverPagesDialog*>(&dialog);
        // Another kind of dialog is rejected and adds no rows, so a test that checks its rows
        // notices the mix-up.
        if (!recover)
            return int(QDialog::Rejected);
        QTreeWidget* list = recover->copyList();
        // The dialog is shown and its events are processed first, so that the column widths
        // measured below are those of a laid-out list.
        recover->show();
        QCoreApplication::processEvents();
        // A column that is too narrow adds an extra entry to rows. A test that expects one row
        // then gets two and fails, with the widths named in the text.
        for (int i = 0; i < list->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* row = list->topLevelItem(i);
            rows << row->text(0) + " | " + row->text(1) + " | " + row->text(2);
            // The time and the count are shown whole, not cut short.
            for (int column : {1, 2})
                if (list->columnWidth(column) < list->fontMetrics().horizontalAdvance(row->text(column)))
                    rows << QStringLiteral("column %1 too narrow for %2").arg(column).arg(row->text(column));
        }
        (recover->*button)()->click();
        // No exec() runs here: click() calls the connected slots directly, and result() then holds
        // what they ended the dialog with.
        return recover->result();
    };
}

// Formats in local time, so expected rows are computed with this function instead of being written
// out, and hold in whichever time zone the test runs.
QString timeText(std::int64_t seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

} // namespace

class RecoveryTest : public QObject {
    Q_OBJECT

private slots:
    void copyFollowsChangesAndGoesWhenSaved();
    void selectingDoesNotRewriteTheCopy();
    void copyGoesWhenChangesAreGivenUp_data();
    void copyGoesWhenChangesAreGivenUp();
    void recoverOpensTheCopiesModified();
    void discardOrLater_data();
    void discardOrLater();
    void onlyTheTickedRowsAreRecoveredOrDiscarded_data();
    void onlyTheTickedRowsAreRecoveredOrDiscarded();
    void aRecoveredPageRevertsToItsFile();
    void copiesOfARunningEditorAreNotOffered_data();
    void copiesOfARunningEditorAreNotOffered();
    void unreadableCopyIsKeptAndReported();
    void endSignalsEndAsExitWithoutQuestions_data();
    void endSignalsEndAsExitWithoutQuestions();
    void anOpenDialogDoesNotHoldTheEndUp();
};

void RecoveryTest::copyFollowsChangesAndGoesWhenSaved()
{
    EditorFixture fixture;
    const QString file = fixture.writePage(QStringLiteral("site.wbl"), {"as saved"});
    const std::string saved = readWholeFile(file.toStdString()).bytes;
    auto form = fixture.start();
    PageWindow* page = form->files().openPageFile(file, true);
    const RecoveryFolder folder(fixture.recoveryPath.toStdString());
    QVERIFY(folder.copies().empty());

    fixture.interaction.inputAnswers = {QStringLiteral("A new title")};
    form->pageOptions().editPageTitle();
    QTRY_COMPARE(folder.copies().size(), std::size_t(1));
    RecoveryCopy copy = std::move(folder.copies().front());
    QVERIFY(copy.readable());
    QCOMPARE(pageFileText(folder.readCopy(copy).page), pageFileText(page->document().page()));
    QCOMPARE(copy.record->pageName, file.toStdString());
    QVERIFY(!copy.record->untitled);
    QCOMPARE(copy.writer, currentProcess());
    // It tells the file the page was read from, so that recovering it asks
    // nothing while the file is that one still.
    QCOMPARE(copy.record->pageDigest, std::optional<std::string>(contentDigest(saved)));
    QCOMPARE(recoveredFileState(*copy.record), RecoveredFileState::Unchanged);
    // The page file and the page's flag are the user's business.
    QCOMPARE(readWholeFile(file.toStdString()).bytes, saved);
    QVERIFY(page->document().page().modified());

    // A later change reaches the copy too.
    fixture.interaction.inputAnswers = {QStringLiteral("A newer title")};
    form->pageOptions().editPageTitle();
    QTRY_COMPARE(folder.readCopy(folder.copies().front()).page.title(), std::string("A newer title"));
    fixture.interaction.inputAnswers = {QStringLiteral("Fish & chips")};
    form->pageOptions().editPageDescription();
    QTRY_COMPARE(folder.readCopy(folder.copies().front()).page.properties().value(PageProperty::Description),
                 std::string("Fish & chips"));

    form->files().saveActivePage();
    QVERIFY(folder.copies().empty());
    QTest::qWait(700); // no copy comes back after the save
    QCOMPARE(folderFiles(fixture), QStringList());
    QVERIFY(fixture.interaction.allAnswered());
}

void RecoveryTest::selectingDoesNotRewriteTheCopy()
{
    EditorFixture fixture;
    const QString file = fixture.writePage(QStringLiteral("site.wbl"), {"one", "two"});
    auto form = fixture.start();
    PageWindow* page = form->files().openPageFile(file, true);
    fixture.interaction.inputAnswers = {QStringLiteral("A new title")};
    form->pageOptions().editPageTitle();
    QTRY_VERIFY(!folderFiles(fixture).isEmpty());
    // With the copy taken away, only a new write brings it back.
    for (const QString& name : folderFiles(fixture))
        QVERIFY(QDir(fixture.recoveryPath).remove(name));

    form->editing().clickRoutine(page->document(), 1);
    form->editing().clickRoutine(page->document(), PageRecord::NoSelection);
    QTest::qWait(700);
    QCOMPARE(folderFiles(fixture), QStringList());

    // A change of content still reaches it.
    fixture.interaction.inputAnswers = {QStringLiteral("A newer title")};
    form->pageOptions().editPageTitle();
    QTRY_VERIFY(!folderFiles(fixture).isEmpty());
}

void RecoveryTest::copyGoesWhenChangesAreGivenUp_data()
{
    QTest::addColumn<bool>("exit");
    QTest::newRow("window closed, No") << false;
    QTest::newRow("editor exited, No") << true;
}

// Runs the same two answers by both ways out, closing the page window or the whole editor: Cancel
// has to keep the copy, No has to remove it.
void RecoveryTest::copyGoesWhenChangesAreGivenUp()
{
    QFETCH(bool, exit);
    EditorFixture fixture;
    auto form = fixture.start();
    form->files().newPage();
    fixture.interaction.inputAnswers = {QStringLiteral("Never saved")};
    form->pageOptions().editPageTitle();
    const RecoveryFolder folder(fixture.recoveryPath.toStdString());
    QTRY_COMPARE(folder.copies().size(), std::size_t(1));
    // A page without a file is recorded under its caption, and the untitled flag tells that name
    // from a path.
    QCOMPARE(folder.copies().front().record->pageName, std::string("page1"));
    QVERIFY(folder.copies().front().record->untitled);

    // Cancel keeps the page open, and its copy with it.
    fixture.interaction.confirmAnswers = {Answer::Cancel};
    // close() returns false when the window refuses the close event, which is how Cancel shows
    // here.
    if (exit)
        QVERIFY(!form->close());
    else
        form->files().closeActivePage();
    QCOMPARE(folder.copies().size(), std::size_t(1));

    fixture.interaction.confirmAnswers = {Answer::No};
    if (exit)
        QVERIFY(form->close());
    else
        form->files().closeActivePage();
    QCOMPARE(folderFiles(fixture), QStringList());
    // With every answer used up, the questions were really asked; a close that asked nothing would
    // fail here.
    QVERIFY(fixture.interaction.allAnswered());
}

void RecoveryTest::recoverOpensTheCopiesModified()
{
    EditorFixture fixture;
    const QString file = fixture.writePage(QStringLiteral("site.wbl"), {"as saved"});
    fixture.writeProfile("[Webloom]\nNumber of Files=1\nOpenFile1=" + file.toStdString() + "\n");
    const RecoveryFolder folder(fixture.recoveryPath.toStdString());
    const PageRecord titled = pageOf({"as saved", "typed later"}, "Changed title");
    const PageRecord untitled = pageOf({"never saved"}, "");
    QVERIFY(folder.writeCopy("1-1-1", titled, {file.toStdString(), false, 1766415000, endedRun()}));
    QVERIFY(folder.writeCopy("1-1-2", untitled, {"page1", true, 1766415060, endedRun()}));

    QStringList rows;
    fixture.interaction.dialogAnswers.push_back(pressButton(&RecoverPagesDialog::recoverButton, rows));
    auto form = fixture.start();
    EditorFixture::freeClosedWindows();
    QCOMPARE(fixture.interaction.dialogTitles.last(), QStringLiteral("Recover Pages"));
    QCOMPARE(rows, (QStringList{file + " | " + timeText(1766415000) + " | 2",
                                "page1 | " + timeText(1766415060) + " | 1"}));

    // The reopened window of the file gives way to its newer copy.
    QCOMPARE(EditorFixture::captions(*form), (QStringList{"page1", file}));
    const PageWindow* recoveredFile = form->pageWindows().at(1);
    QCOMPARE(pageFileText(recoveredFile->document().page()), pageFileText(titled));
    QVERIFY(recoveredFile->document().page().modified());
    QVERIFY(!recoveredFile->document().page().untitled());
    const PageWindow* recoveredNew = form->pageWindows().at(0);
    QCOMPARE(pageFileText(recoveredNew->document().page()), pageFileText(untitled));
    QVERIFY(recoveredNew->document().page().modified());
    QVERIFY(recoveredNew->document().page().untitled());
    QCOMPARE(recoveredFile->view().boxInView(1).top(), recoveredFile->layout().box(0).height);
    // The page file itself is not touched.
    QCOMPARE(readPageFile(file.toStdString()).page.object(0).Lines.at(2), std::string("as saved"));

    // The old copies are replaced by this run's own, so a crash now loses nothing.
    const std::vector<RecoveryCopy> copies = folder.copies();
    QCOMPARE(copies.size(), std::size_t(2));
    for (const RecoveryCopy& copy : copies)
        QCOMPARE(copy.writer, currentProcess());
    QVERIFY(fixture.interaction.allAnswered());

    // A clean exit answered No leaves no copy behind.
    fixture.interaction.confirmAnswers = {Answer::No, Answer::No};
    QVERIFY(form->close());
    QCOMPARE(folderFiles(fixture), QStringList());
}

void RecoveryTest::discardOrLater_data()
{
    QTest::addColumn<bool>("discard");
    QTest::newRow("Discard") << true;
    QTest::newRow("Decide Later") << false;
}

// Neither button opens a page; they differ in what stays in the folder. Discard empties it, Decide
// Later leaves the same file names as before the start.
void RecoveryTest::discardOrLater()
{
    QFETCH(bool, discard);
    EditorFixture fixture;
    const RecoveryFolder folder(fixture.recoveryPath.toStdString());
    QVERIFY(folder.writeCopy("1-1-1", pageOf({"lost?"}, ""), {"page1", true, std::time(nullptr), endedRun()}));
    const QStringList before = folderFiles(fixture);

    QStringList rows;
    fixture.interaction.dialogAnswers.push_back(
        pressButton(discard ? &RecoverPagesDialog::discardButton : &RecoverPagesDialog::laterButton, rows));
    auto form = fixture.start();
    QCOMPARE(rows.size(), 1);
    QVERIFY(form->pageWindows().isEmpty());
    QCOMPARE(folderFiles(fixture), discard ? QStringList() : before);
    QVERIFY(fixture.interaction.allAnswered());
    // The first editor has to be gone before another one starts on the same profile and folder.
    form.reset();

    // Decided later, the copy is offered at the next start again.
    if (!discard) {
        // The answer appends to rows, so without clearing, the second start would bring the count
        // to 2.
        rows.clear();
        fixture.interaction.dialogAnswers.push_back(pressButton(&RecoverPagesDialog::laterButton, rows));
        form = fixture.start();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(folderFiles(fixture), before);
    }
}

void RecoveryTest::onlyTheTickedRowsAreRecoveredOrDiscarded_data()
{
    QTest::addColumn<bool>("discard");
    QTest::newRow("Recover") << false;
    QTest::newRow("Discard") << true;
}

// Every row starts ticked; the button acts on the ticked ones, and an
// unticked one is left for the next start, as Decide Later leaves it. With
// no row ticked only Decide Later is left.
void RecoveryTest::onlyTheTickedRowsAreRecoveredOrDiscarded()
{
    QFETCH(bool, discard);
    EditorFixture fixture;
    const RecoveryFolder folder(fixture.recoveryPath.toStdString());
    QVERIFY(folder.writeCopy("1-1-1", pageOf({"ticked"}, "Ticked"), {"page1", true, 1766415000, endedRun()}));
    QVERIFY(folder.writeCopy("1-1-2", pageOf({"unticked"}, "Unticked"), {"page2", true, 1766415001, endedRun()}));

    QList<Qt::CheckState> atFirst;
    bool onlyLaterWithNoneTicked = false;
    fixture.interaction.dialogAnswers.push_back([&, discard](QDialog& dialog) {
        auto& recover = static_cast<RecoverPagesDialog&>(dialog);
        QTreeWidget& list = *recover.copyList();
        for (int row = 0; row < list.topLevelItemCount(); ++row)
            atFirst << list.topLevelItem(row)->checkState(0);
        list.topLevelItem(0)->setCheckState(0, Qt::Unchecked);
        // By the keyboard too: Space on the row.
        recover.show();
        list.setFocus();
        list.setCurrentItem(list.topLevelItem(1));
        QTest::keyClick(&list, Qt::Key_Space);
        onlyLaterWithNoneTicked = !recover.recoverButton()->isEnabled() && !recover.discardButton()->isEnabled() &&
                                  recover.laterButton()->isEnabled();
        list.topLevelItem(0)->setCheckState(0, Qt::Checked);
        (discard ? recover.discardButton() : recover.recoverButton())->click();
        return recover.result();
    });
    auto form = fixture.start();
    QCOMPARE(atFirst, (QList<Qt::CheckState>{Qt::Checked, Qt::Checked}));
    QVERIFY(onlyLaterWithNoneTicked);
    QCOMPARE(form->pageWindows().size(), discard ? 0 : 1);
    if (!discard)
        QCOMPARE(form->pageWindows().at(0)->document().page().title(), std::string("Ticked"));
    QVERIFY(fixture.interaction.allAnswered());
    form.reset();

    // The unticked copy is offered again, on its own.
    QStringList rows;
    fixture.interaction.dialogAnswers.push_back(pressButton(&RecoverPagesDialog::laterButton, rows));
    form = fixture.start();
    QCOMPARE(rows, QStringList{"page2 | " + timeText(1766415001) + " | 1"});
}

// File > Revert to Saved holds for a modified page that has a file; it asks,
// saying that Undo cannot bring the changes back, and reads the file in
// place of the page, whose copy then goes.
void RecoveryTest::aRecoveredPageRevertsToItsFile()
{
    EditorFixture fixture;
    const QString file = fixture.writePage(QStringLiteral("site.wbl"), {"as saved"});
    const RecoveryFolder folder(fixture.recoveryPath.toStdString());
    QVERIFY(folder.writeCopy("1-1-1", pageOf({"as saved", "typed later"}, "Changed"),
                             {file.toStdString(), false, 1766415000, endedRun()}));
    fixture.interaction.dialogAnswers.push_back([](QDialog&) { return int(RecoverPagesDialog::Recover); });
    auto form = fixture.start();
    QAction& revert = form->actions().action("file.revert");
    const auto holds = [&] { return form->commandStates().holds(Command::RevertToSaved); };
    QCOMPARE(form->pageWindows().size(), 1);
    PageDocument& recovered = form->pageWindows().at(0)->document();
    QVERIFY(recovered.modified());
    QVERIFY(holds());

    const QString question = "Revert " + file +
                             " to the file as saved? The changes made in this window will be lost, and Undo cannot "
                             "bring them back.";
    fixture.interaction.confirmAnswers = {Answer::No};
    revert.trigger();
    QCOMPARE(fixture.interaction.confirmations, QStringList{question});
    QCOMPARE(recovered.page().count(), 2);

    fixture.interaction.confirmAnswers = {Answer::Yes};
    revert.trigger();
    QCOMPARE(fixture.interaction.confirmations.size(), 2);
    QCOMPARE(pageFileText(recovered.page()), pageFileText(readPageFile(file.toStdString()).page));
    QVERIFY(!recovered.modified());
    QVERIFY(!recovered.history().canUndo());
    QVERIFY(!holds());
    QTRY_VERIFY(folder.copies().empty());

    // Changed again it holds; a page without a file has nothing to go back to.
    recovered.history().markModified();
    QVERIFY(holds());
    form->files().newPage();
    form->pageWindows().at(0)->document().history().markModified();
    QVERIFY(!holds());
    revert.trigger();
    QCOMPARE(fixture.interaction.confirmations.size(), 2);
    QVERIFY(fixture.interaction.allAnswered());
}

void RecoveryTest::copiesOfARunningEditorAreNotOffered_data()
{
    QTest::addColumn<bool>("byLock");
    QTest::newRow("its process runs") << false;
    // As an editor in another PID namespace or on another machine is seen:
    // its process identity names no running process here, its lock is held.
    QTest::newRow("its lock is held") << true;
}

void RecoveryTest::copiesOfARunningEditorAreNotOffered()
{
    QFETCH(bool, byLock);
    EditorFixture fixture;
    const RecoveryFolder folder(fixture.recoveryPath.toStdString());
    QVERIFY(folder.make());
    QProcess other;
    if (byLock)
    {
        QVERIFY(QDir().mkpath(fixture.recoveryPath + QStringLiteral("/.locks")));
        other.start(QStringLiteral("flock"), {QStringLiteral("-o"), QString::fromStdString(folder.lockPath(endedRun())),
                                              QStringLiteral("sleep"), QStringLiteral("30")});
    }
    else
        other.start(QStringLiteral("sleep"), {QStringLiteral("30")});
    QVERIFY(other.waitForStarted());
    const std::optional<ProcessIdentity> running =
        byLock ? std::optional<ProcessIdentity>(endedRun()) : processIdentity(static_cast<long>(other.processId()));
    QVERIFY(running);
    if (byLock)
        QTRY_COMPARE(lockState(folder.lockPath(endedRun())), LockState::Held);
    const std::string name = recoveryCopyName(*running, 1);
    QVERIFY(folder.writeCopy(name, pageOf({"theirs"}, ""), {"page1", true, std::time(nullptr), *running}));
    const QStringList before = folderFiles(fixture);

    auto form = fixture.start();
    QCOMPARE(fixture.interaction.dialogTitles, QStringList{"About Webloom"});
    QVERIFY(fixture.interaction.errors.isEmpty());
    QVERIFY(form->pageWindows().isEmpty());
    // Nor does this editor delete them when it ends.
    QVERIFY(form->close());
    QCOMPARE(folderFiles(fixture), before);
    other.kill();
    other.waitForFinished();
}

// Plants a good and a damaged copy and answers Discard. The good one is listed and deleted; the
// damaged one is missing from the list, reported once and left in place, since the user never got
// to decide about it.
void RecoveryTest::unreadableCopyIsKeptAndReported()
{
    EditorFixture fixture;
    const RecoveryFolder folder(fixture.recoveryPath.toStdString());
    QVERIFY(folder.writeCopy("1-1-1", pageOf({"fine"}, ""), {"page1", true, 1766415000, endedRun()}));
    QVERIFY(folder.writeCopy("1-1-2", pageOf({"damaged"}, ""), {"page2", true, 1766415001, endedRun()}));
    // Only the page file is overwritten. The record written by writeCopy stays intact, so the copy
    // is still found but its page cannot be read.
    QVERIFY(writeFileAtomically(folder.pageFilePath("1-1-2"), "not a page file\r\n"));

    QStringList rows;
    fixture.interaction.dialogAnswers.push_back(pressButton(&RecoverPagesDialog::discardButton, rows));
    auto form = fixture.start();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(fixture.interaction.errors.size(), 1);
    QVERIFY(fixture.interaction.errors.at(0).contains(fixture.recoveryPath));
    QVERIFY(fixture.interaction.errors.at(0).contains(QStringLiteral("1-1-2")));
    // A copy is a pair of files, the record and the page; both of the damaged one remain and both
    // of the discarded one are gone.
    QCOMPARE(folderFiles(fixture), (QStringList{"1-1-2.rec", "1-1-2.wbl"}));
    QVERIFY(fixture.interaction.allAnswered());
}

void RecoveryTest::endSignalsEndAsExitWithoutQuestions_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGHUP") << SIGHUP;
}

// A log-out ends the editor as File > Exit does, without asking: the open
// pages are recorded, and the copies of the unsaved ones stay for the next
// start, written as the pages are at that moment.
void RecoveryTest::endSignalsEndAsExitWithoutQuestions()
{
    QFETCH(int, signalNumber);
    EditorFixture fixture;
    const QString file = fixture.writePage(QStringLiteral("site.wbl"), {"as saved"});
    const QString other = fixture.writePage(QStringLiteral("other.wbl"), {"untouched"});
    auto form = fixture.start();
    EndSignals endSignals;
    QVERIFY(endSignals.isActive());
    QObject::connect(&endSignals, &EndSignals::endRequested, form.get(), &MainWindow::endWithoutQuestions);
    QVERIFY(form->files().openPageFile(other, true));
    PageWindow* page = form->files().openPageFile(file, true);
    fixture.interaction.inputAnswers = {QStringLiteral("Typed just before"), QStringLiteral("Never saved")};
    form->pageOptions().editPageTitle();
    form->files().newPage();
    form->pageOptions().editPageTitle();

    QVERIFY(::raise(signalNumber) == 0);
    QTRY_VERIFY(!form->isVisible());
    QVERIFY2(fixture.interaction.unexpected.isEmpty(), qPrintable(fixture.interaction.unexpected.join(QLatin1Char('\n'))));
    QCOMPARE(fixture.profileValue("Number of Files"), std::string("2"));
    QCOMPARE(fixture.profileValue("OpenFile1"), other.toStdString());
    QCOMPARE(fixture.profileValue("OpenFile2"), file.toStdString());
    QVERIFY(page->document().page().modified()); // nothing was saved
    const RecoveryFolder folder(fixture.recoveryPath.toStdString());
    std::vector<RecoveryCopy> copies = folder.copies();
    QCOMPARE(copies.size(), std::size_t(2));
    QStringList titles;
    for (const RecoveryCopy& copy : copies)
        titles << QString::fromStdString(folder.readCopy(copy).page.title());
    titles.sort();
    QCOMPARE(titles, (QStringList{"Never saved", "Typed just before"}));
}

// The session ends while a dialog waits for an answer: the dialog is
// closed unanswered and the editor still ends, its unsaved page kept.
void RecoveryTest::anOpenDialogDoesNotHoldTheEndUp()
{
    EditorFixture fixture;
    const QString file = fixture.writePage(QStringLiteral("site.wbl"), {"as saved"});
    auto form = fixture.start();
    EndSignals endSignals;
    QObject::connect(&endSignals, &EndSignals::endRequested, form.get(), &MainWindow::endWithoutQuestions);
    QVERIFY(form->files().openPageFile(file, true));
    fixture.interaction.inputAnswers = {QStringLiteral("Typed just before")};
    form->pageOptions().editPageTitle();

    QDialog question(form.get());
    question.setModal(true);
    // A timer of 0 fires once exec() runs its event loop, so the signal arrives while the dialog
    // is open.
    QTimer::singleShot(0, &question, [] { ::raise(SIGTERM); });
    QTimer::singleShot(5000, &question, &QDialog::accept); // a hung end fails, it does not hang
    // Rejected means the ending editor closed the dialog; the timer above would give Accepted.
    QCOMPARE(question.exec(), int(QDialog::Rejected));
    QTRY_VERIFY(!form->isVisible());
    QCOMPARE(fixture.profileValue("OpenFile1"), file.toStdString());
    // The edit made just before the dialog opened must survive as the single copy.
    QCOMPARE(RecoveryFolder(fixture.recoveryPath.toStdString()).copies().size(), std::size_t(1));
}

QTEST_MAIN(RecoveryTest)
#include "recovery_test.moc"
