#pragma once

namespace webloom {

class PageWindows;

// The Window menu's commands on the page windows in their frame: cascade,
// tile, the minimized ones in a row along the bottom, and minimize all.
class WindowCommands {
public:
    explicit WindowCommands(PageWindows& pages);

    void cascadeWindows();
    void tileWindows();
    void arrangeIcons();
    void minimizeAllWindows();

private:
    PageWindows& mPages;
};

} // namespace webloom
