#pragma once

#include "core/files/profilefile.h"
#include "gui/app/documents/pagedocument.h"

#include <QList>
#include <QMainWindow>
#include <QStringList>

#include <memory>

class QAction;
class QMdiArea;
class QMdiSubWindow;

namespace webloom {

class ActionRegistry;
class CompileCommands;
class DocumentManager;
class CommandStates;
class EditorSession;
class EditCommands;
class FileCommands;
class IdleMeasuring;
class Interaction;
class MainMenu;
class OutputCommands;
class OutputSettings;
class PageOptions;
class PageSpelling;
class PublishCommands;
class FindCommands;
class PageRecovery;
class PageStatus;
class PageWindows;
class PreviewCommands;
class SiteCommands;
class SpeedPanel;
class PageWindow;
class WindowCommands;
class WindowStateKeeper;

// The main window: the frame of the page windows, with the menus, the tool
// bar and the palette. It makes the command objects (the editing commands
// and the edit state that all pages share are its EditCommands'), which add
// their actions to its action registry, and builds the menus and the tool
// bar from the registry. The session keeps the open files and the window's
// size and state in the profile; of its own the main window fits itself on
// the screen and runs the first activation, closing and the files dropped on
// it. Every modal question goes through the Interaction it is given.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    static constexpr int DesignedWidth = 608;
    static constexpr int DesignedHeight = 480;

    // Restores the window's size and state from the profile; a value that is
    // not a whole number is reported and the rest of the restoring skipped.
    MainWindow(Interaction& interaction, ProfileFile profile, QWidget* parent = nullptr);
    ~MainWindow() override;

    Interaction& interaction() { return mInteraction; }
    ProfileFile& profile() { return mProfile; }
    MainMenu& menus() { return *mMenu; }
    // Every command's action, by its id.
    ActionRegistry& actions() { return *mActions; }
    SpeedPanel& speedPanel() { return *mSpeedPanel; }
    QMdiArea& mdiArea() { return *mMdiArea; }
    DocumentManager& documents() { return *mDocuments; }
    EditCommands& editing() { return *mEditing; }
    PageWindows& pages() { return *mPages; }
    OutputSettings& output() { return *mOutput; }
    FileCommands& files() { return *mFiles; }
    CompileCommands& compiling() { return *mCompiling; }
    PageOptions& pageOptions() { return *mPageOptions; }
    FindCommands& findCommands() { return *mFinding; }
    PreviewCommands& preview() { return *mPreview; }
    PageRecovery& recovery() { return *mRecovery; }
    EditorSession& session() { return *mSession; }
    WindowStateKeeper& stateKeeper() { return *mStateKeeper; }
    WindowCommands& windows() { return *mWindows; }
    // Whether each command's condition holds, for the active page window.
    CommandStates& commandStates() { return *mStates; }

    // The page windows in the frame's order: the front-most first.
    QList<PageWindow*> pageWindows() const;
    PageWindow* ActivePageWindow() const;
    // Index of the active page's first selected object; 1024 when there is
    // no page window or nothing is selected.
    int SelectedIndex() const;
    // A new, empty page window with the caption, made the active one.
    PageWindow* NewPage(const QString& caption);
    // Page files to open at the first activation, after the profile's.
    void setFilesToOpen(QStringList paths) { mFilesToOpen = std::move(paths); }
    // The site to open at the first activation, in place of the profile's.
    void setSiteToOpen(QString folder) { mSiteToOpen = std::move(folder); }
    SiteCommands& site() { return *mSite; }
    // The command of the Ctrl key, as ActionRegistry::commandOfControlKey finds it.
    QAction* commandOfControlKey(int key, Qt::KeyboardModifiers modifiers) const;


    // The first activation: About box, then the page files that were open
    // when the program last ended, those of the command line, the browser
    // preview when it was shown, and the recovery copies of ended runs.
    // Later calls do nothing.
    void FormActivate();

public slots:
    void exitProgram();
    // Ends as File > Exit does but asks nothing (the session is ending): the
    // open pages are recorded and the recovery copies of the unsaved ones
    // are written and kept, so that the next start offers them.
    void endWithoutQuestions();

    void showHelpContents();
    void showAbout();

protected:
    bool event(QEvent* event) override;
    // Page files dropped from a file manager open as with File > Open.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Makes the command objects, which add their actions.
    void makeCommands();
    // The window's own commands: File > Exit and the Help menu.
    void registerActions();
    void restoreWindow();
    // Fits the window, frame included, into the screen's available area
    // (fittedClientGeometry), so that a size stored on a larger screen keeps
    // the title and menus in view. True when the window changed.
    bool fitOnScreen();
    // What the window manager's frame adds around the window; none until it
    // has framed the window.
    QMargins frameMargins() const;
    // Fits the window again, once, when its frame is first known: now, or
    // in a step after the event that told.
    void fitWithFrameOnceKnown(bool now);
    void centreOnScreen();
    bool pagesAgreeToClose();

    Interaction& mInteraction;
    ProfileFile mProfile;
    DocumentManager* mDocuments = nullptr;
    PageStatus* mPageStatus = nullptr;
    OutputSettings* mOutput = nullptr;
    PageSpelling* mSpelling = nullptr;
    CommandStates* mStates = nullptr; // made before the commands that read it
    EditCommands* mEditing = nullptr;
    ActionRegistry* mActions = nullptr;
    QMdiArea* mMdiArea = nullptr;
    std::unique_ptr<PageWindows> mPages;
    std::unique_ptr<FileCommands> mFiles;
    std::unique_ptr<OutputCommands> mOutputCommands;
    std::unique_ptr<CompileCommands> mCompiling;
    std::unique_ptr<PageOptions> mPageOptions;
    std::unique_ptr<PublishCommands> mPublishing;
    std::unique_ptr<FindCommands> mFinding;
    WindowStateKeeper* mStateKeeper = nullptr;
    std::unique_ptr<PreviewCommands> mPreview;
    std::unique_ptr<SiteCommands> mSite;
    std::unique_ptr<PageRecovery> mRecovery;
    std::unique_ptr<WindowCommands> mWindows;
    std::unique_ptr<EditorSession> mSession;
    SpeedPanel* mSpeedPanel = nullptr;
    std::unique_ptr<MainMenu> mMenu;
    bool mActivated = false;
    IdleMeasuring* mIdleMeasuring = nullptr;
    QStringList mFilesToOpen;
    QString mSiteToOpen;
    bool mEndingWithoutQuestions = false;
    int mEndAttempts = 0;
    static constexpr int MaxEndAttempts = 100;
    bool mShown = false;           // the window has been shown: its moves are the window manager's or the user's
    bool mFittedWithFrame = false; // the window has been fitted with its frame known
};

} // namespace webloom
