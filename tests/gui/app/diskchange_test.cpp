// A page file changed on disk by another program while its window is open.
#include "editorfixture.h"
#include "gui/app/commands/filecommands.h"

#include "gui/app/windows/pageview.h"

#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <fstream>

using namespace webloom;

namespace {

// Gives the bytes as they are stored, so comparisons also notice a changed line end.
std::string fileText(const QString& path)
{
    return readWholeFile(path.toStdString()).bytes;
}

// Another program writing the file in place, keeping its inode.
void overwriteInPlace(const QString& path, const std::string& bytes)
{
    // Opening empties the file at once, and the new bytes follow at the latest when the stream
    // closes at the end of the function. A watcher can therefore meet the file empty for a moment.
    std::ofstream out(path.toStdString(), std::ios::binary | std::ios::trunc);
    out << bytes;
}

// The question for a window without changes; for a modified one a further sentence follows it.
QString changedQuestion(const QString& path)
{
    return QStringLiteral("The file ") + path + QStringLiteral(" has been changed on disk. Reload it?");
}

// Long enough for a file event and the watch's retries to have come.
void waitForFileEvents()
{
    // qWait keeps the event loop running, so file notifications and timers arrive, which a plain
    // sleep would hold back.
    QTest::qWait(700);
}

} // namespace

class DiskChangeTest : public QObject {
    Q_OBJECT

private slots:
    void yesReadsTheFileAgain();
    void noKeepsTheWindowAndTheNextSaveAsks();
    void ownSaveAsksNothing();
    void deletedFileKeepsTheWindowModified();
    void renamedAwayAndBackIsReadAgainUnasked();
    void askedOnlyWhenActiveAndNotDragging();
};

void DiskChangeTest::yesReadsTheFileAgain()
{
    EditorFixture fixture;
    const QString file = fixture.writePage(QStringLiteral("page.wbl"), {"mine"});
    const QString other = fixture.writePage(QStringLiteral("other.wbl"), {"theirs", "and more"});
    auto form = fixture.start();
    PageWindow* page = form->ActivePageWindow();
    QVERIFY(page == nullptr);
    page = form->files().openPageFile(file, true);
    QVERIFY(page);

    fixture.interaction.confirmAnswers = {Answer::Yes};
    overwriteInPlace(file, fileText(other));
    QTRY_COMPARE(fixture.interaction.confirmations, QStringList{changedQuestion(file)});
    QCOMPARE(page->document().page().count(), 2);
    QCOMPARE(page->document().page().object(0).Lines.at(2), std::string("theirs"));
    QCOMPARE(page->document().page().title(), std::string("Title of other.wbl"));
    QVERIFY(!page->document().page().modified());
    QVERIFY(page->layout().box(1).height > 0); // measured and laid out
    QCOMPARE(page->view().boxInView(1).top(), page->layout().box(0).height);

    // Read again, the file is the window's own: saving asks nothing more.
    form->files().saveActivePage();
    QVERIFY(fixture.interaction.allAnswered());
}

void DiskChangeTest::noKeepsTheWindowAndTheNextSaveAsks()
{
    EditorFixture fixture;
    const QString file = fixture.writePage(QStringLiteral("page.wbl"), {"mine"});
    auto form = fixture.start();
    PageWindow* page = form->files().openPageFile(file, true);
    page->document().history().place({"#*(", "HRuling0"}, -1);
    page->document().history().markModified();

    // Replaced by a rename, as editors and version control do.
    const std::string theirs = fileText(fixture.writePage(QStringLiteral("theirs.wbl"), {"theirs"}));
    fixture.interaction.confirmAnswers = {Answer::No};
    QVERIFY(writeFileAtomically(file.toStdString(), theirs));
    QTRY_COMPARE(fixture.interaction.confirmations.size(), 1);
    QCOMPARE(fixture.interaction.confirmations.at(0),
             changedQuestion(file) + QStringLiteral(" The changes made in this window will be lost."));
    QCOMPARE(page->document().page().count(), 2);
    QVERIFY(page->document().page().modified());
    waitForFileEvents();
    QCOMPARE(fixture.interaction.confirmations.size(), 1);

    // The close prompt's save is refused at the overwrite question: the
    // window stays, and the other program's file is left alone.
    const QString overwrite = QStringLiteral("The file ") + file + QStringLiteral(" has been changed on disk. Overwrite it?");
    fixture.interaction.confirmAnswers = {Answer::Yes, Answer::No};
    form->files().closeActivePage();
    EditorFixture::freeClosedWindows();
    QCOMPARE(form->pageWindows().size(), 1);
    QCOMPARE(fixture.interaction.confirmations.last(), overwrite);
    QCOMPARE(fileText(file), theirs);
    QVERIFY(page->document().page().modified());

    fixture.interaction.confirmAnswers = {Answer::Yes};
    form->files().saveActivePage();
    QCOMPARE(fixture.interaction.confirmations.last(), overwrite);
    QCOMPARE(fileText(file), pageFileText(page->document().page()));
    QVERIFY(!page->document().page().modified());
    QVERIFY(fixture.interaction.allAnswered());
}

