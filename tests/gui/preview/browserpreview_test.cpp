// The browser preview with the real engine, offscreen: an edit of the page
// reaches what the engine shows, and no HTML file is written.

#include "editorfixture.h"

#include "gui/app/previewdock.h"
#include "gui/preview/browserpreview.h"
#include "gui/preview/webenginestart.h"

#include <QApplication>
#include <QFile>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace webloom {

class BrowserPreviewTest : public QObject {
    Q_OBJECT

private:
    // The result of a script in the preview, waited for.
    static QVariant evaluate(QWebEngineView& view, const QString& script)
    {
        QVariant result;
        bool done = false;
        view.page()->runJavaScript(script, [&](const QVariant& value) {
            result = value;
            done = true;
        });
        if (!QTest::qWaitFor([&] { return done; }, 10000))
            return QStringLiteral("<no answer>");
        return result;
    }

private slots:
    void anEditReachesThePreviewAndNoHtmlFileIsWritten()
    {
        EditorFixture fixture;
        const QString file = fixture.writePage(QStringLiteral("index.wbl"), {"First text"});
        auto form = fixture.start();
        form->setPreviewFactory(&BrowserPreview::make);
        QVERIFY(form->openPageFile(file, true));
        form->toggleBrowserPreview();
        QVERIFY2(fixture.interaction.errors.isEmpty(), qPrintable(fixture.interaction.errors.join(QLatin1Char('\n'))));
        auto& preview = static_cast<BrowserPreview&>(form->previewDock()->panel());
        QWebEngineView& view = preview.view();
        QTRY_COMPARE_WITH_TIMEOUT(evaluate(view, QStringLiteral("document.title")).toString(),
                                  QStringLiteral("Title of index.wbl"), 15000);
        QCOMPARE(evaluate(view, QStringLiteral("document.body.innerText.trim()")).toString(), QStringLiteral("First text"));
        QCOMPARE(view.url().adjusted(QUrl::RemoveFilename), QUrl::fromLocalFile(QFileInfo(file).absolutePath() + QLatin1Char('/')));

        fixture.interaction.inputAnswers.push_back(QStringLiteral("Edited title"));
        form->editPageTitle();
        QTRY_COMPARE_WITH_TIMEOUT(evaluate(view, QStringLiteral("document.title")).toString(),
                                  QStringLiteral("Edited title"), 15000);
        QVERIFY(!QFile::exists(fixture.path(QStringLiteral("index.htm"))));
    }
};

} // namespace webloom

int main(int argc, char** argv)
{
    webloom::prepareWebEngine();
    QApplication application(argc, argv);
    webloom::BrowserPreviewTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "browserpreview_test.moc"
