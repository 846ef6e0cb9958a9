// A page document tells its followers what happened: content and selection
// apart, the modified flag as a transition, a save with its path; the
// document manager finds an open file under another spelling of its path.
#include "editorfixture.h"

#include "gui/app/documents/documentmanager.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>

using namespace webloom;

class PageDocumentTest : public QObject {
    Q_OBJECT

private slots:
    void signalsSayWhatHappened()
    {
        EditorFixture fixture;
        ProfileFile profile(fixture.profilePath.toStdString());
        DocumentManager manager(fixture.interaction, profile);
        fixture.checkNotesOf(manager);
        std::unique_ptr<PageDocument> document = manager.create(QStringLiteral("page1"));
        PageRecord read;
        read.append({"!@#NFFF", "Text0", "one"});
        read.append({"!@#NFFF", "Text1", "two"});
        read.markUntitled();
        document->history().load(std::move(read));
        QSignalSpy content(document.get(), &PageDocument::contentChanged);
        QSignalSpy selection(document.get(), &PageDocument::selectionChanged);
        QSignalSpy modified(document.get(), &PageDocument::modifiedChanged);
        QSignalSpy saved(document.get(), &PageDocument::saved);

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
        QCOMPARE(document->save(false), SaveOutcome::Saved);
        QCOMPARE(document->fileName(), path);
        QCOMPARE(saved.count(), 1);
        QCOMPARE(modified.count(), 2);
        QCOMPARE(modified.at(1).at(0).toBool(), false);
        QCOMPARE(manager.documentOfFile(path), document.get());
        QVERIFY(fixture.profileText().find("saved.wbl") != std::string::npos); // in Recent Files
    }

    void findsAFileUnderAnySpelling()
    {
        EditorFixture fixture;
        const QString file = fixture.writePage(QStringLiteral("a.wbl"), {"one"});
        ProfileFile profile(fixture.profilePath.toStdString());
        DocumentManager manager(fixture.interaction, profile);
        fixture.checkNotesOf(manager);
        std::optional<OpenedPage> opened = manager.open(file, true, nullptr);
        QVERIFY(opened);
        opened->takeInto(*opened->document);
        QCOMPARE(opened->document->page().count(), 1);
        const QString link = fixture.path(QStringLiteral("link.wbl"));
        QVERIFY(QFile::link(file, link));
        const QString roundabout = fixture.path(QStringLiteral("sub/../a.wbl"));
        QVERIFY(QDir().mkpath(fixture.path(QStringLiteral("sub"))));
        for (const QString& spelling : {file, link, roundabout})
            QCOMPARE(manager.documentOfFile(spelling), opened->document.get());
        opened->document->markClosed();
        QCOMPARE(manager.documentOfFile(file), nullptr);

        // An unreadable file gives no document, and says so only when asked to.
        QVERIFY(!manager.open(fixture.path(QStringLiteral("missing.wbl")), false, nullptr));
        QVERIFY(fixture.interaction.errors.isEmpty());
        QVERIFY(!manager.open(fixture.path(QStringLiteral("missing.wbl")), true, nullptr));
        QCOMPARE(fixture.interaction.errors.size(), 1);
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
        DocumentManager manager(fixture.interaction, profile);
        std::unique_ptr<PageDocument> document = manager.create(QStringLiteral("page1"));
        PageRecord read;
        read.append({"!@#NFFF", "Text0", "one"});
        document->history().load(std::move(read));
        if (untitled)
            document->markUntitled();
        QCOMPARE(document->untitled(), untitled);
        PageHistory& history = document->history();
        PageNoteChecker notes(document->page());
        QSignalSpy transitions(document.get(), &PageDocument::modifiedChanged);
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
};

QTEST_MAIN(PageDocumentTest)
#include "pagedocument_test.moc"
