/*
 * Shows the active page in a browser panel and sends the links clicked there to the system.
 * Signals from the current document, a change of document and new output settings all start one
 * timer, and its timeout runs refresh(), which compiles the page and hands the HTML to the panel.
 * Whether that refresh scrolls is gathered in mScrollToSelection until then. Clicked links take a
 * separate path through openLink().
 */
#include "gui/app/docks/previewdock.h"

#include "gui/app/docks/linkedfile.h"

#include "core/html/htmlcompiler.h"
#include "gui/app/documents/documentmanager.h"
#include "gui/app/documents/outputsettings.h"
#include "gui/app/windows/pagewindow.h"
#include "gui/app/windows/pagewindows.h"
#include "gui/display/filenametext.h"
#include "gui/editing/interaction.h"

#include <QDir>
#include <QStatusBar>
#include <QUrl>

namespace webloom {

PreviewDock::PreviewDock(PageWindows& pages, OutputSettings& output, Interaction& interaction, QStatusBar& status,
                         std::unique_ptr<PreviewPanel> panel, QWidget* parent)
    : QDockWidget(QStringLiteral("Browser Preview"), parent), mPages(pages), mOutput(output),
      mInteraction(interaction), mStatus(status), mPanel(std::move(panel)), mCurrent(pages.documents(), *this)
{
    setObjectName(QStringLiteral("BrowserPreviewDock"));
    setWidget(mPanel->widget());
    mPanel->setLinkHandler([this](const QUrl& url) { openLink(url); });
    mDebounce.setSingleShot(true);
    mDebounce.setInterval(DebounceMs);
    connect(&mDebounce, &QTimer::timeout, this, &PreviewDock::refresh);
    DocumentManager& documents = pages.documents();
    const auto currentChanged = [this, &documents](bool selectionChanged) {
        if (PageDocument* document = documents.currentDocument())
            pageChanged(*document, selectionChanged);
    };
    mCurrent.connect(&PageDocument::contentChanged, [currentChanged] { currentChanged(false); });
    mCurrent.connect(&PageDocument::selectionChanged, [currentChanged] { currentChanged(true); });
    mCurrent.connect(&PageDocument::usedFilesChanged, [currentChanged] { currentChanged(false); });
    connect(&documents, &DocumentManager::currentDocumentChanged, this, &PreviewDock::activePageChanged);
    connect(&output, &OutputSettings::outputChanged, this, &PreviewDock::activePageChanged);
}

PreviewDock::~PreviewDock() = default;

void PreviewDock::openLink(const QUrl& url)
{
    const QString shown = url.toDisplayString(QUrl::PreferLocalFile);
    bool opened = false;
    if (url.isLocalFile()) {
        const LinkedFile file = checkLinkedFile(url.toLocalFile());
        if (!file.refusal.isEmpty()) {
            mStatus.showMessage(QStringLiteral("The link %1 was not opened: %2.").arg(shown, file.refusal));
            return;
        }
        // Opens the path the check returned, with symbolic links resolved, not the one the link
        // gave.
        opened = mInteraction.openHtmlFile(file.path);
    } else {
        opened = mInteraction.openInBrowser(url);
    }
    if (!opened)
        mStatus.showMessage(QStringLiteral("The link %1 could not be opened.").arg(shown));
}

void PreviewDock::pageChanged(PageDocument& document, bool selectionChanged)
{
    // The current document and the active window are asked separately, so a change is dropped
    // unless both name the same page.
    const PageWindow* active = mPages.active();
    if (!active || &document != &active->document())
        return;
    // The wish to scroll is kept until the refresh: a selection followed by an edit 50 ms later
    // gives one refresh, which still scrolls.
    mScrollToSelection = mScrollToSelection || selectionChanged;
    mDebounce.start();
}

void PreviewDock::activePageChanged()
{
    // A scroll still waiting belonged to the page shown before, so it is dropped.
    mScrollToSelection = false;
    mDebounce.start();
}

void PreviewDock::refresh()
{
    // A direct call also covers a change still waiting, which would otherwise compile the page a
    // second time.
    mDebounce.stop();
    if (!isVisible())
        return;
    PageWindow* page = mPages.active();
    if (!page) {
        mPanel->showHtml(QByteArray(), QUrl(), false);
        return;
    }
    const PageRecord& record = page->document().page();
    const int selected = record.SelectedIndex();
    const std::string mark = std::string("<SPAN ID=\"") + PreviewMarkId + "\"></SPAN>";
    const std::string html = compilePageWithMark(record, mOutput.htmlOutput(OutputVersion::Local, page->document().pagePath()), selected, mark);
    const QString folder = fileNameText(page->document().pageFolder());
    // The closing slash makes the folder itself the base: with /site/pages/ the link a.gif means
    // /site/pages/a.gif, without it /site/a.gif. An empty folder falls back to the current
    // directory.
    const QUrl base = QUrl::fromLocalFile(QDir(folder.isEmpty() ? QDir::currentPath() : folder).absolutePath() +
                                          QLatin1Char('/'));
    // With nothing selected there is no object to bring into view, so the panel is not asked to
    // scroll to the mark.
    const bool scroll = mScrollToSelection && selected != PageRecord::NoSelection;
    mScrollToSelection = false;
    mPanel->showHtml(QByteArray::fromStdString(html), base, scroll);
}

} // namespace webloom
