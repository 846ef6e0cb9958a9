#pragma once

class QMainWindow;
class QString;
class QStatusBar;

namespace webloom {

class ActionRegistry;
class Interaction;
class OutputSettings;
class PageDocument;
class PageWindows;
class ProblemsDock;

// How compiling one page ended: NotSaved when an untitled page's save was
// declined or failed, so nothing was compiled; Failed when the HTML file
// could not be written (and that was shown).
enum class CompileOutcome { Compiled, Failed, NotSaved };

// The Compile menu's commands: compiling the current document or every page
// into its HTML file in the chosen version, and checking them with the
// page checker, whose findings show in the Problems dock. Saving first and
// failures are asked and shown over the page's window.
class CompileCommands {
public:
    // The Problems dock goes into host at its first use.
    CompileCommands(PageWindows& pages, OutputSettings& output, Interaction& interaction, QStatusBar& status,
                    QMainWindow& host);

    // Adds the Compile menu's actions, each running its command below.
    void registerActions(ActionRegistry& actions);

    void compileActivePage();
    void compileAllPages();
    void checkActivePage();
    void checkAllPages();
    // Checks every page of the site in folder root into the Problems dock.
    void checkSite(const QString& root);

    // The Problems dock, once first shown; null before.
    ProblemsDock* problemsDock() const { return mProblemsDock; }

private:
    // Compiles one page, saving an untitled one first, and shows the outcome.
    CompileOutcome compilePage(PageDocument& document);
    // The Problems dock, made at its first use.
    ProblemsDock& problems();

    PageWindows& mPages;
    OutputSettings& mOutput;
    Interaction& mInteraction;
    QStatusBar& mStatus;
    QMainWindow& mHost;
    ProblemsDock* mProblemsDock = nullptr;
};

} // namespace webloom
