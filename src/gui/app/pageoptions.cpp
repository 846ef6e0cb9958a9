// The page options and the view and output switches of the main window.
#include "gui/app/mainmenu.h"
#include "gui/app/mainwindow.h"
#include "gui/app/pagewindow.h"
#include "gui/display/linetext.h"
#include "gui/editing/editedline.h"
#include "gui/editing/interaction.h"
#include "gui/editing/lineedit.h"
#include "gui/editing/pagebackgrounddialog.h"

#include <QAction>

namespace webloom {

void MainWindow::toggleNonVisual()
{
    mShowNonVisual = !mShowNonVisual;
    mMenu->Non1->setChecked(mShowNonVisual);
    PageWindow* page = ActivePageWindow();
    if (!page)
        return;
    page->nonVisualSwitched();
}

void MainWindow::switchVersion()
{
    if (mVersion == OutputVersion::Server) {
        mMenu->Version1->setText(QStringLiteral("&Version: Local"));
        mVersion = OutputVersion::Local;
    } else {
        mMenu->Version1->setText(QStringLiteral("&Version: Server"));
        mVersion = OutputVersion::Server;
    }
}

void MainWindow::editPageTitle()
{
    PageWindow* page = ActivePageWindow();
    if (!page)
        return;
    PageRecord& record = page->page();
    const std::optional<QString> title = mInteraction.inputText(
        this, QStringLiteral("Page Title"), QStringLiteral("Page Title:"), lineToText(record.title()), 255);
    if (!title)
        return;
    record.setTitle(editedLine(record.title(), *title));
}

void MainWindow::editPageBackground()
{
    PageWindow* page = ActivePageWindow();
    if (!page)
        return;
    PageRecord& record = page->page();
    PageBackgroundDialog dialog(mInteraction, this);
    dialog.picturePath()->setLine(record.backgroundPicture());
    dialog.serverLocation()->setLine(record.backgroundServerLocation());
    if (mInteraction.runDialog(dialog) != QDialog::Accepted)
        return;
    record.setBackground(dialog.picturePath()->line(), dialog.serverLocation()->line());
}

} // namespace webloom
