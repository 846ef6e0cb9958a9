// The browser preview with the real engine, offscreen: an edit of the page
// reaches what the engine shows, and no HTML file is written.

#include "editorfixture.h"
#include "gui/app/commands/filecommands.h"
#include "gui/app/commands/pageoptions.h"
#include "gui/app/commands/previewcommands.h"

#include "gui/app/docks/previewdock.h"
#include "gui/preview/browserpreview.h"
#include "gui/preview/webenginestart.h"
#include "previewscript.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>

namespace webloom {

class BrowserPreviewTest : public QObject {
    Q_OBJECT

private:
    static QVariant evaluate(QWebEngineView& view, const QString& script) { return evaluateInPreview(view, script); }

private slots:
    void anEditReachesThePreviewAndNoHtmlFileIsWritten()
    {
        EditorFixture fixture;
        const QString file = fixture.writePage(QStringLiteral("index.wbl"), {"First text"});
        auto form = fixture.start();
        // The factory has to be in place before the preview is toggled on, and it is what makes
        // the cast of the dock's panel to BrowserPreview valid.
        form->preview().setPreviewFactory(&BrowserPreview::make);
        QVERIFY(form->files().openPageFile(file, true));
        form->preview().toggleBrowserPreview();
        QVERIFY2(fixture.interaction.errors.isEmpty(), qPrintable(fixture.interaction.errors.join(QLatin1Char('\n'))));
        auto& preview = static_cast<BrowserPreview&>(form->preview().previewDock()->panel());
        QWebEngineView& view = preview.view();
        // The engine loads and runs scripts asynchronously, so the title is asked for again until
        // it matches or 15 seconds pass.
        QTRY_COMPARE_WITH_TIMEOUT(evaluate(view, QStringLiteral("document.title")).toString(),
                                  QStringLiteral("Title of index.wbl"), 15000);
        QCOMPARE(evaluate(view, QStringLiteral("document.body.innerText.trim()")).toString(), QStringLiteral("First text"));
        // RemoveFilename keeps the path up to its last slash, so this compares folders: the
        // document's URL must lie in the page's own folder, against which relative links resolve.
        QCOMPARE(view.url().adjusted(QUrl::RemoveFilename), QUrl::fromLocalFile(QFileInfo(file).absolutePath() + QLatin1Char('/')));

        // The answer is queued first because editPageTitle() asks for the title while it runs.
        fixture.interaction.inputAnswers.push_back(QStringLiteral("Edited title"));
        form->pageOptions().editPageTitle();
        QTRY_COMPARE_WITH_TIMEOUT(evaluate(view, QStringLiteral("document.title")).toString(),
                                  QStringLiteral("Edited title"), 15000);
        QVERIFY(!QFile::exists(fixture.path(QStringLiteral("index.htm"))));
    }

    // The page's own script is off; the preview's scrolling still runs.
    void theMarkedObjectComesIntoViewAndARefreshKeepsThePlace()
    {
        QWidget window;
        window.resize(400, 300);
        // Declared after the window it is built on, so it is destroyed while that window still
        // exists.
        BrowserPreview preview(&window);
        preview.widget()->resize(400, 300);
        window.show();
        QByteArray html;
        for (int i = 0; i < 200; ++i)
            html += "<P>Line " + QByteArray::number(i) + "</P>";
        // The mark follows 200 paragraphs, far below what a view 300 pixels high can show, so it
        // comes into view only by scrolling.
        html += QByteArray("<SPAN ID=\"") + PreviewMarkId + "\"></SPAN><P>Selected</P>";
        const QUrl base = QUrl::fromLocalFile(QDir::tempPath() + QLatin1Char('/'));
        preview.showHtml(html, base, true);
        QWebEnginePage& page = *preview.view().page();
        // A freshly loaded page starts at 0, so an offset beyond 1000 shows that the preview moved
        // to the mark.
        QTRY_VERIFY_WITH_TIMEOUT(page.scrollPosition().y() > 1000, 15000);
        const qreal place = page.scrollPosition().y();
        // The new paragraph goes in after the mark, so nothing above it shifts and the old offset
        // still shows the same lines.
        preview.showHtml(html + "<P>More</P>", base, false);
        // Waiting for the new text comes first: until the refresh has loaded, the old page is
        // still at the old place and the next check would pass without testing anything.
        QTRY_VERIFY_WITH_TIMEOUT(evaluate(preview.view(), QStringLiteral("document.body.innerText")).toString()
                                     .contains(QLatin1String("More")), 15000);
        QTRY_COMPARE_WITH_TIMEOUT(page.scrollPosition().y(), place, 15000);
    }
};

} // namespace webloom

// Written out in place of QTEST_MAIN, which would create the application itself and leave no room
// for the web engine's preparation before it. The exit code is qExec's result, which is nonzero
// when a test fails.
int main(int argc, char** argv)
{
    webloom::prepareWebEngine();
    QApplication application(argc, argv);
    webloom::BrowserPreviewTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "browserpreview_test.moc"
