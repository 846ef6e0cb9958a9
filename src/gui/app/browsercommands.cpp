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

namespace webloom {

namespace {

constexpr const char* Section = "Webloom";
constexpr const char* PreviewShownKey = "Browser Preview";
constexpr const char* PreviewWidthKey = "Browser Preview Width";
constexpr int DefaultPreviewWidth = 400;
constexpr const char* BuiltWithoutPreviewHint = "Not available: this program was built without the browser preview";

} // namespace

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
    const bool show = !(mPreviewDock && mPreviewDock->isVisible());
    if (show && !makePreviewDock()) {
        mMenu->viewBrowserPreview->setChecked(false);
        return;
    }
    mMenu->viewBrowserPreview->setChecked(show);
    mPreviewDock->setVisible(show);
    if (show)
        mPreviewDock->refresh();
}

void MainWindow::restoreBrowserPreview()
{
    if (!mMenu->viewBrowserPreview->isEnabled() || mProfile.GetProfileString(Section, PreviewShownKey, "0") != "1")
        return;
    const std::optional<std::int32_t> width = parseInteger(mProfile.GetProfileString(Section, PreviewWidthKey, ""));
    toggleBrowserPreview();
    if (mPreviewDock && width && *width > 0)
        resizeDocks({mPreviewDock}, {*width}, Qt::Horizontal);
}

void MainWindow::storeBrowserPreview()
{
    // A build with the preview may share the profile: its setting stays.
    if (!mMenu->viewBrowserPreview->isEnabled())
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