void DiskChangeTest::ownSaveAsksNothing()
{
    EditorFixture fixture;
    const QString file = fixture.writePage(QStringLiteral("page.wbl"), {"mine"});
    const QString copy = fixture.path(QStringLiteral("copy.wbl"));
    auto form = fixture.start();
    PageWindow* page = form->files().openPageFile(file, true);
    page->document().history().markModified();
    form->files().saveActivePage();
    waitForFileEvents();
    // Saved under another name, the watch follows the new file.
    fixture.interaction.saveAnswers = {copy};
    form->files().saveActivePageAs();
    QCOMPARE(page->caption(), copy);
    form->files().saveActivePage();
    waitForFileEvents();
    overwriteInPlace(file, "changed, but no longer this window's file");
    waitForFileEvents();
    QVERIFY(fixture.interaction.confirmations.isEmpty());
    QVERIFY(fixture.interaction.allAnswered());
}

void DiskChangeTest::deletedFileKeepsTheWindowModified()
{
    EditorFixture fixture;
    const QString file = fixture.writePage(QStringLiteral("page.wbl"), {"mine"});
    auto form = fixture.start();
    PageWindow* page = form->files().openPageFile(file, true);
    const std::string before = pageFileText(page->document().page());
    QVERIFY(QFile::remove(file));
    QTRY_VERIFY(page->document().page().modified());
    QCOMPARE(pageFileText(page->document().page()), before);

    form->files().saveActivePage();
    QCOMPARE(fileText(file), before);
    waitForFileEvents();
    QVERIFY(fixture.interaction.confirmations.isEmpty());
    QVERIFY(fixture.interaction.allAnswered());
}

// Renamed away, the page is modified; renamed back unchanged, its file holds
// what the window shows, so it is read again without a question and is
// unmodified. With a change in the window it is asked, and told what the
// window would lose.
void DiskChangeTest::renamedAwayAndBackIsReadAgainUnasked()
{
    EditorFixture fixture;
    const QString file = fixture.writePage(QStringLiteral("page.wbl"), {"one", "two"});
    const QString away = fixture.path(QStringLiteral("away.wbl"));
    auto form = fixture.start();
    PageWindow* page = form->files().openPageFile(file, true);
    const std::string before = pageFileText(page->document().page());

    QVERIFY(QFile::rename(file, away));
    QTRY_VERIFY(page->document().page().modified());
    QVERIFY(QFile::rename(away, file));
    QTRY_VERIFY(!page->document().page().modified());
    waitForFileEvents();
    QVERIFY(fixture.interaction.confirmations.isEmpty());
    QCOMPARE(pageFileText(page->document().page()), before);
    QCOMPARE(fileText(file), before);
    QVERIFY(!page->isWindowModified());

    // A change in the window, and the same rename: the file no longer holds
    // the window's page, and the question says what would be lost.
    page->document().history().place({"#*(", "HRuling0"}, -1);
    fixture.interaction.confirmAnswers = {Answer::No};
    QVERIFY(QFile::rename(file, away));
    waitForFileEvents();
    QVERIFY(QFile::rename(away, file));
    QTRY_COMPARE(fixture.interaction.confirmations,
                 QStringList{changedQuestion(file) + QStringLiteral(" The changes made in this window will be lost.")});
    QCOMPARE(page->document().page().count(), 3);
    QVERIFY(fixture.interaction.allAnswered());
}

void DiskChangeTest::askedOnlyWhenActiveAndNotDragging()
{
    EditorFixture fixture;
    const QString file = fixture.writePage(QStringLiteral("page.wbl"), {"one", "two"});
    const QString front = fixture.writePage(QStringLiteral("front.wbl"), {"front"});
    auto form = fixture.start();
    PageWindow* page = form->files().openPageFile(file, true);
    // Opened last, this page is the active one, and the page that changes on disk lies in the
    // background.
    PageWindow* other = form->files().openPageFile(front, true);
    QCOMPARE(form->ActivePageWindow(), other);

    fixture.interaction.confirmAnswers = {Answer::No};
    overwriteInPlace(file, fileText(front));
    waitForFileEvents();
    QVERIFY(fixture.interaction.confirmations.isEmpty());

    // Active, but with a press held on an object: not in the middle of a drag.
    form->mdiArea().setActiveSubWindow(qobject_cast<QMdiSubWindow*>(page->parentWidget()));
    QWidget* viewport = page->view().viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(10, 5));
    QVERIFY(page->view().isDragging());
    waitForFileEvents();
    QVERIFY(fixture.interaction.confirmations.isEmpty());
    // Released where it was pressed, the mouse moves nothing. The end of the drag lets the
    // question come that has waited since the file changed, and it comes only once.
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(10, 5));
    QTRY_COMPARE(fixture.interaction.confirmations, QStringList{changedQuestion(file)});
    QVERIFY(fixture.interaction.allAnswered());
}

QTEST_MAIN(DiskChangeTest)
#include "diskchange_test.moc"
