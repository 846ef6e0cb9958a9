// Opening a page: a slow open shows its progress and can be cancelled, and
// a page measured in slices is the page measured at once.
#include "core/files/pagefilereader.h"
#include "gui/app/commands/filecommands.h"
#include "gui/app/windows/pagewindows.h"
#include "editorfixture.h"
#include "gui/app/windows/pageview.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressDialog>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

#include <filesystem>
#include <fstream>

using namespace webloom;

class OpenProgressTest : public QObject {
    Q_OBJECT

private slots:
    void cancelledOpenLeavesNoPage();
    void pageMeasuredInSlicesIsThePageMeasuredAtOnce();
    void tooLargeFileIsRefusedOnOpenAndReload();
    void openedPageIsReadBeforeItsWindowIsMade();
};

namespace {

// Texts of many widths, so that fitting to the window shows in the boxes.
std::vector<std::string> manyTexts(int count)
{
    std::vector<std::string> texts;
    for (int i = 0; i < count; ++i)
        texts.push_back(std::string(static_cast<std::size_t>(1 + (i * 37) % 150), static_cast<char>('a' + i % 26)));
    return texts;
}

QList<QRect> objectBoxes(const PageWindow& page)
{
    QList<QRect> boxes;
    for (int i = 0; i < page.document().page().count(); ++i)
        boxes << page.view().boxInView(i);
    return boxes;
}

// Presses Cancel in the first progress box of form as soon as events run.
void cancelProgressOf(MainWindow& form, QStringList& labels)
{
    QTimer::singleShot(0, &form, [&form, &labels] {
        auto* progress = form.findChild<QProgressDialog*>();
        QVERIFY(progress && progress->isVisible());
        labels << progress->labelText();
        progress->cancel();
    });
}

} // namespace

void OpenProgressTest::cancelledOpenLeavesNoPage()
{
    EditorFixture fixture;
    const QString path = fixture.writePage(QStringLiteral("slow.wbl"), manyTexts(64), true);
    auto form = fixture.start();
    form->files().setOpenProgressDelay(0);
    const std::string profileBefore = fixture.profileText();

    QStringList labels;
    cancelProgressOf(*form, labels);
    QCOMPARE(form->files().openOrActivate(path), nullptr);
    EditorFixture::freeClosedWindows();
    QCOMPARE(labels, QStringList{QStringLiteral("Opening ") + path});
    QVERIFY(form->pageWindows().isEmpty());
    QVERIFY(form->documents().documents().isEmpty());
    QCOMPARE(form->pages().windowOfFile(path), nullptr);
    QCOMPARE(fixture.profileText(), profileBefore); // not in Recent Files either
    QVERIFY(fixture.interaction.errors.isEmpty());
    QVERIFY(fixture.interaction.unexpected.isEmpty());
    QVERIFY(!QDir(fixture.recoveryPath).exists() || QDir(fixture.recoveryPath).isEmpty());

    // The next open of the same file is a whole one.
    PageWindow* page = form->files().openOrActivate(path);
    QVERIFY(page && !page->awaitsMeasuring());
    QCOMPARE(page->document().page().count(), 64 * 2 - 1);
    QVERIFY(fixture.noteFaults->isEmpty());
}

void OpenProgressTest::pageMeasuredInSlicesIsThePageMeasuredAtOnce()
{
    // With no delay the progress box shows and events run between the
    // slices; with the usual delay a quick open shows nothing. Either way
    // the page is the one a window measuring it at once shows.
    for (const int delay : {0, OpenProgressDelay}) {
        EditorFixture fixture;
        const QString path = fixture.writePage(QStringLiteral("page.wbl"), manyTexts(40), true);
        auto form = fixture.start();
        form->files().setOpenProgressDelay(delay);
        PageWindow* opened = form->files().openPageFile(path, true);
        QVERIFY(opened && !opened->awaitsMeasuring());
        QVERIFY(opened->updatesEnabled());
        QCOMPARE(form->findChild<QProgressDialog*>(), nullptr); // gone with its open

        EditorFixture other;
        auto atOnceForm = other.start();
        PageWindow* atOnce = atOnceForm->NewPage(QStringLiteral("page.wbl"));
        atOnce->parentWidget()->resize(opened->parentWidget()->size());
        atOnce->document().history().load(readPageFile(path.toStdString()).page);

        const QList<QRect> boxes = objectBoxes(*opened);
        QCOMPARE(boxes.size(), 40 * 2 - 1);
        QCOMPARE(boxes, objectBoxes(*atOnce));
        QVERIFY(boxes.back().bottom() > opened->outerHeight()); // a page that scrolls
        QCoreApplication::sendPostedEvents();
        QCOMPARE(opened->view().verticalScrollBar()->maximum(), atOnce->view().verticalScrollBar()->maximum());
        QVERIFY(!opened->document().page().modified());
        QVERIFY(fixture.interaction.unexpected.isEmpty());
    }
}

