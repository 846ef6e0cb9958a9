#pragma once

#include "core/files/filestamp.h"
#include "core/files/pagefilereader.h"
#include "core/files/profilefile.h"
#include "core/html/htmloutput.h"
#include "core/html/outputversion.h"
#include "core/model/htmlobject.h"
#include "gui/app/openprogress.h"
#include "gui/app/pagedocument.h"
#include "gui/app/pagehost.h"
#include "gui/app/previewpanel.h"

#include <QList>
#include <QDeadlineTimer>
#include <QMainWindow>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class QAction;
class QMdiArea;
class QTimer;
class QMdiSubWindow;

namespace webloom {

class DocumentManager;
class EditCommands;
class Interaction;
class MainMenu;
class PreviewDock;
class ProblemsDock;
class RecoverySession;
struct RecoveryCopy;
class SpeedPanel;
class PageWindow;

// The main window: the frame of the page windows, with the menus, the tool
// bar and the palette; the editing commands and the edit state that all
// pages share are its EditCommands'. Every modal question goes through the
// Interaction it is given.
class MainWindow : public QMainWindow, public PageHost {
    Q_OBJECT

public:
    static constexpr int DesignedWidth = 608;
    static constexpr int DesignedHeight = 480;
    // The browser preview's width when first shown, at most a share of the
    // window; a stored width below the minimum is not restored.
    static constexpr int DefaultPreviewWidth = 400;
    static constexpr int MinimumPreviewWidth = 200;

    // Restores the window's size and state from the profile; a value that is
    // not a whole number is reported and the rest of the restoring skipped.
    MainWindow(Interaction& interaction, ProfileFile profile, QWidget* parent = nullptr);
    ~MainWindow() override;

    Interaction& interaction() { return mInteraction; }
    ProfileFile& profile() { return mProfile; }
    MainMenu& menus() { return *mMenu; }
    SpeedPanel& speedPanel() { return *mSpeedPanel; }
    QMdiArea& mdiArea() { return *mMdiArea; }
    DocumentManager& documents() { return *mDocuments; }
    EditCommands& editing() { return *mEditing; }

    // The page windows in the frame's order: the front-most first.
    QList<PageWindow*> pageWindows() const override;
    PageWindow* ActivePageWindow() const override;
    // Index of the active page's first selected object; 1024 when there is
    // no page window or nothing is selected.
    int SelectedIndex() const;
    // A new, empty page window with the caption, made the active one.
    PageWindow* NewPage(const QString& caption);
    // Reads a page file into a new page window. An invalid or refused file
    // makes no window; its message is shown only with reportInvalid. A bad
    // count line keeps what was read and reports the conversion error.
    // A page that takes longer than a moment to open shows its progress
    // with Cancel; a cancelled open makes no window and gives null.
    PageWindow* openPageFile(const QString& path, bool reportInvalid);
    // How long an open may take before its progress is shown, in
    // milliseconds (OpenProgressDelay unless set).
    void setOpenProgressDelay(int milliseconds) { mOpenProgressDelay = milliseconds; }
    // Opens a page file as File > Open does, or brings its window to the
    // front when it is already open. The window, or none when the file could
    // not be read.
    PageWindow* openOrActivate(const QString& path);
    // The page window of an open page file, found by its file's real path.
    PageWindow* windowOfFile(const QString& path) const;
    // Opens a page file chosen from File > Recent Files; one that no longer
    // exists is reported and taken off the list.
    void openRecentFile(const QString& path);
    // Page files to open at the first activation, after the profile's.
    void setFilesToOpen(QStringList paths) { mFilesToOpen = std::move(paths); }
    // Reads the page window's file again in place of its page; a file that
    // is no longer a page file is shown and changes nothing (false).
    bool reloadPage(PageWindow& page);
    // The outcome of a command that otherwise says nothing, in the status
    // bar until the next one; errors go to message boxes instead.
    void showStatus(const QString& message) override;
    // The command of the Ctrl key, as MainMenu::commandOfControlKey finds it.
    QAction* commandOfControlKey(int key, Qt::KeyboardModifiers modifiers) const override;

    bool showNonVisual() const override { return mShowNonVisual; }
    OutputVersion version() const { return mVersion; }
    // Whether compiling, the preview and the checks use the HTML5 output,
    // and the page language it declares; both kept in the profile.
    bool html5Output() const { return mHtml5Output; }
    const std::string& pageLanguage() const { return mPageLanguage; }
    // The output that compiling the page at pagePath writes, in version.
    HtmlOutput htmlOutput(OutputVersion version, const std::string& pagePath) const;

    // Keeps recovery copies of unsaved pages in folder, and offers back at
    // the first activation those that an ended run left there. Without it
    // no copies are kept.
    void setRecoveryFolder(const std::string& folder);
    RecoverySession* recoverySession() const { return mRecovery.get(); }

    // Saving one page: asks for a path when alwaysAsk or when the page is
    // untitled, and before overwriting a file that another program changed
    // since it was read or saved. A failed write is shown and leaves the
    // page as it was.
    SaveOutcome savePage(PageWindow& page, bool alwaysAsk);

