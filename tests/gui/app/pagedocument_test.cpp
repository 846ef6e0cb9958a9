// A page document tells its followers what happened: content and selection
// apart, the modified flag as a transition, a save with its path; the
// document manager finds an open file under another spelling of its path,
// names the current document as the frame activates and closes windows, and
// tells of a document about to close while it is still whole.
#include "editorfixture.h"

#include "gui/app/documents/documentmanager.h"
#include "gui/app/documents/usedfileswatch.h"
#include "gui/app/commands/actionregistry.h"
#include "gui/app/windows/pagesaving.h"
#include "gui/app/windows/pagewindows.h"

#include <QAction>
#include <QMdiSubWindow>

#include <QDir>
#include <QFile>
#include <QSignalSpy>

#include <filesystem>
#include <fstream>

using namespace webloom;

namespace {

// The inotify instances this process holds, each one a watcher's.
int inotifyInstances()
{
    int count = 0;
    std::error_code error;
    for (const auto& fd : std::filesystem::directory_iterator("/proc/self/fd", error))
        if (std::filesystem::read_symlink(fd.path(), error).string() == "anon_inode:inotify")
            ++count;
    return count;
}

void rewritePicture(const QString& path, const std::string& bytes)
{
    std::ofstream(path.toStdString(), std::ios::binary | std::ios::trunc) << bytes;
}

} // namespace

class PageDocumentTest : public QObject {
    Q_OBJECT

private slots:
    void signalsSayWhatHappened()
    {
        EditorFixture fixture;
        ProfileFile profile(fixture.profilePath.toStdString());
        DocumentManager manager(profile);
        fixture.checkNotesOf(manager);
        PageDocument* document = &manager.create(QStringLiteral("page1"));
        PageRecord read;
        read.append({"!@#NFFF", "Text0", "one"});
        read.append({"!@#NFFF", "Text1", "two"});
        read.markUntitled();
        document->history().load(std::move(read));
        QSignalSpy content(document, &PageDocument::contentChanged);
        QSignalSpy selection(document, &PageDocument::selectionChanged);
        QSignalSpy modified(document, &PageDocument::modifiedChanged);
        QSignalSpy saved(document, &PageDocument::saved);

        document->select(1);
        document->select(PageRecord::NoSelection);
        QCOMPARE(selection.count(), 2);
        QCOMPARE(content.count(), 0);
        QCOMPARE(modified.count(), 0);

        document->history().setTitle("A title");
        document->history().move(0, 1);
        QCOMPARE(content.count(), 2);
        QCOMPARE(modified.count(), 1); // two edits, one transition
        QCOMPARE(modified.at(0).at(0).toBool(), true);

        const QString path = fixture.path(QStringLiteral("saved.wbl"));
        fixture.interaction.saveAnswers = {path};
        QCOMPARE(savePage(*document, false, fixture.interaction, nullptr), SaveOutcome::Saved);
        QCOMPARE(document->fileName(), path);
        QCOMPARE(saved.count(), 1);
        QCOMPARE(modified.count(), 2);
        QCOMPARE(modified.at(1).at(0).toBool(), false);
        QCOMPARE(manager.documentOfFile(path), document);
        QVERIFY(fixture.profileText().find("saved.wbl") != std::string::npos); // in Recent Files
    }

    void findsAFileUnderAnySpelling()
    {
        EditorFixture fixture;
        const QString file = fixture.writePage(QStringLiteral("a.wbl"), {"one"});
        ProfileFile profile(fixture.profilePath.toStdString());
        DocumentManager manager(profile);
        fixture.checkNotesOf(manager);
        const OpenedPage opened = manager.open(file);
        QVERIFY(opened);
        QCOMPARE(opened.document->page().count(), 1); // read into its document
        QCOMPARE(manager.documents(), QList<PageDocument*>{opened.document});
        QVERIFY(opened.warning.isEmpty());
        const QString link = fixture.path(QStringLiteral("link.wbl"));
        QVERIFY(QFile::link(file, link));
        const QString roundabout = fixture.path(QStringLiteral("sub/../a.wbl"));
        QVERIFY(QDir().mkpath(fixture.path(QStringLiteral("sub"))));
        for (const QString& spelling : {file, link, roundabout})
            QCOMPARE(manager.documentOfFile(spelling), opened.document);
        manager.closeDocument(*opened.document);
        QCOMPARE(manager.documentOfFile(file), nullptr);

        // An unreadable file gives no document and the reader's message, for
        // the caller to show: the manager shows nothing.
        const QString missing = fixture.path(QStringLiteral("missing.wbl"));
        const OpenedPage unread = manager.open(missing);
        QVERIFY(!unread);
        QCOMPARE(unread.error, QString::fromLocal8Bit(readPageFile(missing.toStdString()).message));
        QVERIFY(manager.documents().isEmpty());
        QVERIFY(fixture.interaction.errors.isEmpty());
    }

