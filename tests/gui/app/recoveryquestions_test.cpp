// What the editor says about its recovery folder and its recovered pages: a
// folder it had to close to others or cannot use is named at start; the
// "Recover Pages" list shows each page's whole path; a recovered page whose
// file is no longer the one it came from asks before its first save.
#include "editorfixture.h"
#include "gui/app/commands/filecommands.h"
#include "gui/app/commands/pageoptions.h"

#include "core/files/filestamp.h"
#include "core/recovery/recoveryfolder.h"
#include "gui/app/session/recoverpagesdialog.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTreeWidget>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace webloom;

namespace {

// Copies signed with this identity count as left behind: the process id is live, but the start
// time is one off, so the pair names no running process. With currentProcess() unaltered, the
// copies would belong to this running test and would not be offered.
ProcessIdentity endedRun()
{
    ProcessIdentity ended = currentProcess();
    ended.startTime += 1;
    return ended;
}

} // namespace

// Each test sets up the recovery folder first and calls fixture.start() afterwards, because the
// folder is checked and its copies are offered during the start. Answers are queued in
// fixture.interaction before the call that asks for them.
class RecoveryQuestionsTest : public QObject {
    Q_OBJECT

private slots:
    void anUnsafeRecoveryFolderIsNamedAtStart_data();
    void anUnsafeRecoveryFolderIsNamedAtStart();
    void copiesFoundInAFolderOpenToOthersAreSetAside();
    void theListShowsTheWholePath();
    void aRecoveredPageAsksBeforeWritingOverAChangedFile();
    void aRecoveredPageAsksUnlessItsFileHoldsWhatItStartedFrom_data();
    void aRecoveredPageAsksUnlessItsFileHoldsWhatItStartedFrom();
};

void RecoveryQuestionsTest::anUnsafeRecoveryFolderIsNamedAtStart_data()
{
    QTest::addColumn<bool>("aFile");
    QTest::newRow("a folder open to others is closed") << false;
    QTest::newRow("a file where the folder goes is refused") << true;
}

