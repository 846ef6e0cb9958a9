#pragma once

namespace webloom {

class ActionRegistry;
class PageWindows;

// The Window menu's commands on the page windows in their frame: cascade,
// tile, the minimized ones in a row along the bottom, and minimize all.
class WindowCommands {
public:
    explicit WindowCommands(PageWindows& pages);

    // Adds the Window menu's fixed items, each running its command below.
    void registerActions(ActionRegistry& actions);

    void cascadeWindows();
    void tileWindows();
    void arrangeIcons();
    void minimizeAllWindows();

private:
    PageWindows& mPages;
};

} // namespace webloom