    // The modified flag is where the history stands against its clean point,
    // for a new untitled page as for one read from its file: coming back to
    // the point clears it, leaving it sets it, saving moves the point.
    void modifiedFollowsTheCleanPoint_data()
    {
        QTest::addColumn<bool>("untitled");
        QTest::newRow("new untitled page") << true;
        QTest::newRow("page read from its file") << false;
    }
    void modifiedFollowsTheCleanPoint()
    {
        QFETCH(bool, untitled);
        EditorFixture fixture;
        ProfileFile profile(fixture.profilePath.toStdString());
        DocumentManager manager(profile);
        fixture.checkNotesOf(manager);
        PageDocument* document = &manager.create(QStringLiteral("page1"));
        PageRecord read;
        read.append({"!@#NFFF", "Text0", "one"});
        document->history().load(std::move(read));
        if (untitled)
            document->markUntitled();
        QCOMPARE(document->untitled(), untitled);
        PageHistory& history = document->history();
        PageNoteChecker notes(document->page());
        QSignalSpy transitions(document, &PageDocument::modifiedChanged);
        QList<bool> expected;
        const auto expectModified = [&](bool modified, const char* after) {
            if (document->modified() != modified || history.atCleanPoint() == modified)
                QFAIL(qPrintable(QStringLiteral("after %1 the page is %2modified, %3 its clean point")
                                     .arg(QLatin1String(after), document->modified() ? "" : "not ",
                                          history.atCleanPoint() ? "at" : "away from")));
            if (expected.isEmpty() ? modified : expected.last() != modified)
                expected << modified;
            QList<bool> heard;
            for (const QList<QVariant>& signal : transitions)
                heard << signal.at(0).toBool();
            QCOMPARE(heard, expected);
        };
        expectModified(false, "the start");

        history.setTitle("A title");
        expectModified(true, "an edit");
        document->select(0);
        expectModified(true, "selecting");
        history.undo();
        expectModified(false, "undoing it");
        history.redo();
        expectModified(true, "redoing it");

        QVERIFY(document->writeTo(fixture.path(QStringLiteral("saved.wbl"))));
        QVERIFY(!document->untitled());
        expectModified(false, "saving");
        history.undo();
        expectModified(true, "undoing past the save");
        history.redo();
        expectModified(false, "coming back to the save");

        // A page whose file went away has no clean point to come back to.
        history.move(0, 0);
        expectModified(false, "a drop on its own place");
        history.markModified();
        expectModified(true, "losing its file");
        history.setTitle("Another title");
        history.undo();
        history.undo();
        expectModified(true, "undoing every step");
        QVERIFY2(notes.faults().empty(), notes.report().c_str());
    }

    void currentDocumentFollowsTheFrame()
    {
        EditorFixture fixture;
        auto form = fixture.start();
        DocumentManager& manager = form->documents();
        QCOMPARE(manager.currentDocument(), nullptr);
        QSignalSpy current(&manager, &DocumentManager::currentDocumentChanged);
        const auto told = [&current] {
            QList<PageDocument*> documents;
            for (const QList<QVariant>& arguments : std::as_const(current))
                documents << arguments.at(0).value<PageDocument*>();
            current.clear();
            return documents;
        };
        QAction& undo = form->actions().action(QStringLiteral("edit.undo"));

        PageWindow* first = form->NewPage(QStringLiteral("first"));
        PageDocument* firstDocument = &first->document();
        QCOMPARE(told(), QList<PageDocument*>{firstDocument});
        QCOMPARE(first->document().history().place({"!@#NFFF", "Text0", "one"}, 0).status, EditOutcome::Status::Done);
        QVERIFY(undo.isEnabled());
        PageWindow* second = form->NewPage(QStringLiteral("second"));
        PageDocument* secondDocument = &second->document();
        QCOMPARE(told(), QList<PageDocument*>{secondDocument});
        QCOMPARE(manager.currentDocument(), secondDocument);
        QCOMPARE(form->pages().active(), second);
        QVERIFY(!undo.isEnabled()); // the undo actions follow the current page

        // Bringing a window forward makes its document current, once.
        form->pages().bringForward(*first, false);
        QCOMPARE(told(), QList<PageDocument*>{firstDocument});
        QVERIFY(undo.isEnabled());
        form->pages().bringForward(*first, false);
        QVERIFY(told().isEmpty());

        // The current one closes: the one left is current, and the closed
        // one is off the list at once, before its window is freed.
        QSignalSpy aboutToClose(&manager, &DocumentManager::documentAboutToClose);
        first->document().history().markSaved();
        PageWindows::close(*first);
        QCOMPARE(aboutToClose.count(), 1);
        QCOMPARE(aboutToClose.at(0).at(0).value<PageDocument*>(), firstDocument);
        QCOMPARE(manager.documents(), QList<PageDocument*>{secondDocument});
        QCOMPARE(manager.currentDocument(), secondDocument);
        QCOMPARE(told(), QList<PageDocument*>{secondDocument});
        QCOMPARE(form->pageWindows(), QList<PageWindow*>{second});
        EditorFixture::freeClosedWindows();

        // The last one closes: none is current.
        PageWindows::close(*second);
        QCOMPARE(told(), QList<PageDocument*>{nullptr});
        QCOMPARE(manager.currentDocument(), nullptr);
        QVERIFY(manager.documents().isEmpty());
        QVERIFY(!undo.isEnabled());
        QVERIFY(!form->commandStates().holds(Command::SaveFile));
        EditorFixture::freeClosedWindows();
        QVERIFY(fixture.interaction.unexpected.isEmpty());
    }

