#pragma once

#include <QUrl>
#include <QWebEnginePage>

#include <functional>

namespace webloom {

class PreviewRequestFilter;

// The preview's page in the engine, locked down so that a stranger's page
// file gets no more than a browser gives a file: page (less: its script does
// not run, the compiled pages need none). It shows no boxes, opens no
// windows, grants no permission and moves only when the preview gives it new
// content; a link the user clicks goes to the link handler instead.
class PreviewPage : public QWebEnginePage {
    Q_OBJECT

public:
    using LinkHandler = std::function<void(const QUrl&)>;

    // A page of its own off-the-record profile.
    explicit PreviewPage(QObject* parent);
    ~PreviewPage() override;

    void setLinkHandler(LinkHandler handler) { mLinkHandler = std::move(handler); }
    // Shows html with base as its address: the one navigation the page takes.
    void showContent(const QByteArray& html, const QUrl& base);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage* createWindow(WebWindowType type) override;
    void javaScriptAlert(const QUrl& securityOrigin, const QString& message) override;
    bool javaScriptConfirm(const QUrl& securityOrigin, const QString& message) override;
    bool javaScriptPrompt(const QUrl& securityOrigin, const QString& message, const QString& defaultValue,
                          QString* result) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int line,
                                  const QString& source) override;
    QStringList chooseFiles(FileSelectionMode mode, const QStringList& oldFiles,
                            const QStringList& acceptedMimeTypes) override;

private:
    PreviewRequestFilter* mFilter;
    LinkHandler mLinkHandler;
};

// Whether a link clicked in the preview may be handed to the system: web and
// mail addresses, and the HTML files that pages link to. A file: address of
// anything else (a program, a desktop entry) would be opened by whatever the
// desktop runs for it, which no browser does on a click.
bool linkMayOpenOutside(const QUrl& url);

} // namespace webloom
