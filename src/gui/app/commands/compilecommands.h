#pragma once

#include "gui/app/documents/pagedocument.h"

class QMainWindow;
class QStatusBar;

namespace webloom {

class ActionRegistry;
class OutputSettings;
class PageWindows;
class ProblemsDock;

// The Compile menu's commands: compiling the current document or every page
// into its HTML file in the chosen version, and checking them with the
// page checker, whose findings show in the Problems dock.
class CompileCommands {
public:
    // The Problems dock goes into host at its first use.
    CompileCommands(PageWindows& pages, OutputSettings& output, QStatusBar& status, QMainWindow& host);

    // Adds the Compile menu's actions, each running its command below.
    void registerActions(ActionRegistry& actions);

    void compileActivePage();
    void compileAllPages();
    void checkActivePage();
    void checkAllPages();

    // The Problems dock, once first shown; null before.
    ProblemsDock* problemsDock() const { return mProblemsDock; }

private:
    // Compiles one page, saving an untitled one first, and shows the outcome.
    CompileOutcome compilePage(PageDocument& document);
    // The Problems dock, made at its first use.
    ProblemsDock& problems();

    PageWindows& mPages;
    OutputSettings& mOutput;
    QStatusBar& mStatus;
    QMainWindow& mHost;
    ProblemsDock* mProblemsDock = nullptr;
};

} // namespace webloom
