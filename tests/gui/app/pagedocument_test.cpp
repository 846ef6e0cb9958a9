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
        PageRecord& page = document->page();
        page.append({"!@#NFFF", "Text0", "one"});
        page.append({"!@#NFFF", "Text1", "two"});
        page.markUntitled();
        QSignalSpy content(document.get(), &PageDocument::contentChanged);
        QSignalSpy selection(document.get(), &PageDocument::selectionChanged);
        QSignalSpy modified(document.get(), &PageDocument::modifiedChanged);
        QSignalSpy saved(document.get(), &PageDocument::saved);

        page.select(1);
        page.select(PageRecord::NoSelection);
        QCOMPARE(selection.count(), 2);
        QCOMPARE(content.count(), 0);
        QCOMPARE(modified.count(), 0);

        page.setTitle("A title");
        page.MoveObject(0, 1);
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
};

QTEST_MAIN(PageDocumentTest)
#include "pagedocument_test.moc"
