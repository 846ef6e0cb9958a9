#include "gui/app/shell/mainwindow.h"

#include "gui/app/shell/aboutbox.h"
#include "gui/app/commands/actionregistry.h"
#include "gui/app/commands/commandstates.h"
#include "gui/app/commands/compilecommands.h"
#include "gui/app/documents/documentmanager.h"
#include "gui/app/commands/editcommands.h"
#include "gui/app/commands/filecommands.h"
#include "gui/app/commands/findcommands.h"
#include "gui/app/shell/mainmenu.h"
#include "gui/app/commands/outputcommands.h"
#include "gui/app/documents/outputsettings.h"
#include "gui/app/documents/pagespelling.h"
#include "gui/app/commands/pageoptions.h"
#include "gui/app/commands/publishcommands.h"
#include "gui/app/session/editorsession.h"
#include "gui/app/session/pagerecovery.h"
#include "gui/app/windows/pagewindows.h"
#include "gui/app/shell/pagestatus.h"
#include "gui/app/shell/palette.h"
#include "gui/app/commands/previewcommands.h"
#include "gui/app/commands/sitecommands.h"
#include "gui/app/shell/speedpanel.h"
#include "gui/app/commands/undoactions.h"
#include "gui/app/commands/windowcommands.h"
#include "gui/app/windows/idlemeasuring.h"
#include "gui/app/windows/windowfit.h"
#include "gui/app/windows/windowstatekeeper.h"
#include "gui/app/windows/pagewindow.h"
#include "gui/editing/helpwindow.h"
#include "gui/editing/interaction.h"

#include <cstdlib>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QShortcut>
#include <QStatusBar>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace webloom {

MainWindow::MainWindow(Interaction& interaction, ProfileFile profile, QWidget* parent)
    : QMainWindow(parent), mInteraction(interaction), mProfile(std::move(profile))
{
    // Made once every member is set: a child added tells this window's
    // event(), which reaches the command objects.
    mDocuments = new DocumentManager(mProfile, this);
    mOutput = new OutputSettings(interaction, mProfile, this);
    mStates = new CommandStates(mProfile, this);
    mActions = new ActionRegistry(this);
    setWindowTitle(QStringLiteral("Webloom 1.00"));

    auto* centre = new QWidget(this);
    auto* layout = new QVBoxLayout(centre);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    mSpeedPanel = new SpeedPanel(centre);
    layout->addWidget(mSpeedPanel);
    mMdiArea = new QMdiArea(centre);
    mMdiArea->setBackground(QColor(192, 192, 192));
    layout->addWidget(mMdiArea, 1);
    setCentralWidget(centre);
    setAcceptDrops(true);
    // Made now, so the menus' hints have a place from the start.
    statusBar()->setObjectName(QStringLiteral("StatusBar"));
    makeCommands();
    // Kept by the manager, whose current document they follow.
    new UndoActions(mActions->action(QStringLiteral("edit.undo")), mActions->action(QStringLiteral("edit.redo")),
                    *mDocuments);
    mMenu = std::make_unique<MainMenu>(*this, *menuBar(), *mActions);
    mSpeedPanel->showActions(*mActions);
    connect(mOutput, &OutputSettings::nonVisualChanged, this, [this] {
        if (PageWindow* page = ActivePageWindow())
            page->nonVisualSwitched();
    });
    mStates->followDocuments(*mDocuments);
    mMenu->showStatesOf(*mStates);
    mMenu->listWindowsOf(*mMdiArea);
    connect(mDocuments, &DocumentManager::recentFilesChanged, mStates, &CommandStates::updateRecentFiles);

    Palette& palette = mSpeedPanel->palette();
    connect(&palette, &Palette::toolChosen, mEditing, &EditCommands::setPaletteTool);
    connect(&palette, &Palette::pageChanged, mEditing, &EditCommands::ResetPalette);
    connect(&palette, &Palette::leaveRequested, mEditing, &EditCommands::focusActivePage);
    connect(mEditing, &EditCommands::paletteReset, &palette, &Palette::pressPointers);
    // Ctrl+1 and Ctrl+2 reach the palette's "Standard" and "Forms" pages.
    for (int page = 0; page < 2; ++page) {
        auto* reach = new QShortcut(QKeySequence(Qt::CTRL | (Qt::Key_1 + page)), this);
        connect(reach, &QShortcut::activated, this, [this, page] { mSpeedPanel->palette().focusPage(page); });
    }
    // Ctrl+Tab and Ctrl+Shift+Tab go round the page windows in the order they
    // were opened, from anywhere in the window; the frame's own switching
    // goes by recent use and waits for Ctrl to be let go.
    auto* nextPage = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this);
    connect(nextPage, &QShortcut::activated, mMdiArea, &QMdiArea::activateNextSubWindow);
    auto* previousPage = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), this);
    connect(previousPage, &QShortcut::activated, mMdiArea, &QMdiArea::activatePreviousSubWindow);
    connect(mDocuments, &DocumentManager::currentDocumentChanged, this, [this](PageDocument* document) {
        if (document)
            mEditing->focusActivePage();
    });

    restoreWindow();
}