    // The browser engine of the preview, handed in by the program; without
    // one, View > "Browser Preview" says that the preview cannot start.
    void setPreviewFactory(PreviewFactory factory) { mPreviewFactory = std::move(factory); }
    // For a program built without the browser engine: View > "Browser
    // Preview" is disabled, its hint says why, and a preview shown in the
    // last run is not asked for again.
    void setBuiltWithoutPreview();
    // The docks, once first shown; null before.
    PreviewDock* previewDock() const { return mPreviewDock; }
    ProblemsDock* problemsDock() const { return mProblemsDock; }

    // The first activation: About box, then the page files that were open
    // when the program last ended. Later calls do nothing.
    void FormActivate();

public slots:
    void newPage();
    void openPage();
    void saveActivePage();
    void saveActivePageAs();
    void saveAllPages();
    void closeActivePage();
    void closeAllPages();
    void exitProgram();
    // Ends as File > Exit does but asks nothing (the session is ending): the
    // open pages are recorded and the recovery copies of the unsaved ones
    // are written and kept, so that the next start offers them.
    void endWithoutQuestions();
    // A file that the page uses changed on disk: the preview and the
    // findings follow, as after an edit.
    void usedFilesChanged(PageWindow& page);

    void toggleNonVisual();
    void toggleBrowserPreview();
    void compileActivePage();
    void compileAllPages();
    void checkActivePage();
    void checkAllPages();
    void switchVersion();
    void toggleHtml5Output();
    void editPageLanguage();
    void editPageTitle();
    void editPageBackground();

    void cascadeWindows();
    void tileWindows();
    void arrangeIcons();
    void minimizeAllWindows();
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
    void restoreWindow();
    // The HTML5 switch and the page language from the profile: a profile
    // without the switch's key is off (what users had), a new profile on;
    // the language defaults to the user's locale, else "en".
    void readOutputSettings();
    void writeOutputSettings();
    // The preview and the Problems dock show the output afresh.
    void outputChanged();
    // The preview's shown state and width, in profile keys of their own.
    // At start the browser engine starts only after the window with its pages
    // has been painted; until then the stored state is kept as it is.
    void restoreBrowserPreviewAfterPaint();
    void restoreBrowserPreview();
    void storeBrowserPreview();
    // Makes the preview dock; false (after saying why) when it cannot start.
    bool makePreviewDock();
    // The preview's width at its first showing: the stored one when it is
    // wide enough, else the default, at most a share of the window.
    int firstPreviewWidth(std::optional<std::int32_t> stored) const;
    void keepWindowState(Qt::WindowStates state, const QSize& normalSize);
    void restoreKeptState();
    void showBrowserPreview(bool show, std::optional<std::int32_t> storedWidth);
    static constexpr int KeepStateMs = 2000;
    // The problems dock, made at its first use.
    ProblemsDock& problems();
    // The "Recover Pages" question about the copies of ended runs, and the
    // report of copies that cannot be read.
    void offerRecovery();
    // Opens the copy's page in a page window, modified, under its page's
    // caption, in place of an unchanged window of the same file. False when
    // the old copy is still there: this run's own copy or its removal failed.
    bool recoverPage(RecoveryCopy& copy);
    void reopenRecordedFiles();
    // Measures one page window that waits to be measured; the idle timer
    // lets other events run before the next.
    void measureWaitingPage();
    static constexpr int IdleMeasuringDelayMs = 100;
    // The size from the profile and the state to take; stops at a value that
    // is not a whole number, with the normal state.
    Qt::WindowState restoreSize();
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
    void FormCloseQuery();
    void FormClose();
    std::optional<int> profileInteger(const char* key, const char* defaultValue);
    // Shows a page document in a new page window, made the active one.
    PageWindow* showDocument(std::unique_ptr<PageDocument> document);
    // Compiles one page, saving an untitled one first, and shows the outcome.
    CompileOutcome compilePage(PageWindow& page);

    Interaction& mInteraction;
    std::unique_ptr<RecoverySession> mRecovery;
    ProfileFile mProfile;
    DocumentManager* mDocuments = nullptr;
    EditCommands* mEditing = nullptr;
    QMdiArea* mMdiArea = nullptr;
    SpeedPanel* mSpeedPanel = nullptr;
    std::unique_ptr<MainMenu> mMenu;
    bool mActivated = false;
    bool mReopening = false; // the pages recorded at the last end are being reopened
    bool mPreviewAwaitsPaint = false; // the stored preview waits for the first paint
    QTimer* mIdleMeasuring = nullptr;
    int mOpenProgressDelay = OpenProgressDelay;
    QStringList mFilesToOpen;
    bool mShowNonVisual = true;
    OutputVersion mVersion = OutputVersion::Server;
    bool mHtml5Output = false;
    std::string mPageLanguage = "en";
    PreviewFactory mPreviewFactory;
    PreviewDock* mPreviewDock = nullptr;
    bool mEndingWithoutQuestions = false;
    int mEndAttempts = 0;
    static constexpr int MaxEndAttempts = 100;
    // A maximized or full-screen state kept while the preview is first shown.
    Qt::WindowStates mKeptState;
    QSize mKeptNormalSize; // the normal size before, while the state lasts
    QDeadlineTimer mKeepStateUntil;
    ProblemsDock* mProblemsDock = nullptr;
    bool mShown = false;           // the window has been shown: its moves are the window manager's or the user's
    bool mFittedWithFrame = false; // the window has been fitted with its frame known
};

} // namespace webloom
