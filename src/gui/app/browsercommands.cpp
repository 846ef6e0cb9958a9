// The main window's commands that show a page as the browser will: the
// browser preview and the page checker's problems.

#include "core/model/textrules.h"
#include "gui/app/mainmenu.h"
#include "gui/app/previewdock.h"
#include "gui/app/problemsdock.h"
#include "gui/app/mainwindow.h"
#include "gui/app/pagewindow.h"
#include "gui/editing/interaction.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWindow>

#include <algorithm>

namespace webloom {

namespace {

constexpr const char* Section = "Webloom";
constexpr const char* PreviewShownKey = "Browser Preview";
constexpr const char* PreviewWidthKey = "Browser Preview Width";
constexpr const char* BuiltWithoutPreviewHint = "Not available: this program was built without the browser preview";

} // namespace

void MainWindow::usedFilesChanged(PageWindow& page)
{
    if (mPreviewDock)
        mPreviewDock->pageChanged(page.document(), false);
    if (mProblemsDock)
        mProblemsDock->pageChanged(page.document());
}

bool MainWindow::makePreviewDock()
{
    if (mPreviewDock)
        return true;
    QString problem = QStringLiteral("This program was built without a browser engine.");
    std::unique_ptr<PreviewPanel> panel = mPreviewFactory ? mPreviewFactory(this, problem) : nullptr;
    if (!panel) {
        mInteraction.showError(this, QStringLiteral("The browser preview cannot start: ") + problem);
        return false;
    }
    mPreviewDock = new PreviewDock(*this, std::move(panel));
    addDockWidget(Qt::RightDockWidgetArea, mPreviewDock);
    // Closing the dock by its own button unchecks the menu item.
    // The item is the context: the window's own closing hides the dock after
    // the menus are gone.
    QAction* item = mMenu->viewBrowserPreview;
    connect(mPreviewDock, &QDockWidget::visibilityChanged, item, [this, item](bool) {
        if (!isMinimized() && isVisible())
            item->setChecked(mPreviewDock->isVisible());
    });
    connect(mMdiArea, &QMdiArea::subWindowActivated, mPreviewDock, &PreviewDock::activePageChanged);
    return true;
}

void MainWindow::setBuiltWithoutPreview()
{
    QAction* item = mMenu->viewBrowserPreview;
    item->setEnabled(false);
    item->setStatusTip(QString::fromLatin1(BuiltWithoutPreviewHint));
    item->setToolTip(QString::fromLatin1(BuiltWithoutPreviewHint));
}

void MainWindow::toggleBrowserPreview()
{
    showBrowserPreview(!(mPreviewDock && mPreviewDock->isVisible()), std::nullopt);
}

void MainWindow::showBrowserPreview(bool show, std::optional<std::int32_t> storedWidth)
{
    mPreviewAwaitsPaint = false; // a choice made meanwhile is the one that holds
    const bool first = !mPreviewDock;
    const Qt::WindowStates state = windowState();
    const QSize normal = normalGeometry().size();
    if (show && !makePreviewDock()) {
        mMenu->viewBrowserPreview->setChecked(false);
        return;
    }
    mMenu->viewBrowserPreview->setChecked(show);
    mPreviewDock->setVisible(show);
    if (!show)
        return;
    if (first)
        resizeDocks({mPreviewDock}, {firstPreviewWidth(storedWidth)}, Qt::Horizontal);
    keepWindowState(state, normal);
    mPreviewDock->refresh();
}

int MainWindow::firstPreviewWidth(std::optional<std::int32_t> stored) const
{
    if (stored && *stored >= MinimumPreviewWidth)
        return *stored;
    return std::max(MinimumPreviewWidth, std::min(DefaultPreviewWidth, width() * 2 / 5));
}

// A browser view may need another kind of surface than the main window has,
// and the desktop then re-creates the window, which comes up in the normal
// state. For a moment after the preview is shown, a maximized or full-screen
// state dropped that way is put back; the normal size it had is the one
// stored at exit while the window stays in that state.
void MainWindow::keepWindowState(Qt::WindowStates state, const QSize& normalSize)
{
    mKeptState = state & (Qt::WindowMaximized | Qt::WindowFullScreen);
    if (!mKeptState)
        return;
    if (!mKeptNormalSize.isValid())
        mKeptNormalSize = normalSize;
    mKeepStateUntil = QDeadlineTimer(KeepStateMs);
    restoreKeptState();
}

void MainWindow::restoreKeptState()
{
    if (!mKeptState)
        return;
    if (mKeepStateUntil.hasExpired()) {
        mKeptState = {};
        if (!(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
            mKeptNormalSize = QSize();
        return;
    }
    const Qt::WindowStates state = windowState();
    if (state & Qt::WindowMinimized)
        return;
    if ((state & mKeptState) == mKeptState) {
        // A re-created window may not have been told the state yet.
        if (QWindow* window = windowHandle(); window && (window->windowStates() & mKeptState) != mKeptState)
            window->setWindowStates(window->windowStates() | mKeptState);
        return;
    }
    setWindowState(state | mKeptState);
}

void MainWindow::restoreBrowserPreviewAfterPaint()
{
    if (!mMenu->viewBrowserPreview->isEnabled() || mProfile.GetProfileString(Section, PreviewShownKey, "0") != "1")
        return;
    if (!isVisible()) {
        restoreBrowserPreview();
        return;
    }
    // The window's paint comes with an update request; the engine starts once
    // that has been handled. Asking for an update makes sure one comes.
    mPreviewAwaitsPaint = true;
    update();
}

void MainWindow::restoreBrowserPreview()
{
    if (!mMenu->viewBrowserPreview->isEnabled() || mProfile.GetProfileString(Section, PreviewShownKey, "0") != "1")
        return;
    showBrowserPreview(true, parseInteger(mProfile.GetProfileString(Section, PreviewWidthKey, "")));
}

void MainWindow::storeBrowserPreview()
{
    // A build with the preview may share the profile: its setting stays.
    if (!mMenu->viewBrowserPreview->isEnabled() || mPreviewAwaitsPaint)
        return;
    const bool shown = mPreviewDock && mPreviewDock->isVisible();
    static_cast<void>(mProfile.WriteProfileString(Section, PreviewShownKey, shown ? "1" : "0"));
    if (mPreviewDock)
        static_cast<void>(mProfile.WriteProfileString(Section, PreviewWidthKey, std::to_string(mPreviewDock->width())));
}

ProblemsDock& MainWindow::problems()
{
    if (!mProblemsDock) {
        mProblemsDock = new ProblemsDock(*this);
        addDockWidget(Qt::BottomDockWidgetArea, mProblemsDock);
    }
    return *mProblemsDock;
}

void MainWindow::checkActivePage()
{
    if (ActivePageWindow())
        problems().checkPage();
}

void MainWindow::checkAllPages()
{
    if (ActivePageWindow())
        problems().checkAll();
}

} // namespace webloom
