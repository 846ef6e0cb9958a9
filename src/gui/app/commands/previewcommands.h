#pragma once

#include "gui/app/docks/previewpanel.h"

#include <QEvent>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QAction;
class QMainWindow;
class QStatusBar;

namespace webloom {

class ActionRegistry;
class Interaction;
class OutputSettings;
class PageWindows;
class PreviewDock;
class ProfileFile;
class WindowStateKeeper;

// View > "Browser Preview": makes the preview dock in the main window at
// its first showing, shows and hides it, and keeps its shown state and
// width in profile keys of their own, restored at start once the window
// with its pages has been painted. While the browser engine first starts,
// the window's maximized or full-screen state is kept.
class PreviewCommands {
public:
    // The preview's width when first shown, at most a share of the window;
    // a stored width below the minimum is not restored.
    static constexpr int DefaultPreviewWidth = 400;
    static constexpr int MinimumPreviewWidth = 200;

    // Adds View > "Browser Preview" to actions, checked while the dock shows.
    PreviewCommands(QMainWindow& window, ActionRegistry& actions, PageWindows& pages, OutputSettings& output,
                    Interaction& interaction, ProfileFile& profile, WindowStateKeeper& keeper);

    // The browser engine of the preview, handed in by the program; without
    // one, showing the preview says that it cannot start.
    void setPreviewFactory(PreviewFactory factory) { mPreviewFactory = std::move(factory); }
    // For a program built without the browser engine: the item is disabled,
    // its hint says why, and a preview shown in the last run is not asked
    // for again.
    void setBuiltWithoutPreview();
    // The dock, once first shown; null before.
    PreviewDock* previewDock() const { return mPreviewDock; }

    void toggleBrowserPreview();
    // At start: shows the preview when the last run ended with it, once the
    // window has been painted (at once while the window is hidden).
    void restoreAfterPaint();
    // The window has handled an event of this type.
    void windowEventHandled(QEvent::Type type);
    // Keeps the shown state and the width in the profile; not reported.
    void store();
    // The keys and values that store writes; none while they are not known.
    std::vector<std::pair<std::string, std::string>> profileEntries() const;

private:
    void restore();
    void showBrowserPreview(bool show, std::optional<std::int32_t> storedWidth);
    // Makes the preview dock; false (after saying why) when it cannot start.
    bool makePreviewDock();
    // The preview's width at its first showing: the stored one when it is
    // wide enough, else the default, at most a share of the window.
    int firstPreviewWidth(std::optional<std::int32_t> stored) const;

    QMainWindow& mWindow;
    QAction& mItem;
    PageWindows& mPages;
    OutputSettings& mOutput;
    Interaction& mInteraction;
    ProfileFile& mProfile;
    WindowStateKeeper& mKeeper;
    PreviewFactory mPreviewFactory;
    PreviewDock* mPreviewDock = nullptr;
    bool mAwaitsPaint = false; // the stored preview waits for the first paint
};

} // namespace webloom
