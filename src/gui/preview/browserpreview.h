#pragma once

#include "gui/app/docks/previewpanel.h"

#include <QPointF>

class QWebEngineView;

namespace webloom {

class PreviewPage;

// The preview in a web engine view, on a locked-down page (PreviewPage). A refresh keeps the scroll position:
// the position is read before the new HTML goes in and set again once it
// has loaded.
class BrowserPreview : public PreviewPanel {
public:
    explicit BrowserPreview(QWidget* parent);

    QWidget* widget() override;
    void showHtml(const QByteArray& html, const QUrl& base, bool scrollToMark) override;
    void setLinkHandler(std::function<void(const QUrl&)> handler) override;

    QWebEngineView& view() { return *mView; }

    // The factory for the main window: says why when the engine cannot start.
    static std::unique_ptr<PreviewPanel> make(QWidget* parent, QString& problem);

private:
    QWebEngineView* mView = nullptr;
    PreviewPage* mPage = nullptr;
    QPointF mScroll;
    bool mScrollToMark = false;
};

} // namespace webloom
