/*
 * Shows and hides the browser preview and carries its state over to the next run through the
 * profile. The dock is made on first showing, by the factory, and then kept. At start,
 * restoreAfterPaint() sets mAwaitsPaint, windowEventHandled() sees the update request handled, and
 * restore() opens the dock. A disabled menu item stands for a build without the preview and stops
 * both restoring and storing.
 */
#include "gui/app/commands/previewcommands.h"

#include "core/files/profilefile.h"
#include "core/model/textrules.h"
#include "gui/app/commands/actionregistry.h"
#include "gui/app/docks/previewdock.h"
#include "gui/app/windows/windowstatekeeper.h"
#include "gui/editing/interaction.h"

#include <QAction>
#include <QMainWindow>
#include <QStatusBar>
#include <QTimer>

#include <algorithm>
#include <string>
#include <utility>

namespace webloom {

namespace {

constexpr const char* Section = "Webloom";
// The same keys are read when restoring and written when storing; changing one loses the stored
// setting.
constexpr const char* PreviewShownKey = "Browser Preview";
constexpr const char* PreviewWidthKey = "Browser Preview Width";
constexpr const char* BuiltWithoutPreviewHint = "Not available: this program was built without the browser preview";

} // namespace

PreviewCommands::PreviewCommands(QMainWindow& window, ActionRegistry& actions, PageWindows& pages,
                                 OutputSettings& output, Interaction& interaction, ProfileFile& profile,
                                 WindowStateKeeper& keeper)
    : mWindow(window),
      mItem(actions.add({.id = "view.browserPreview",
                         .text = "Browser Preview",
                         .keys = {QKeySequence(Qt::Key_F12)},
                         .hint = "Show or hide the active page as a browser shows it",
                         .checkable = true},
                        [this] { toggleBrowserPreview(); })),
      mPages(pages), mOutput(output), mInteraction(interaction), mProfile(profile),
      mKeeper(keeper)
{
}

// Makes the dock once and returns true at once when it exists. On failure the user is told why and
// no dock is left, so a later call tries again.
bool PreviewCommands::makePreviewDock()
{
    if (mPreviewDock)
        return true;
    // The reason shown when there is no factory; a factory gets the string to put its own reason
    // in.
    QString problem = QStringLiteral("This program was built without a browser engine.");
    std::unique_ptr<PreviewPanel> panel = mPreviewFactory ? mPreviewFactory(&mWindow, problem) : nullptr;
    if (!panel) {
        mInteraction.showError(&mWindow, QStringLiteral("The browser preview cannot start: ") + problem);
        return false;
    }
    mPreviewDock = new PreviewDock(mPages, mOutput, mInteraction, *mWindow.statusBar(), std::move(panel), &mWindow);
    mWindow.addDockWidget(Qt::RightDockWidgetArea, mPreviewDock);
    // Closing the dock by its own button unchecks the menu item.
    // The item is the context: the window's own closing hides the dock after
    // the menus are gone.
    QAction* item = &mItem;
    // Plain pointers are copied into the handler, since the local names are gone when it runs. The
    // handler ignores changes while the window is minimized or hidden, so these do not uncheck the
    // item.
    QMainWindow* window = &mWindow;
    PreviewDock* dock = mPreviewDock;
    QObject::connect(mPreviewDock, &QDockWidget::visibilityChanged, item, [window, item, dock](bool) {
        if (!window->isMinimized() && window->isVisible())
            item->setChecked(dock->isVisible());
    });
    return true;
}

void PreviewCommands::setBuiltWithoutPreview()
{
    mItem.setEnabled(false);
    mItem.setStatusTip(QString::fromLatin1(BuiltWithoutPreviewHint));
    mItem.setToolTip(QString::fromLatin1(BuiltWithoutPreviewHint));
}

void PreviewCommands::toggleBrowserPreview()
{
    // A dock not made yet counts as hidden, so the first toggle makes and shows it.
    showBrowserPreview(!(mPreviewDock && mPreviewDock->isVisible()), std::nullopt);
}

void PreviewCommands::showBrowserPreview(bool show, std::optional<std::int32_t> storedWidth)
{
    mAwaitsPaint = false; // a choice made meanwhile is the one that holds
    // Must be read before makePreviewDock(), which sets the dock.
    const bool first = !mPreviewDock;
    // The window's state and normal size are taken before the dock appears, so that the keeper
    // gets the values from before the layout changed.
    const Qt::WindowStates state = mWindow.windowState();
    const QSize normal = mWindow.normalGeometry().size();
    if (show && !makePreviewDock()) {
        // Triggering the item has already checked it, so a failed start has to uncheck it.
        mItem.setChecked(false);
        return;
    }
    mItem.setChecked(show);
    mPreviewDock->setVisible(show);
    if (!show)
        return;
    // Just the first showing sets a width; later ones leave the user's own width alone.
    if (first)
        mWindow.resizeDocks({mPreviewDock}, {firstPreviewWidth(storedWidth)}, Qt::Horizontal);
    mKeeper.keep(state, normal);
    mPreviewDock->refresh();
}

int PreviewCommands::firstPreviewWidth(std::optional<std::int32_t> stored) const
{
    // A stored width below the minimum is ignored, not raised. The fallback is two fifths of the
    // window, kept between the minimum and the default: a window 1000 wide suggests 400.
    if (stored && *stored >= MinimumPreviewWidth)
        return *stored;
    return std::max(MinimumPreviewWidth, std::min(DefaultPreviewWidth, mWindow.width() * 2 / 5));
}

void PreviewCommands::restoreAfterPaint()
{
    if (!mItem.isEnabled() || mProfile.GetProfileString(Section, PreviewShownKey, "0") != "1")
        return;
    // A hidden window gives no paint to wait for, so the preview is restored directly.
    if (!mWindow.isVisible()) {
        restore();
        return;
    }
    // The window's paint comes with an update request; the engine starts once
    // that has been handled. Asking for an update makes sure one comes.
    mAwaitsPaint = true;
    mWindow.update();
}

void PreviewCommands::windowEventHandled(QEvent::Type type)
{
    // The timer with no delay runs after the current event is done. Several requests may queue
    // several timers; the exchange lets the first one restore, and none if a choice made meanwhile
    // has cleared the flag.
    if (type == QEvent::UpdateRequest && mAwaitsPaint)
        QTimer::singleShot(0, &mWindow, [this] {
            if (std::exchange(mAwaitsPaint, false))
                restore();
        });
}

void PreviewCommands::restore()
{
    // Checked again, as this may run later than the check in restoreAfterPaint().
    if (!mItem.isEnabled() || mProfile.GetProfileString(Section, PreviewShownKey, "0") != "1")
        return;
    showBrowserPreview(true, parseInteger(mProfile.GetProfileString(Section, PreviewWidthKey, "")));
}

void PreviewCommands::store()
{
    static_cast<void>(mProfile.WriteProfileStrings(Section, profileEntries()));
}

// Gives no entries while a restore is still waiting: the dock does not show yet, and "0" would be
// stored over the user's "1".
std::vector<std::pair<std::string, std::string>> PreviewCommands::profileEntries() const
{
    // A build with the preview may share the profile: its setting stays.
    if (!mItem.isEnabled() || mAwaitsPaint)
        return {};
    const bool shown = mPreviewDock && mPreviewDock->isVisible();
    std::vector<std::pair<std::string, std::string>> entries = {{PreviewShownKey, shown ? "1" : "0"}};
    // Without a dock there is no width to give, so that entry is left out.
    if (mPreviewDock)
        entries.emplace_back(PreviewWidthKey, std::to_string(mPreviewDock->width()));
    return entries;
}

} // namespace webloom