MainWindow::~MainWindow()
{
    // The page windows go first, while the commands that they and the
    // frame's signals reach are still there.
    delete centralWidget();
}

void MainWindow::makeCommands()
{
    mPages = std::make_unique<PageWindows>(*mMdiArea, *mDocuments, mInteraction, [this](PageDocument& document) {
        auto* page = new PageWindow(document, mEditing->editState(), *mOutput, mInteraction,
                                    [this](int key, Qt::KeyboardModifiers modifiers) {
                                        return mActions->commandOfControlKey(key, modifiers);
                                    });
        mEditing->serve(*page);
        return page;
    });
    mEditing = new EditCommands(*mPages, *mStates, mInteraction, *this);
    mSpelling = new PageSpelling(*mOutput, std::getenv("DICPATH"), std::getenv("XDG_DATA_HOME"), std::getenv("HOME"), this);
    mEditing->useSpelling(*mSpelling);
    connect(mSpelling, &PageSpelling::problemFound, this,
            [this](const QString& message) { statusBar()->showMessage(message); });
    mEditing->registerActions(*mActions);
    // What was said of one page goes when another comes to the front.
    mPageStatus = new PageStatus(*statusBar(), *mDocuments, this);
    connect(mEditing, &EditCommands::statusMessage, mPageStatus, &PageStatus::show);
    connect(mDocuments, &DocumentManager::documentAdded, this, [this](PageDocument* document) {
        connect(document, &PageDocument::saved, mPageStatus,
                [this, document](const QString& path) { mPageStatus->show(document, QStringLiteral("Saved ") + path); });
    });
    mFinding = std::make_unique<FindCommands>(*mPages, mInteraction, *this);
    mFinding->registerActions(*mActions);
    connect(mFinding.get(), &FindCommands::statusMessage, mPageStatus, &PageStatus::show);
    mFiles = std::make_unique<FileCommands>(*mPages, mInteraction, *statusBar(), this);
    mFiles->registerActions(*mActions);
    mOutputCommands = std::make_unique<OutputCommands>(*mOutput);
    mOutputCommands->registerActions(*mActions);
    mCompiling = std::make_unique<CompileCommands>(*mPages, *mOutput, mInteraction, *statusBar(), *this);
    mCompiling->registerActions(*mActions);
    mPageOptions = std::make_unique<PageOptions>(*mPages, mInteraction, this);
    mPageOptions->registerActions(*mActions);
    mPublishing = std::make_unique<PublishCommands>(*mPages, *mOutput, mInteraction, *statusBar(), *this);
    mPublishing->registerActions(*mActions);
    mStateKeeper = new WindowStateKeeper(*this);
    mPreview = std::make_unique<PreviewCommands>(*this, *mActions, *mPages, *mOutput, mInteraction, mProfile,
                                                 *mStateKeeper);
    mRecovery = std::make_unique<PageRecovery>(*mPages, mInteraction, this);
    mSite = std::make_unique<SiteCommands>(*mPages, *mFiles, *mCompiling, mInteraction, mProfile, *this);
    mSite->registerActions(*mActions);
    mWindows = std::make_unique<WindowCommands>(*mPages);
    mWindows->registerActions(*mActions);
    registerActions();
    mSession = std::make_unique<EditorSession>(EditorSession::Parts{.profile = mProfile,
                                                                     .interaction = mInteraction,
                                                                     .window = *this,
                                                                     .stateKeeper = *mStateKeeper,
                                                                     .pages = *mPages,
                                                                     .files = *mFiles,
                                                                     .recovery = *mRecovery,
                                                                     .output = *mOutput,
                                                                     .preview = *mPreview,
                                                                     .site = *mSite});
    mIdleMeasuring = new IdleMeasuring(*mPages, this);
}

void MainWindow::registerActions()
{
    mActions->add({.id = "file.exit", .text = "E&xit", .hint = "Leave Webloom"}, [this] { exitProgram(); });
    mActions->add({.id = "help.contents",
                   .text = "&Contents",
                   .keys = {QKeySequence(Qt::Key_F1)},
                   .hint = "Open the user manual"},
                  [this] { showHelpContents(); });
    mActions->add({.id = "help.about", .text = "&About", .hint = "Show the program's name and version"},
                  [this] { showAbout(); });
}

void MainWindow::restoreWindow()
{
    resize(DesignedWidth, DesignedHeight);
    const Qt::WindowState state = mSession->restoreSize();
    fitOnScreen();
    // Centred on the size it got, before a state that keeps it as its normal place.
    centreOnScreen();
    if (state != Qt::WindowNoState)
        setWindowState(state);
}

bool MainWindow::fitOnScreen()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return false;
    const QRect fitted = fittedClientGeometry(geometry(), frameMargins(), screen->availableGeometry());
    if (fitted == geometry())
        return false;
    setGeometry(fitted);
    return true;
}

