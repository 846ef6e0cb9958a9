#pragma once

class QWidget;

namespace webloom {

class ActionRegistry;
class Interaction;
class PageWindows;

// The Options menu's commands on the current document: its title, its
// description and its background, each a step of the page's history. The dialogs are shown
// over dialogParent.
class PageOptions {
public:
    PageOptions(PageWindows& pages, Interaction& interaction, QWidget* dialogParent);

    // Adds the Options menu's page items, each running its command below.
    void registerActions(ActionRegistry& actions);

    void editPageTitle();
    void editPageDescription();
    void editPageBackground();

private:
    PageWindows& mPages;
    Interaction& mInteraction;
    QWidget* mDialogParent;
};

} // namespace webloom
