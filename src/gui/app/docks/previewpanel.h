#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class QWidget;

namespace webloom {

// The browser preview as the editor sees it. The browser engine lives in a
// library of its own that only the program links, so the rest of the
// editor and its tests never load it; the program hands the preview
// commands a factory (PreviewCommands::setPreviewFactory).
class PreviewPanel {
public:
    virtual ~PreviewPanel() = default;

    // The widget that shows the page; owned by the panel's parent.
    virtual QWidget* widget() = 0;
    // Shows html (the page's Local HTML, marked where markId says) with base
    // as its address, so relative pictures and links resolve. Keeps the
    // scroll position, unless scrollToMark asks to bring the element with
    // the id markId into view.
    virtual void showHtml(const QByteArray& html, const QUrl& base, bool scrollToMark) = 0;
    // Where a link that the user clicks in the preview goes; the preview
    // itself stays on the page.
    virtual void setLinkHandler(std::function<void(const QUrl&)> handler) = 0;
};

// Makes the panel under parent, or returns nullptr and says why in problem
// when the browser engine cannot start.
using PreviewFactory = std::function<std::unique_ptr<PreviewPanel>(QWidget* parent, QString& problem)>;

// The id of the element placed before the selected object in the preview's
// copy of the HTML.
inline constexpr const char* PreviewMarkId = "webloom-selected";

} // namespace webloom
