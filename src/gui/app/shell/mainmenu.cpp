#include "gui/app/shell/mainmenu.h"

#include "core/files/recentfiles.h"
#include "gui/app/windows/pagewindow.h"

#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

namespace webloom {

namespace {

// An item whose command the main window connects.
QAction* addItem(QMenu* menu, const char* caption, const QKeySequence& shortcut = {})
{
    QAction* action = menu->addAction(QString::fromLatin1(caption));
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    return action;
}

} // namespace

MainMenu::MainMenu(QObject& owner, QMenuBar& bar, ProfileFile& profile, bool html5Checked)
    : QObject(&owner), mProfile(profile)
{
    fileMenu = bar.addMenu(QStringLiteral("&File"));
    fileNew = addItem(fileMenu, "New &File", QKeySequence(Qt::CTRL | Qt::Key_N));
    fileOpen = addItem(fileMenu, "&Open File...", QKeySequence(Qt::CTRL | Qt::Key_O));
    fileRecent = fileMenu->addMenu(QStringLiteral("Recent Files"));
    fileMenu->addSeparator();
    fileSave = addItem(fileMenu, "&Save File", QKeySequence(Qt::CTRL | Qt::Key_S));
    fileSaveAs = addItem(fileMenu, "Save File &As...");
    fileSaveAll = addItem(fileMenu, "Sa&ve All");
    fileMenu->addSeparator();
    fileClose = addItem(fileMenu, "&Close File");
    fileCloseAll = addItem(fileMenu, "Close A&ll");
    fileMenu->addSeparator();
    fileExit = addItem(fileMenu, "E&xit");

    editMenu = bar.addMenu(QStringLiteral("&Edit"));
    editUndo = addItem(editMenu, "&Undo", QKeySequence(Qt::CTRL | Qt::Key_Z));
    editRedo = addItem(editMenu, "&Redo");
    editRedo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    editUndelete = addItem(editMenu, "&Undelete");
    editMenu->addSeparator();
    editCut = addItem(editMenu, "Cu&t", QKeySequence(Qt::CTRL | Qt::Key_X));
    editCopy = addItem(editMenu, "&Copy", QKeySequence(Qt::CTRL | Qt::Key_C));
    editPaste = addItem(editMenu, "&Paste", QKeySequence(Qt::CTRL | Qt::Key_V));
    editDelete = addItem(editMenu, "&Delete", QKeySequence(Qt::CTRL | Qt::Key_Delete));
    editMenu->addSeparator();
    editProperties = addItem(editMenu, "P&roperties", QKeySequence(Qt::CTRL | Qt::Key_E));

    viewMenu = bar.addMenu(QStringLiteral("&View"));
    Non1 = addItem(viewMenu, "&Non-Visual Objects");
    Non1->setCheckable(true);
    Non1->setChecked(true);
    viewBrowserPreview = addItem(viewMenu, "Browser Preview", QKeySequence(Qt::Key_F12));
    viewBrowserPreview->setCheckable(true);

    compileMenu = bar.addMenu(QStringLiteral("&Compile"));
    compileFile = addItem(compileMenu, "&Compile File", QKeySequence(Qt::CTRL | Qt::Key_F9));
    compileAll = addItem(compileMenu, "Compile &All");
    compileMenu->addSeparator();
    compileCheckPage = addItem(compileMenu, "Check Page");
    compileCheckAll = addItem(compileMenu, "Check All");
    compileMenu->addSeparator();
    Version1 = addItem(compileMenu, "&Version: Server");

    optionsMenu = bar.addMenu(QStringLiteral("&Options"));
    pageTitle = addItem(optionsMenu, "Page &Title");
    pageBackground = addItem(optionsMenu, "Page &Background");
    optionsMenu->addSeparator();
    html5Output = addItem(optionsMenu, "&HTML5 Output");
    html5Output->setCheckable(true);
    html5Output->setChecked(html5Checked);
    pageLanguage = optionsMenu->addAction(QStringLiteral("Page &Language\u2026"));

    windowMenu = bar.addMenu(QStringLiteral("&Window"));
    windowCascade = addItem(windowMenu, "&Cascade");
    windowTile = addItem(windowMenu, "&Tile");
    windowArrangeIcons = addItem(windowMenu, "&Arrange Icons");
    windowMinimizeAll = addItem(windowMenu, "&Minimize All");

    helpMenu = bar.addMenu(QStringLiteral("&Help"));
    helpContents = addItem(helpMenu, "&Contents", QKeySequence(Qt::Key_F1));
    helpAbout = addItem(helpMenu, "&About");

    connect(fileMenu, &QMenu::aboutToShow, this, &MainMenu::fileMenuShow);
    connect(fileRecent, &QMenu::aboutToShow, this, &MainMenu::recentMenuShow);
    connect(editMenu, &QMenu::aboutToShow, this, &MainMenu::editMenuShow);
    connect(compileMenu, &QMenu::aboutToShow, this, &MainMenu::compileMenuShow);
    connect(optionsMenu, &QMenu::aboutToShow, this, &MainMenu::optionsMenuShow);
    connect(windowMenu, &QMenu::aboutToShow, this, &MainMenu::windowMenuShow);
    for (QMenu* menu : {fileMenu, editMenu, compileMenu, optionsMenu})
        connect(menu, &QMenu::aboutToHide, this, &MainMenu::enableAll);
}

QAction* MainMenu::commandOfControlKey(int key, Qt::KeyboardModifiers modifiers) const
{
    const auto find = [&](Qt::KeyboardModifiers held) -> QAction* {
        const QKeySequence wanted(QKeyCombination(held, Qt::Key(key)));
        for (QMenu* menu : {fileMenu, editMenu, viewMenu, compileMenu, optionsMenu, windowMenu, helpMenu})
            for (QAction* item : menu->actions())
                if (item->shortcuts().contains(wanted))
                    return item;
        return nullptr;
    };
    if (modifiers & Qt::ShiftModifier)
        if (QAction* shifted = find(Qt::ControlModifier | Qt::ShiftModifier))
            return shifted;
    return find(Qt::ControlModifier);
}

void MainMenu::showStatesOf(CommandStates& states)
{
    mStates = &states;
    mStatedItems = {
        {fileMenu, fileSave, Command::SaveFile},
        {fileMenu, fileSaveAs, Command::SaveFileAs},
        {fileMenu, fileSaveAll, Command::SaveAll},
        {fileMenu, fileClose, Command::CloseFile},
        {fileMenu, fileCloseAll, Command::CloseAll},
        {fileMenu, fileRecent->menuAction(), Command::RecentFiles},
        {editMenu, editUndelete, Command::Undelete},
        {editMenu, editCut, Command::Cut},
        {editMenu, editCopy, Command::Copy},
        {editMenu, editPaste, Command::Paste},
        {editMenu, editDelete, Command::Delete},
        {editMenu, editProperties, Command::Properties},
        {compileMenu, compileFile, Command::CompileFile},
        {compileMenu, compileAll, Command::CompileAll},
        {compileMenu, compileCheckPage, Command::CheckPage},
        {compileMenu, compileCheckAll, Command::CheckAll},
        {optionsMenu, pageTitle, Command::PageTitle},
        {optionsMenu, pageBackground, Command::PageBackground},
    };
    connect(&states, &CommandStates::stateChanged, this, &MainMenu::stateChanged);
}

void MainMenu::showStates(QMenu* menu)
{
    if (!mStates)
        return;
    if (!mOpenMenus.contains(menu))
        mOpenMenus << menu;
    for (const StatedItem& stated : mStatedItems)
        if (stated.menu == menu)
            stated.item->setEnabled(mStates->holds(stated.command));
}

void MainMenu::stateChanged(Command command, bool holds)
{
    for (const StatedItem& stated : mStatedItems)
        if (stated.command == command && mOpenMenus.contains(stated.menu))
            stated.item->setEnabled(holds);
}

void MainMenu::fileMenuShow()
{
    showStates(fileMenu);
}

void MainMenu::recentMenuShow()
{
    fileRecent->clear();
    int number = 1;
    for (const std::string& path : RecentFiles(mProfile).paths()) {
        QString caption = QFile::decodeName(QByteArray::fromStdString(path));
        const QString file = caption;
        caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* item = fileRecent->addAction(QStringLiteral("&%1 %2").arg(number++).arg(caption));
        connect(item, &QAction::triggered, this, [this, file] { emit recentFileChosen(file); });
    }
}

void MainMenu::editMenuShow()
{
    showStates(editMenu);
}

void MainMenu::compileMenuShow()
{
    showStates(compileMenu);
}

void MainMenu::optionsMenuShow()
{
    showStates(optionsMenu);
}

void MainMenu::windowMenuShow()
{
    for (QAction* item : mWindowItems) {
        windowMenu->removeAction(item);
        item->deleteLater();
    }
    mWindowItems.clear();
    if (!mFrame)
        return;
    const QList<QMdiSubWindow*> windows = mFrame->subWindowList(QMdiArea::CreationOrder);
    if (windows.isEmpty())
        return;
    mWindowItems << windowMenu->addSeparator();
    QMdiSubWindow* active = mFrame->currentSubWindow();
    int number = 1;
    for (QMdiSubWindow* window : windows) {
        auto* page = qobject_cast<PageWindow*>(window->widget());
        QString caption = page ? page->markedCaption() : window->windowTitle();
        caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* item = windowMenu->addAction(number < 10 ? QStringLiteral("&%1 %2").arg(number).arg(caption) : caption);
        item->setCheckable(true);
        item->setChecked(window == active);
        QMdiArea* area = mFrame;
        QPointer<QMdiSubWindow> target(window);
        connect(item, &QAction::triggered, area, [area, target] {
            if (target)
                area->setActiveSubWindow(target);
        });
        mWindowItems << item;
        ++number;
    }
}

void MainMenu::enableAll()
{
    mOpenMenus.clear();
    for (QMenu* menu : {fileMenu, editMenu, compileMenu, optionsMenu})
        for (QAction* item : menu->actions())
            if (item != editUndo && item != editRedo)
                item->setEnabled(true);
}

} // namespace webloom
