#pragma once

#include "gui/app/docks/previewpanel.h"
#include "gui/app/documents/currentdocumentsignals.h"

#include <QDockWidget>
#include <QPointer>
#include <QTimer>

class QStatusBar;

namespace webloom {

class Interaction;
class OutputSettings;
class PageDocument;
class PageWindows;

// The dock beside the page windows that shows the active page as a browser
// shows it: the page compiled in memory, in the Local version, with the
// page file's folder as its address. It never writes the HTML file. Changes
// are gathered for DebounceMs, so a burst of edits costs one refresh. It
// follows the current document and the output settings.
class PreviewDock : public QDockWidget {
    Q_OBJECT

public:
    static constexpr int DebounceMs = 150;

    // A link that cannot be opened is told in status.
    PreviewDock(PageWindows& pages, OutputSettings& output, Interaction& interaction, QStatusBar& status,
                std::unique_ptr<PreviewPanel> panel, QWidget* parent);
    ~PreviewDock() override;

    PreviewPanel& panel() { return *mPanel; }

    // Something on the page changed; refresh soon when it is the active
    // page. A new selection also scrolls the preview to the selected object.
    void pageChanged(PageDocument& document, bool selectionChanged);
    // Another document became the current one (or none is left).
    void activePageChanged();
    // Compiles and shows the active page now.
    void refresh();

private:
    // A link the user clicked in the preview opens in the system's browser;
    // a local file only when it is a regular HTML file, and then as HTML.
    void openLink(const QUrl& url);

    PageWindows& mPages;
    OutputSettings& mOutput;
    Interaction& mInteraction;
    QStatusBar& mStatus;
    std::unique_ptr<PreviewPanel> mPanel;
    QTimer mDebounce;
    bool mScrollToSelection = false;
    CurrentDocumentSignals mCurrent;
};

} // namespace webloom