// Both rows expect exactly one error naming the folder's path. Only the open folder can be put
// right, so the mode is checked for that row alone.
void RecoveryQuestionsTest::anUnsafeRecoveryFolderIsNamedAtStart()
{
    QFETCH(bool, aFile);
    EditorFixture fixture;
    const std::string folder = fixture.recoveryPath.toStdString();
    if (aFile) {
        QFile file(fixture.recoveryPath);
        // Opening for writing creates an empty file, and the QFile closes it at the end of this
        // block, before the editor starts.
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else {
        QVERIFY(QDir().mkpath(fixture.recoveryPath));
        // mkpath leaves the mode to the umask; chmod does not, so the folder is open to others
        // whatever the umask of the test run.
        QCOMPARE(::chmod(folder.c_str(), 0777), 0);
    }
    auto form = fixture.start();
    QCOMPARE(fixture.interaction.errors.size(), 1);
    QVERIFY2(fixture.interaction.errors[0].contains(fixture.recoveryPath), qPrintable(fixture.interaction.errors[0]));
    if (!aFile) {
        struct stat status {};
        QCOMPARE(::stat(folder.c_str(), &status), 0);
        // The mask drops the file type bits of st_mode, leaving the permissions: 0777 has become
        // 0700, the owner's alone.
        QCOMPARE(status.st_mode & 0777, mode_t(0700));
    }
    // A change of a page after that brings no second box.
    form->files().newPage();
    fixture.interaction.inputAnswers = {QStringLiteral("Changed")};
    form->pageOptions().editPageTitle();
    // A copy is written some time after the change, not within it, so the wait gives a failing
    // write time to report before the errors are counted again.
    QTest::qWait(1500);
    QCOMPARE(fixture.interaction.errors.size(), 1);
    // The new page is changed and unsaved, so closing asks about it; No lets the window close.
    fixture.interaction.confirmAnswers = {Answer::No};
    form->close();
}

void RecoveryQuestionsTest::copiesFoundInAFolderOpenToOthersAreSetAside()
{
    EditorFixture fixture;
    const std::string folder = fixture.recoveryPath.toStdString();
    const QString file = fixture.writePage(QStringLiteral("site.wbl"), {"as it was"});
    PageRecord page;
    page.append({"!@#NFFF", "Text0", "planted while the folder was open"});
    QVERIFY(RecoveryFolder(folder).writeCopy("1-1-1", page, {file.toStdString(), false, 1766415000, endedRun()}));
    // The folder is opened up after the write, so the start finds a complete copy of an ended run.
    // Only the folder's mode keeps it from being offered.
    QCOMPARE(::chmod(folder.c_str(), 0777), 0);

    auto form = fixture.start();
    QCOMPARE(fixture.interaction.errors.size(), 1);
    const QString message = fixture.interaction.errors[0];
    QVERIFY2(message.contains(QStringLiteral("it is now closed to them. What was in it has been set aside in ")),
             qPrintable(message));
    QVERIFY(!fixture.interaction.dialogTitles.contains(QStringLiteral("Recover Pages")));
    // Without QDir::Hidden, names that begin with a dot, such as .locks, are left out.
    const QStringList aside = QDir(fixture.recoveryPath).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QCOMPARE(aside.size(), 1);
    QVERIFY(message.contains(fixture.recoveryPath + "/" + aside[0]));
    // The record and its page move together and keep their names, so the pair still belongs
    // together.
    QCOMPARE(QDir(fixture.recoveryPath + "/" + aside[0]).entryList(QDir::Files, QDir::Name),
             (QStringList{"1-1-1.rec", "1-1-1.wbl"}));
    fixture.interaction.confirmAnswers = {Answer::No};
    form->close();
}

void RecoveryQuestionsTest::theListShowsTheWholePath()
{
    EditorFixture fixture;
    // The test writes no page at this path: the list takes its text from the record, not from a
    // file on disk.
    const QString deep = fixture.path(QStringLiteral("a/very/long/path/of/folders/that/does/not/fit/in/the/list/page.wbl"));
    PageRecord page;
    page.append({"!@#NFFF", "Text0", "unsaved"});
    QVERIFY(RecoveryFolder(fixture.recoveryPath.toStdString())
                .writeCopy("1-1-1", page, {deep.toStdString(), false, 1766415000, endedRun()}));
    QString shown;
    QString tip;
    // Starts as Qt's default for item views, so the check for ElideMiddle passes only if the
    // dialog was reached and had set it.
    Qt::TextElideMode elide = Qt::ElideRight;
    fixture.interaction.dialogAnswers.push_back([&](QDialog& dialog) {
        auto* recover = qobject_cast<RecoverPagesDialog*>(&dialog);
        // Any other dialog, or a list without exactly one row, is rejected here. The strings then
        // stay empty and the comparisons below fail, instead of topLevelItem(0) giving a null row.
        if (!recover || recover->copyList()->topLevelItemCount() != 1)
            return int(QDialog::Rejected);
        shown = recover->copyList()->topLevelItem(0)->text(0);
        tip = recover->copyList()->topLevelItem(0)->toolTip(0);
        elide = recover->copyList()->textElideMode();
        return int(RecoverPagesDialog::Later);
    });
    auto form = fixture.start();
    QCOMPARE(shown, deep);
    QCOMPARE(tip, deep);
    // Cut in the middle, the file's name stays in view.
    QCOMPARE(elide, Qt::ElideMiddle);
    QVERIFY(fixture.interaction.allAnswered());
}

void RecoveryQuestionsTest::aRecoveredPageAsksBeforeWritingOverAChangedFile()
{
    EditorFixture fixture;
    const QString file = fixture.writePage(QStringLiteral("site.wbl"), {"as it was"});
    const FileStamp then = fileStamp(file.toStdString());
    PageRecord copied;
    copied.append({"!@#NFFF", "Text0", "unsaved work"});
    RecoveryRecord record{file.toStdString(), false, 1766415000, endedRun()};
    // The stamp is the one read before the file is written over, so it describes the page the copy
    // was made from.
    record.pageStamp = then;
    QVERIFY(RecoveryFolder(fixture.recoveryPath.toStdString()).writeCopy("1-1-1", copied, record));
    // Another program wrote the file after the copy was made.
    fixture.writePage(QStringLiteral("site.wbl"), {"written by someone else", "since"});
    const std::string changed = readWholeFile(file.toStdString()).bytes;

    // Returning the result code stands in for a click on the button. The rows start ticked, so the
    // copy is recovered.
    fixture.interaction.dialogAnswers.push_back([](QDialog&) { return int(RecoverPagesDialog::Recover); });
    auto form = fixture.start();
    QVERIFY(form->ActivePageWindow());
    fixture.interaction.confirmAnswers = {Answer::No};
    form->files().saveActivePage();
    QCOMPARE(fixture.interaction.confirmations.size(), 1);
    QVERIFY2(fixture.interaction.confirmations[0].contains(file), qPrintable(fixture.interaction.confirmations[0]));
    // After No the file still holds the other program's bytes.
    QCOMPARE(readWholeFile(file.toStdString()).bytes, changed);

    // Asked and answered Yes, the page is written.
    fixture.interaction.confirmAnswers = {Answer::Yes};
    // The refused save settled nothing, so the same command asks a second time.
    form->files().saveActivePage();
    QVERIFY(readWholeFile(file.toStdString()).bytes.find("unsaved work") != std::string::npos);
    QVERIFY(fixture.interaction.allAnswered());
}

void RecoveryQuestionsTest::aRecoveredPageAsksUnlessItsFileHoldsWhatItStartedFrom_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("asks");
    QTest::newRow("the file as the copy started from") << "unchanged" << false;
    QTest::newRow("written over in place, its stamp kept") << "in place" << true;
    QTest::newRow("a record of an older run, which cannot tell") << "older record" << true;
}

