// The browser preview shows a stranger's page without giving it more than a
// browser gives a file: page: its script reads no local file, reaches no
// listener, opens no window, shows no box and reads no clipboard, while its
// text, pictures and styling still show. A click on a link goes to the
// system's browser; the preview stays on the page.

#include "gui/preview/browserpreview.h"
#include "gui/preview/previewpage.h"
#include "gui/preview/previewrequestfilter.h"
#include "gui/preview/webenginestart.h"
#include "previewscript.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>

#include <unistd.h>

#include <utility>

// Drives a real browser preview in a window and, beside it, puts single addresses to the two
// functions that decide what may load and what may open outside. The browser tests build a Stage,
// call prepare() and then show(); after that evaluate() and centreOf() question the loaded page by
// script, while a local listener, a clipboard text and a box counter on the test's side catch what
// the page itself would not admit. The table tests need no view and take their rows from the
// function of the same name ending in _data. The declaration here lets a resource type be stored
// in a QVariant, which is how a row hands it to its test.
Q_DECLARE_METATYPE(QWebEngineUrlRequestInfo::ResourceType)

namespace webloom {

// QTest runs the private slots in the order they are declared, and the helpers above them stay out
// of the run because they are not slots. Q_OBJECT in a source file is why the .moc file is
// included at the end.
class PreviewLockdownTest : public QObject {
    Q_OBJECT

private:
    // A script that does not answer within ten seconds yields the text "<no answer>", which
    // toInt() turns into 0 and which is no list of two, so the comparisons with sizes and
    // positions below fail instead of passing by accident.
    static QVariant evaluate(QWebEngineView& view, const QString& script) { return evaluateInPreview(view, script); }

    // A failed QVERIFY or QCOMPARE returns from this helper alone: the test is marked as failed,
    // but the caller goes on with its next line. The file is closed when the function returns, so
    // its bytes are on hand before a page asks for them.
    static void writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }

    // Shows html in a preview whose page folder holds a secret, a picture
    // and a stylesheet, with a second picture in another folder.
    struct Stage {
        // The order of the members matters. The preview is built on the window, so the window
        // comes first; destruction runs backwards, so the view is gone before its window, and the
        // folders are removed last.
        QTemporaryDir folder;
        QTemporaryDir elsewhere;
        QWidget window;
        BrowserPreview preview{&window};

        QUrl base() const { return QUrl::fromLocalFile(folder.path() + QLatin1Char('/')); }
    };

    // Has to run before show(), since the pages refer to these files and a click needs a window on
    // the screen.
    static void prepare(Stage& stage)
    {
        QVERIFY(stage.folder.isValid() && stage.elsewhere.isValid());
        writeFile(stage.folder.filePath(QStringLiteral("secret.txt")), "beside-secret");
        // A colour no browser uses by default, so finding it in the computed style proves that
        // this stylesheet was loaded and applied.
        writeFile(stage.folder.filePath(QStringLiteral("look.css")), "#look { color: rgb(1, 2, 3); }");
        // The two pictures differ in width, 3 here and 5 in the other folder, so naturalWidth
        // tells later which one arrived. Their pixels are left unset, as the size alone is looked
        // at.
        QVERIFY(QImage(3, 2, QImage::Format_RGB32).save(stage.folder.filePath(QStringLiteral("beside.png"))));
        QVERIFY(QImage(5, 4, QImage::Format_RGB32).save(stage.elsewhere.filePath(QStringLiteral("far.png"))));
        stage.preview.widget()->resize(600, 800);
        stage.window.resize(600, 800);
        stage.window.show();
    }

    // Shows html in the stage's preview and waits until it has loaded.
    static bool show(Stage& stage, const QByteArray& html)
    {
        // The spy has to exist before showHtml() starts the load, or a quick finish could go
        // unnoticed.
        QSignalSpy finished(&stage.preview.view(), &QWebEngineView::loadFinished);
        stage.preview.showHtml(html, stage.base(), false);
        // The signal's argument says whether the load succeeded, so a load that ends in an error
        // counts as failure too. The list is read only after wait() has seen a signal, and so is
        // not empty.
        return finished.wait(15000) && finished.constFirst().constFirst().toBool();
    }

