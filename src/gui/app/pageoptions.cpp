// The page options and the view and output switches of the main window.
#include "core/html/htmlcompiler.h"
#include "core/html/languagetag.h"
#include "gui/app/mainmenu.h"
#include "gui/app/mainwindow.h"
#include "gui/app/pagewindow.h"
#include "gui/app/previewdock.h"
#include "gui/app/problemsdock.h"
#include "gui/display/linetext.h"
#include "gui/editing/editedline.h"
#include "gui/editing/interaction.h"
#include "gui/editing/lineedit.h"
#include "gui/editing/pagebackgrounddialog.h"

#include <QAction>
#include <QLocale>

#include <filesystem>

namespace webloom {

// Flips the flag first because the active page measures its objects through displaySettings(),
// which reads showNonVisual(). With no page window only the flag and its tick change.
void MainWindow::toggleNonVisual()
{
    mShowNonVisual = !mShowNonVisual;
    mMenu->Non1->setChecked(mShowNonVisual);
    PageWindow* page = ActivePageWindow();
    if (!page)
        return;
    page->nonVisualSwitched();
}

// Keeps the menu text and mVersion in step; the text names the version now in force, not the one a
// click would bring. writeOutputSettings() does not store this choice.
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

namespace {

constexpr const char* OutputSection = "Webloom";

// The user's locale as a language tag; "en" when it names none (the C locale).
std::string localeLanguage()
{
    const QString name = QLocale::system().bcp47Name();
    const std::string tag = name.toStdString();
    // The tag passes the same check as an entered language, so a locale name in some other form
    // gives "en" rather than a tag the settings would refuse.
    return tag.empty() || tag == "C" || !isWellFormedLanguageTag(tag) ? std::string("en") : tag;
}

} // namespace

void MainWindow::readOutputSettings()
{
    std::error_code error;
    // The error code keeps exists() from throwing. If the path cannot be examined the answer is
    // false, and the profile counts as new.
    const bool newProfile = !std::filesystem::exists(mProfile.path(), error);
    // Only the exact text "1" means on. An existing profile without the key gets the default "0"
    // and stays off; a new one gets "1".
    mHtml5Output = mProfile.GetProfileString(OutputSection, "HTML5 Output", newProfile ? "1" : "0") == "1";
    const std::string language = mProfile.GetProfileString(OutputSection, "Page Language", localeLanguage());
    // A stored tag that is not well formed is replaced by the locale's in memory only; the profile
    // is not rewritten here.
    mPageLanguage = isWellFormedLanguageTag(language) ? language : localeLanguage();
}

// Nothing is reported: a profile that cannot be written keeps the settings
// for this run only, as the window's size is.
void MainWindow::writeOutputSettings()
{
    static_cast<void>(mProfile.WriteProfileString(OutputSection, "HTML5 Output", mHtml5Output ? "1" : "0"));
    static_cast<void>(mProfile.WriteProfileString(OutputSection, "Page Language", mPageLanguage));
}

// The version is a parameter, not mVersion, so a caller can ask for either output, while the HTML5
// switch and language are the current ones. The problems dock passes an empty path for an untitled
// page.
HtmlOutput MainWindow::htmlOutput(OutputVersion version, const std::string& pagePath) const
{
    HtmlOutput output(version);
    output.html5 = mHtml5Output;
    output.language = mPageLanguage;
    output.pageName = pageFileName(pagePath);
    return output;
}

// Either dock is null until first shown. Naming the active page is enough when the problems dock
// covers all pages, since its recheck then goes through every window.
void MainWindow::outputChanged()
{
    if (mPreviewDock)
        mPreviewDock->activePageChanged();
    if (PageWindow* page = ActivePageWindow(); page && mProblemsDock)
        mProblemsDock->pageChanged(page->document());
}

void MainWindow::toggleHtml5Output()
{
    mHtml5Output = !mHtml5Output;
    // The tick is set from the flag, so the two agree even if the click has already toggled the
    // action.
    mMenu->html5Output->setChecked(mHtml5Output);
    writeOutputSettings();
    outputChanged();
}

void MainWindow::editPageLanguage()
{
    QString text = QString::fromStdString(mPageLanguage);
    while (true) {
        const std::optional<QString> entered = mInteraction.inputText(
            this, QStringLiteral("Page Language"), QStringLiteral("Page Language:"), text, 255);
        // Cancelling keeps the old language, also after refused entries.
        if (!entered)
            return;
        // The trimmed entry is also the starting text of the next round, so a refused tag can be
        // corrected instead of typed again.
        text = entered->trimmed();
        const std::string tag = text.toStdString();
        if (isWellFormedLanguageTag(tag)) {
            // Assigned only after the check, so the stored and declared language stays well
            // formed.
            mPageLanguage = tag;
            writeOutputSettings();
            outputChanged();
            return;
        }
        // Both values go into one arg() call, which fills the places in a single pass; with
        // chained calls a "%2" typed by the user would be filled in too.
        mInteraction.showError(this, QStringLiteral("\"%1\" %2").arg(text, QString::fromLatin1(languageTagProblem().data(),
                                                                                                 static_cast<qsizetype>(languageTagProblem().size()))));
    }
}

void MainWindow::editPageTitle()
{
    PageWindow* page = ActivePageWindow();
    if (!page)
        return;
    const PageRecord& record = page->page();
    const std::optional<QString> title = mInteraction.inputText(
        this, QStringLiteral("Page Title"), QStringLiteral("Page Title:"), lineToText(record.title()), 255);
    if (!title)
        return;
    // The change goes through the page's history, and a cancelled question has returned before
    // reaching it.
    page->history().setTitle(editedLine(record.title(), *title));
}

void MainWindow::editPageBackground()
{
    PageWindow* page = ActivePageWindow();
    if (!page)
        return;
    const PageRecord& record = page->page();
    PageBackgroundDialog dialog(mInteraction, this);
    dialog.picturePath()->setLine(record.backgroundPicture());
    dialog.serverLocation()->setLine(record.backgroundServerLocation());
    if (mInteraction.runDialog(dialog) != QDialog::Accepted)
        return;
    // Picture and server location are handed over in one call, so they form one change. They
    // travel as lines both ways, without the text conversion that the title needs.
    page->history().setBackground(dialog.picturePath()->line(), dialog.serverLocation()->line());
}

} // namespace webloom