// The rows differ in what can be known about the file: unaltered, altered behind an equal stamp,
// or described by a stamp alone.
void RecoveryQuestionsTest::aRecoveredPageAsksUnlessItsFileHoldsWhatItStartedFrom()
{
    QFETCH(QString, how);
    QFETCH(bool, asks);
    EditorFixture fixture;
    const QString file = fixture.writePage(QStringLiteral("site.wbl"), {"as it was"});
    const std::string path = file.toStdString();
    const FileStamp then = fileStamp(path);
    PageRecord copied;
    copied.append({"!@#NFFF", "Text0", "unsaved work"});
    RecoveryRecord record{path, false, 1766415000, endedRun()};
    // The other rows set neither stamp nor digest. They differ only in what happens to the file
    // after writeCopy, so the file's contents must be noted during that call; the in-place change
    // has to come after it.
    if (how == "older record")
        record.pageStamp = then; // a stamp and no digest
    QVERIFY(RecoveryFolder(fixture.recoveryPath.toStdString()).writeCopy("1-1-1", copied, record));
    if (how == "in place") {
        std::string text = readWholeFile(path).bytes;
        // Both texts are 9 characters long, so the file keeps its size.
        text.replace(text.find("as it was"), 9, "as it WAS");
        // Without O_TRUNC or a rename, the bytes go over the old ones from offset 0 and the file
        // stays the same one on disk.
        const int fd = ::open(path.c_str(), O_WRONLY);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, text.data(), text.size()), ssize_t(text.size()));
        // The first entry is the access time, left alone; the second is the modification time,
        // split into seconds and nanoseconds: 1766415000123456789 gives 1766415000 and 123456789.
        // It is set after the write, which would otherwise move it again.
        const timespec times[2] = {{0, UTIME_OMIT},
                                   {time_t(then.modifiedNs / 1000000000), long(then.modifiedNs % 1000000000)}};
        QCOMPARE(::futimens(fd, times), 0);
        ::close(fd);
        // Confirms the premise of this row: the stamp cannot show the change, only the contents
        // can.
        QCOMPARE(fileStamp(path), then);
    }
    // Read after the in-place change, so for that row it holds the altered text.
    const std::string before = readWholeFile(path).bytes;

    fixture.interaction.dialogAnswers.push_back([](QDialog&) { return int(RecoverPagesDialog::Recover); });
    auto form = fixture.start();
    QVERIFY(form->ActivePageWindow());
    fixture.interaction.confirmAnswers = {Answer::No};
    form->files().saveActivePage();
    if (asks) {
        // Comparing the whole list also proves that the question came only once.
        QCOMPARE(fixture.interaction.confirmations,
                 QStringList{QStringLiteral("The file ") + file + QStringLiteral(" has been changed on disk. Overwrite it?")});
        QCOMPARE(readWholeFile(path).bytes, before);
        // A refused save leaves the page marked as modified, so its changes still count as
        // unsaved.
        QVERIFY(form->ActivePageWindow()->document().page().modified());
    } else {
        QVERIFY2(fixture.interaction.confirmations.isEmpty(), qPrintable(fixture.interaction.confirmations.join("; ")));
        QVERIFY(readWholeFile(path).bytes.find("unsaved work") != std::string::npos);
        // The No queued for the save was not used in this row; it is taken away so that
        // allAnswered() holds.
        fixture.interaction.confirmAnswers.clear();
    }
    QVERIFY(fixture.interaction.allAnswered());
}

QTEST_MAIN(RecoveryQuestionsTest)
#include "recoveryquestions_test.moc"