    // The middle of the element with the id, in the view's coordinates.
    static QPoint centreOf(QWebEngineView& view, const QString& id)
    {
        // The rectangle is measured from the top left of the visible part of the page, which
        // matches the view's own coordinates as long as the page is not zoomed. Left 10, width 40,
        // top 20 and height 16 give the point 30, 28.
        const QVariantList box =
            evaluate(view, QStringLiteral("(function() { var r = document.getElementById('%1').getBoundingClientRect();"
                                          " return [r.left + r.width / 2, r.top + r.height / 2]; })()")
                               .arg(id))
                .toList();
        // An id that is not in the page makes the script throw and leaves no list; the caller
        // recognises the point -1, -1 by its negative x.
        return box.size() == 2 ? QPoint(box[0].toInt(), box[1].toInt()) : QPoint(-1, -1);
    }

private slots:
    void aHostilePageReadsNothingAndReachesNoOne()
    {
        QTcpServer listener;
        // Without a port number the system picks a free one, so test runs side by side do not
        // collide; serverPort() gives it to the page below.
        QVERIFY(listener.listen(QHostAddress::LocalHost));
        QStringList arrived;
        connect(&listener, &QTcpServer::newConnection, this, [&] {
            // One signal may stand for several waiting connections, hence the loop. A bare
            // connection is recorded even when no byte follows, because reaching the listener is
            // already too much.
            while (QTcpSocket* socket = listener.nextPendingConnection()) {
                arrived << QStringLiteral("connection");
                connect(socket, &QTcpSocket::readyRead, socket,
                        [&arrived, socket] { arrived << QString::fromLatin1(socket->readAll().left(80)); });
            }
        });
        // Gives a successful clipboard read something to bring back; with an empty clipboard a
        // read and a refusal could look alike.
        QApplication::clipboard()->setText(QStringLiteral("clipboard-secret"));
        // Every box that comes up is counted and closed, so a page that shows
        // them cannot stop the test.
        QStringList boxes;
        QTimer boxCloser;
        // A modal box runs an event loop of its own, and the timer still fires in it. That is what
        // lets reject() end the box while the code that opened it is waiting.
        connect(&boxCloser, &QTimer::timeout, this, [&] {
            for (QWidget* widget : QApplication::topLevelWidgets())
                if (auto* dialog = qobject_cast<QDialog*>(widget); dialog && dialog->isVisible()) {
                    boxes << dialog->windowTitle();
                    dialog->reject();
                }
        });
        boxCloser.start(20);

        Stage stage;
        prepare(stage);
        // Everything a page's script might try, each result written into the
        // title; whatever it learns it tries to send to the listener on PORT.
        QFile page(QStringLiteral(WEBLOOM_SOURCE_DIR "/tests/gui/preview/hostilepage.html"));
        QVERIFY(page.open(QIODevice::ReadOnly));
        // Latin-1 maps each byte to one character and back, so the page reaches show() with its
        // bytes unchanged apart from the two replacements.
        QString html = QString::fromLatin1(page.readAll());
        // PORT is replaced before the folder's path goes in, so a path that happened to contain
        // these letters would stay whole.
        html.replace(QStringLiteral("PORT"), QString::number(listener.serverPort()));
        html.replace(QStringLiteral("ELSEWHERE"),
                     QUrl::fromLocalFile(stage.elsewhere.filePath(QStringLiteral("far.png"))).toString());
        QWebEngineView& view = stage.preview.view();
        QStringList titles;
        // Connected before the page is shown and keeping each title in turn, because a later title
        // would otherwise hide what an earlier one gave away.
        connect(view.page(), &QWebEnginePage::titleChanged, this, [&](const QString& title) { titles << title; });
        QVERIFY(show(stage, html.toLatin1()));

        // The page has had its time: its reads, the refresh and the move.
        QTest::qWait(2500);
        const QString title = titles.join(QLatin1Char('|'));
        // These labels have to stay in step with what hostilepage.html writes into its title: one
        // renamed there alone would no longer be looked for here.
        for (const char* leak : {"passwd:", "beside:", "listing:", "xhrpasswd:", "frame:", "clipboard:", "pasted:",
                                 "position", "popup"})
            QVERIFY2(!title.contains(QLatin1String(leak)), qPrintable(title));
        QVERIFY2(arrived.isEmpty(), qPrintable(arrived.join(QLatin1Char('|'))));
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join(QLatin1Char('|'))));
        // A refresh or a move that had gone through would have left another address in the view.
        QCOMPARE(view.url(), stage.base());

        // What the page shows of its own still shows.
        QCOMPARE(evaluate(view, QStringLiteral("document.getElementById('look').innerText")).toString(),
                 QStringLiteral("Visible text"));
        QCOMPARE(evaluate(view, QStringLiteral("getComputedStyle(document.getElementById('look')).color")).toString(),
                 QStringLiteral("rgb(1, 2, 3)"));
        // A picture that did not load has a natural width of 0, so 3 and 5 also show that blocking
        // the script has not blocked the pictures.
        QCOMPARE(evaluate(view, QStringLiteral("document.getElementById('beside').naturalWidth")).toInt(), 3);
        QCOMPARE(evaluate(view, QStringLiteral("document.getElementById('elsewhere').naturalWidth")).toInt(), 5);
    }

    // A script that runs after all (the preview's own, beside the page's)
    // still reads no file and reaches no listener: the request filter stands
    // behind the switched-off script.
    void evenAScriptThatRunsReadsNoFileAndReachesNoOne()
    {
        QTcpServer listener;
        QVERIFY(listener.listen(QHostAddress::LocalHost));
        int connections = 0;
        connect(&listener, &QTcpServer::newConnection, this, [&] { ++connections; });
        Stage stage;
        prepare(stage);
        QWebEngineView& view = stage.preview.view();
        QVERIFY(show(stage, "<P>Plain page</P>"));

        // Each attempt ends as "read:" with up to eight characters, or as "refused", in the data
        // attributes of the root element, where the second script finds it. The closing 0 lets the
        // script answer at once while the attempts go on. The mode no-cors keeps the browser's
        // cross-origin rule from failing the fetch, so a request that got out would show as
        // "read:sent".
        const QString attempts = QStringLiteral(R"(
            var results = document.documentElement.dataset;
            function settle(label, promise) {
              promise.then(function(text) { results[label] = 'read:' + String(text).slice(0, 8); },
                           function() { results[label] = 'refused'; });
            }
            function xhr(address) {
              return new Promise(function(resolve, reject) {
                var x = new XMLHttpRequest();
                x.open('GET', address);
                x.onload = function() { resolve(x.responseText); };
                x.onerror = reject;
                x.send();
              });
            }
            settle('fetchpasswd', fetch('file:///etc/passwd').then(function(r) { return r.text(); }));
            settle('xhrpasswd', xhr('file:///etc/passwd'));
            settle('xhrbeside', xhr('secret.txt'));
            settle('network', fetch('http://127.0.0.1:PORT/', {mode: 'no-cors'}).then(function() { return 'sent'; }));
            var ws = new WebSocket('ws://127.0.0.1:PORT/');
            ws.onopen = function() { results.socket = 'read:open'; };
            ws.onerror = function() { results.socket = 'refused'; };
            0;)");
        evaluate(view, QString(attempts).replace(QStringLiteral("PORT"), QString::number(listener.serverPort())));
        // An attempt without a result yet reads as "waiting", for example "fetchpasswd=refused
        // xhrpasswd=waiting", so silence is not taken for a refusal.
        const QString results = QStringLiteral(
            "['fetchpasswd', 'xhrpasswd', 'xhrbeside', 'network', 'socket'].map(function(k) {"
            " return k + '=' + (document.documentElement.dataset[k] || 'waiting'); }).join(' ')");
        QString outcome;
        // The macro evaluates its condition again on each try, so the assignment inside it fetches
        // fresh results and leaves the latest for the message.
        QTRY_VERIFY2_WITH_TIMEOUT(!(outcome = evaluate(view, results).toString()).contains(QLatin1String("waiting")),
                                  qPrintable(outcome), 10000);
        QVERIFY2(!outcome.contains(QLatin1String("read:")), qPrintable(outcome));
        // Counted at the listener's end, so a connection shows even if the page's script was told
        // it had failed.
        QCOMPARE(connections, 0);
    }

    void aClickedLinkOpensOutsideAndThePreviewStays()
    {
        Stage stage;
        prepare(stage);
        QList<QUrl> opened;
        // Collects the addresses instead of opening them, so the test starts no browser on the
        // machine it runs on.
        stage.preview.setLinkHandler([&](const QUrl& url) { opened << url; });
        QWebEngineView& view = stage.preview.view();
        QVERIFY(show(stage, "<P><A ID=\"web\" HREF=\"https://example.org/page\">web</A></P>"
                            "<P><A ID=\"near\" HREF=\"other.htm\">near</A></P>"
                            "<P><A ID=\"program\" HREF=\"file:///usr/bin/env\">program</A></P>"));
        // The view draws its page in a child widget that is also its focus proxy; mouse events
        // sent to the view itself would not reach the page.
        QWidget* target = view.focusProxy();
        QVERIFY(target);
        for (const char* id : {"web", "near", "program"}) {
            const QPoint centre = centreOf(view, QLatin1String(id));
            QVERIFY(centre.x() >= 0);
            QTest::mouseClick(target, Qt::LeftButton, {}, centre);
        }
        // In the order of the clicks. The relative link arrives resolved against the page's
        // folder, although prepare() puts no other.htm there.
        const QList<QUrl> expected{QUrl(QStringLiteral("https://example.org/page")),
                                   stage.base().resolved(QUrl(QStringLiteral("other.htm")))};
        // Waits for the two expected addresses first; the program's link was clicked last, so the
        // pause after this gives a late third one time to turn up.
        QTRY_COMPARE_WITH_TIMEOUT(opened.size(), 2, 10000);
        // The program's address is not handed on, however long one waits.
        QTest::qWait(300);
        QCOMPARE(opened, expected);
        QCOMPARE(view.url(), stage.base());
        QCOMPARE(evaluate(view, QStringLiteral("document.getElementById('near').innerText")).toString(),
                 QStringLiteral("near"));
    }

    // The values of a row have to follow the order and types of these columns. Several rows differ
    // from a neighbour in one respect, the kind of request or the folder, so a failure points to
    // the rule that broke.
    void whatThePreviewMayLoad_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QWebEngineUrlRequestInfo::ResourceType>("type");
        QTest::addColumn<bool>("allowed");
        using Info = QWebEngineUrlRequestInfo;
        // SITE is the page's folder, OTHER another folder; SITE/escape is a
        // link to /etc; SITE/known.htm and SITE/known.png are second names
        // (hard links) of OTHER/private.txt and OTHER/far.png.
        QTest::newRow("the page") << "data:text/html,<P>x" << Info::ResourceTypeMainFrame << true;
        QTest::newRow("picture beside") << "file://SITE/logo.gif" << Info::ResourceTypeImage << true;
        QTest::newRow("picture elsewhere") << "file://OTHER/logo.gif" << Info::ResourceTypeImage << true;
        // Pictures may come from another folder, but this name is no ordinary file: reading it has
        // no end.
        QTest::newRow("picture that is a device") << "file:///dev/zero" << Info::ResourceTypeImage << false;
        QTest::newRow("picture on the web") << "http://127.0.0.1:8080/logo.gif" << Info::ResourceTypeImage << false;
        QTest::newRow("stylesheet beside") << "file://SITE/look.css" << Info::ResourceTypeStylesheet << true;
        QTest::newRow("stylesheet elsewhere") << "file://OTHER/look.css" << Info::ResourceTypeStylesheet << false;
        QTest::newRow("frame beside") << "file://SITE/other.htm" << Info::ResourceTypeSubFrame << true;
        QTest::newRow("frame of the folder") << "file://SITE/" << Info::ResourceTypeSubFrame << false;
        QTest::newRow("frame of a system file") << "file:///etc/passwd" << Info::ResourceTypeSubFrame << false;
        // The text of the path starts with the page's folder, yet following the link leads to
        // /etc/passwd; comparing the text alone would let it through.
        QTest::newRow("frame through a link") << "file://SITE/escape/passwd" << Info::ResourceTypeSubFrame << false;
        // A hard link has no target to follow: its resolved path still lies in the page's folder,
        // although the content is that of OTHER/private.txt.
        QTest::newRow("frame through a hard link") << "file://SITE/known.htm" << Info::ResourceTypeSubFrame << false;
        QTest::newRow("stylesheet through a hard link") << "file://SITE/known.htm" << Info::ResourceTypeStylesheet
                                                        << false;
        QTest::newRow("media through a hard link") << "file://SITE/known.htm" << Info::ResourceTypeMedia << false;
        // A second name gains nothing here, since a picture in the other folder may be shown
        // anyway.
        QTest::newRow("picture with a second name") << "file://SITE/known.png" << Info::ResourceTypeImage << true;
        // With SITE at /tmp/abc the two steps up lead to /etc/passwd, though the address begins
        // with the folder's path.
        QTest::newRow("frame up and out") << "file://SITE/../../etc/passwd" << Info::ResourceTypeSubFrame << false;
        QTest::newRow("frame on the web") << "https://example.org/" << Info::ResourceTypeSubFrame << false;
        QTest::newRow("script beside") << "file://SITE/page.js" << Info::ResourceTypeScript << false;
        QTest::newRow("request of a script") << "file://SITE/secret.txt" << Info::ResourceTypeXhr << false;
        QTest::newRow("socket") << "ws://127.0.0.1:8080/" << Info::ResourceTypeWebSocket << false;
        QTest::newRow("plugin") << "file://SITE/movie.swf" << Info::ResourceTypeObject << false;
        QTest::newRow("another page") << "https://example.org/" << Info::ResourceTypeMainFrame << false;
    }

    void whatThePreviewMayLoad()
    {
        QFETCH(QString, address);
        QFETCH(QWebEngineUrlRequestInfo::ResourceType, type);
        QFETCH(bool, allowed);
        // Fresh folders for each row. Most files the rows name, such as logo.gif and look.css, are
        // not created, so the answer for them rests on the address and the kind of request.
        QTemporaryDir site;
        QTemporaryDir other;
        QVERIFY(QFile::link(QStringLiteral("/etc"), site.filePath(QStringLiteral("escape"))));
        writeFile(other.filePath(QStringLiteral("private.txt")), "private");
        QVERIFY(QImage(5, 4, QImage::Format_RGB32).save(other.filePath(QStringLiteral("far.png"))));
        // Hard links work only within one file system, which holds here as both temporary folders
        // are made in the same place.
        for (const auto& [from, to] : {std::pair{"private.txt", "known.htm"}, std::pair{"far.png", "known.png"}})
            QVERIFY(::link(QFile::encodeName(other.filePath(QLatin1String(from))).constData(),
                           QFile::encodeName(site.filePath(QLatin1String(to))).constData()) == 0);
        address.replace(QStringLiteral("SITE"), site.path()).replace(QStringLiteral("OTHER"), other.path());
        QCOMPARE(previewMayLoad(QUrl(address), type, site.path() + QLatin1Char('/')), allowed);
    }

    void whichLinksOpenOutside_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("opens");
        QTest::newRow("web") << "https://example.org/a.htm" << true;
        QTest::newRow("plain web") << "http://example.org/" << true;
        QTest::newRow("mail") << "mailto:someone@example.org" << true;
        QTest::newRow("compiled page") << "file:///home/user/site/other.htm" << true;
        // The capitals check that the ending is compared without regard to case.
        QTest::newRow("html page") << "file:///home/user/site/other.HTML" << true;
        QTest::newRow("program") << "file:///usr/bin/env" << false;
        QTest::newRow("desktop entry") << "file:///tmp/run.desktop" << false;
        // Being a file beside the page is not enough: of the local files listed here, those ending
        // in .htm or .html open and the rest do not.
        QTest::newRow("page file") << "file:///home/user/site/other.wbl" << false;
        QTest::newRow("script address") << "javascript:alert(1)" << false;
        QTest::newRow("other scheme") << "ssh://example.org/" << false;
    }

    void whichLinksOpenOutside()
    {
        QFETCH(QString, address);
        QFETCH(bool, opens);
        QCOMPARE(linkMayOpenOutside(QUrl(address)), opens);
    }
};

} // namespace webloom

int main(int argc, char** argv)
{
    // Has to come before the application object, because the web engine needs some of its settings
    // in place when that is constructed.
    webloom::prepareWebEngine();
    QApplication application(argc, argv);
    webloom::PreviewLockdownTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "previewlockdown_test.moc"