void OpenProgressTest::tooLargeFileIsRefusedOnOpenAndReload()
{
    EditorFixture fixture;
    const QString path = fixture.writePage(QStringLiteral("large.wbl"), {"small at first"});
    auto form = fixture.start();
    PageWindow* page = form->files().openPageFile(path, true);
    QVERIFY(page);
    // The file grows past what a page file may hold: a page signature and
    // then room enough.
    std::filesystem::resize_file(path.toStdString(), MaxPageFileBytes + 1);
    const QString message = QString::fromStdString(pageFileTooLargeMessage(path.toStdString()));

    // Read again: refused, and the page keeps what it showed. The document
    // only says why; its window, asked to read the file again, shows it.
    QCOMPARE(page->document().reload().error(), message);
    QVERIFY(fixture.interaction.errors.isEmpty());
    fixture.interaction.confirmAnswers = {Answer::Yes};
    QTRY_COMPARE(fixture.interaction.errors, QStringList{message});
    QCOMPARE(fixture.interaction.confirmations,
             QStringList{QStringLiteral("The file ") + path + QStringLiteral(" has been changed on disk. Reload it?")});
    QCOMPARE(page->document().page().count(), 1);
    QCOMPARE(page->document().page().object(0).line(2), std::string("small at first"));

    // Opened anew: refused, no empty page in its name that a save would
    // write over the file.
    form->documents().closeDocument(page->document());
    delete page->parentWidget();
    QCOMPARE(form->files().openOrActivate(path), nullptr);
    QCOMPARE(fixture.interaction.errors, (QStringList{message, message}));
    QVERIFY(form->pageWindows().isEmpty());
    QCOMPARE(std::filesystem::file_size(path.toStdString()), MaxPageFileBytes + 1);
}

void OpenProgressTest::openedPageIsReadBeforeItsWindowIsMade()
{
    // The document is told as added and current only once it holds the
    // page, and the one window made for it shows that page, not an empty
    // one that a page is handed into afterwards.
    EditorFixture fixture;
    const QString path = fixture.writePage(QStringLiteral("read.wbl"), manyTexts(12), true);
    auto form = fixture.start();
    QStringList seen;
    const auto note = [&](const char* what, PageDocument* document) {
        if (document)
            seen << QStringLiteral("%1 %2 objects, window %3")
                        .arg(QLatin1String(what))
                        .arg(document->page().count())
                        .arg(form->pages().windowOf(document) ? "made" : "not made");
    };
    connect(&form->documents(), &DocumentManager::documentAdded, this,
            [&](PageDocument* document) { note("added", document); });
    connect(&form->documents(), &DocumentManager::currentDocumentChanged, this,
            [&](PageDocument* document) { note("current", document); });

    PageWindow* page = form->files().openPageFile(path, true);
    QVERIFY(page);
    QCOMPARE(seen, (QStringList{QStringLiteral("added 23 objects, window not made"),
                                QStringLiteral("current 23 objects, window made")}));
    QCOMPARE(form->mdiArea().subWindowList().size(), 1);
    QVERIFY(!page->awaitsMeasuring());
    QVERIFY(!page->document().modified());
    QVERIFY(page->layout().box(22).height > 0);
    QCOMPARE(page->document().page().object(0).line(2), manyTexts(1).front());
    QVERIFY(fixture.interaction.errors.isEmpty());
}

QTEST_MAIN(OpenProgressTest)
#include "openprogress_test.moc"
