#pragma once

class QStatusBar;
class QWidget;

namespace webloom {

class ActionRegistry;
class Interaction;
class OutputSettings;
class PageWindows;

// File > Publish Site: opens the publish dialog for the site of the active
// page (the folder of its page file), with the current HTML5 and language
// settings, and says in the status bar what was published.
class PublishCommands {
public:
    PublishCommands(PageWindows& pages, OutputSettings& output, Interaction& interaction, QStatusBar& status,
                    QWidget& host);

    void registerActions(ActionRegistry& actions);
    void publishSite();

private:
    PageWindows& mPages;
    OutputSettings& mOutput;
    Interaction& mInteraction;
    QStatusBar& mStatus;
    QWidget& mHost;
};

} // namespace webloom