QMargins MainWindow::frameMargins() const
{
    const QRect client = geometry();
    const QRect frame = frameGeometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

void MainWindow::centreOnScreen()
{
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

QList<PageWindow*> MainWindow::pageWindows() const
{
    return mPages->all();
}

PageWindow* MainWindow::ActivePageWindow() const
{
    return mPages->active();
}

int MainWindow::SelectedIndex() const
{
    const PageWindow* page = ActivePageWindow();
    return page ? page->document().page().SelectedIndex() : PageRecord::NoSelection;
}

PageWindow* MainWindow::NewPage(const QString& caption)
{
    return mPages->NewPage(caption);
}

QAction* MainWindow::commandOfControlKey(int key, Qt::KeyboardModifiers modifiers) const
{
    return mActions->commandOfControlKey(key, modifiers);
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (std::any_of(urls.cbegin(), urls.cend(), [](const QUrl& url) { return url.isLocalFile(); }))
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    event->acceptProposedAction();
    for (const QUrl& url : urls)
        if (url.isLocalFile())
            mFiles->openOrActivate(url.toLocalFile());
}

bool MainWindow::event(QEvent* event)
{
    const bool handled = QMainWindow::event(event);
    // The first activation's work (the About box's modal loop, reading pages,
    // starting the browser engine, which makes the window anew) runs once the
    // activation has been handled: inside it, the window system would go on
    // with a window that is gone.
    if (event->type() == QEvent::WindowActivate && !mActivated)
        QMetaObject::invokeMethod(this, &MainWindow::FormActivate, Qt::QueuedConnection);
    // The commands are made in the constructor, which already has events.
    if (mPreview)
        mPreview->windowEventHandled(event->type());
    if ((event->type() == QEvent::Move || event->type() == QEvent::WindowStateChange) && mShown)
        fitWithFrameOnceKnown(false);
    if (mStateKeeper)
        mStateKeeper->windowEventHandled(event->type());
    return handled;
}

void MainWindow::FormActivate()
{
    if (mActivated)
        return;
    mActivated = true;
    showAbout();
    // A profile that is there but not read gives every setting its default;
    // its writes are refused, so the file the user keeps stays as it is.
    if (const std::optional<std::string> problem = mProfile.readProblem())
        mInteraction.showError(this, QString::fromLocal8Bit(*problem) +
                                         QStringLiteral(" Webloom starts with its default settings and leaves "
                                                        "the file as it is."));
    if (mSession->reopenRecordedFiles())
        mIdleMeasuring->startSoon();
    const QStringList files = std::exchange(mFilesToOpen, {});
    for (const QString& path : files)
        mFiles->openOrActivate(path);
    if (!mSiteToOpen.isEmpty())
        mSite->openSite(std::exchange(mSiteToOpen, {}));
    else
        mSite->restore();
    mPreview->restoreAfterPaint();
    mRecovery->offerRecovery();
}

bool MainWindow::pagesAgreeToClose()
{
    // Every page has its save prompt, in the frame's order, before anything
    // is recorded; one refusal keeps the program running.
    const QList<PageWindow*> pages = pageWindows();
    QList<QPointer<PageWindow>> guarded(pages.cbegin(), pages.cend());
    for (const QPointer<PageWindow>& page : guarded)
        if (page && !page->FormCloseQuery())
            return false;
    return true;
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    mShown = true;
    fitWithFrameOnceKnown(true);
}

void MainWindow::fitWithFrameOnceKnown(bool now)
{
    // Where the frame is known at the show, the window is fitted with it at
    // once. Elsewhere the window manager frames the window a moment later (a
    // move of the window tells), and it is fitted again then, in a step of
    // its own, so that the title bar and the bottom edge too stay on the
    // screen. Only once: after that the window is the user's to place.
    if (mFittedWithFrame || windowState() != Qt::WindowNoState || frameMargins().isNull())
        return;
    mFittedWithFrame = true;
    if (now) {
        fitOnScreen();
        return;
    }
    QTimer::singleShot(0, this, [this] {
        if (windowState() == Qt::WindowNoState)
            fitOnScreen();
    });
}

void MainWindow::endWithoutQuestions()
{
    mEndingWithoutQuestions = true;
    // A dialog waiting for an answer would hold the end up: it is closed
    // unanswered, and the end goes on once its event loop has returned.
    // One that does not close is given up on after a while.
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && ++mEndAttempts <= MaxEndAttempts) {
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
        QTimer::singleShot(0, this, &MainWindow::endWithoutQuestions);
        return;
    }
    mSession->keepRecoveryCopies();
    close();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (mEndingWithoutQuestions) {
        mSession->store();
        event->accept();
        return;
    }
    if (!pagesAgreeToClose()) {
        event->ignore();
        return;
    }
    mSession->store();
    mSession->removeRecoveryCopies();
    event->accept();
}

void MainWindow::exitProgram()
{
    close();
}

void MainWindow::showHelpContents()
{
    HelpWindow::showSection(*this, QString());
}

void MainWindow::showAbout()
{
    AboutBox about(this);
    mInteraction.runDialog(about);
}

} // namespace webloom