    void aClosingDocumentIsWholeUntilItGoes()
    {
        EditorFixture fixture;
        ProfileFile profile(fixture.profilePath.toStdString());
        DocumentManager manager(profile);
        fixture.checkNotesOf(manager);
        PageDocument& kept = manager.create(QStringLiteral("kept"));
        PageDocument& closing = manager.create(QStringLiteral("closing"));
        PageRecord read;
        read.append({"!@#NFFF", "Text0", "one"});
        closing.history().load(std::move(read));
        QPointer<PageDocument> guarded(&closing);
        QStringList seen;
        connect(&manager, &DocumentManager::documentAboutToClose, this, [&](PageDocument* document) {
            // Still listed and whole while its followers let go of it.
            seen << document->fileName() + QStringLiteral(" %1 %2").arg(document->page().count()).arg(manager.isOpen(*document));
        });
        manager.closeDocument(closing);
        QCOMPARE(seen, QStringList{QStringLiteral("closing 1 1")});
        QCOMPARE(manager.documents(), QList<PageDocument*>{&kept});
        QVERIFY(!manager.isOpen(closing));
        QCOMPARE(manager.documentOfFile(QStringLiteral("closing")), nullptr);
        // Freed once the events under way have run; a second close is nothing.
        QVERIFY(guarded);
        manager.closeDocument(closing);
        QCOMPARE(seen.size(), 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!guarded);
    }

    // Every open page's watches share one watcher; a picture that two pages
    // use is told to both, and to a page that does not use it not at all;
    // closing one page leaves the other watching it.
    void openPagesShareOneWatcher()
    {
        EditorFixture fixture;
        ProfileFile profile(fixture.profilePath.toStdString());
        const QString shared = fixture.path(QStringLiteral("shared.gif"));
        // In a folder of its own, so that events in the shared folder do not reach it.
        QVERIFY(QDir().mkpath(fixture.path(QStringLiteral("other"))));
        const QString own = fixture.path(QStringLiteral("other/own.gif"));
        rewritePicture(shared, "GIF89a shared");
        rewritePicture(own, "GIF89a own");
        const int before = inotifyInstances();
        DocumentManager manager(profile);
        std::vector<PageDocument*> pages;
        for (int p = 0; p < 6; ++p) {
            const std::string picture = p == 5 ? "other/own.gif" : "shared.gif";
            const QString file = fixture.writeObjects(QStringLiteral("page%1.wbl").arg(p),
                                                      {{"!#$NFFFB", "Picture0", picture, "", ""}});
            OpenedPage opened = manager.open(file);
            QVERIFY2(opened, qPrintable(opened.error));
            pages.push_back(opened.document);
        }
        QCOMPARE(inotifyInstances() - before, 1);
        QTest::qWait(2 * UsedFilesWatch::PauseMs); // the page files' own events pass

        QSignalSpy first(pages[0], &PageDocument::usedFilesChanged);
        QSignalSpy second(pages[1], &PageDocument::usedFilesChanged);
        QSignalSpy other(pages[5], &PageDocument::usedFilesChanged);
        rewritePicture(shared, "GIF89a shared, changed");
        QTRY_VERIFY(first.count() > 0 && second.count() > 0);
        QTest::qWait(2 * UsedFilesWatch::PauseMs);
        QCOMPARE(other.count(), 0);

        manager.closeDocument(*pages[0]);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        second.clear();
        rewritePicture(shared, "GIF89a shared, changed again");
        QTRY_VERIFY(second.count() > 0);
        QTRY_COMPARE(other.count(), 0);
        rewritePicture(own, "GIF89a own, changed");
        QTRY_VERIFY(other.count() > 0);
    }
};

QTEST_MAIN(PageDocumentTest)
#include "pagedocument_test.moc"
