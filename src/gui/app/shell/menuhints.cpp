/*
 * Sets the status tips of the main menu's items from one table that pairs each action with its
 * text.
 */
#include "gui/app/shell/menuhints.h"

#include "gui/app/shell/mainmenu.h"

#include <QAction>
#include <QMenu>

#include <utility>

namespace webloom {

// The actions are read from the menu at the call, so the items must have been made by then. A
// second call for the same menu only sets the same texts again.
void setMenuHints(MainMenu& menu)
{
    // Recent files are a submenu, not an action, so the hint goes on the action that stands for
    // the submenu in its parent menu. That entry is dereferenced while the table is built, so the
    // submenu has to exist; the null test below comes too late for it.
    const std::pair<QAction*, const char*> hints[] = {
        {menu.fileNew, "Make a new, empty page"},
        {menu.fileOpen, "Open a page file"},
        {menu.fileRecent->menuAction(), "Open one of the page files opened or saved last"},
        {menu.fileSave, "Save the active page"},
        {menu.fileSaveAs, "Save the active page under another name"},
        {menu.fileSaveAll, "Save every open page"},
        {menu.fileClose, "Close the active page"},
        {menu.fileCloseAll, "Close every page"},
        {menu.fileExit, "Leave Webloom"},
        {menu.editUndo, "Take back the last change of the active page"},
        {menu.editRedo, "Make again the change taken back last"},
        {menu.editUndelete, "Bring back the object deleted last"},
        {menu.editCut, "Cut to clipboard"},
        {menu.editCopy, "Copy to clipboard"},
        {menu.editPaste, "Paste from clipboard before the selected object"},
        {menu.editDelete, "Delete the selected object"},
        {menu.editProperties, "Edit the properties of the selected object"},
        {menu.Non1, "Show or hide the marks of new paragraphs"},
        {menu.viewBrowserPreview, "Show or hide the active page as a browser shows it"},
        {menu.compileFile, "Compile the active page to its HTML file"},
        {menu.compileAll, "Compile every open page to its HTML file"},
        {menu.compileCheckPage, "Look for problems in the active page"},
        {menu.compileCheckAll, "Look for problems in every open page"},
        {menu.Version1, "Switch between pictures by server location and by local file"},
        {menu.pageTitle, "Set the title of the active page"},
        {menu.pageBackground, "Set the background picture of the active page"},
        {menu.html5Output, "Compile, preview and check pages as HTML5 or as the legacy HTML"},
        {menu.pageLanguage, "Set the language that HTML5 pages declare"},
        {menu.windowCascade, "Arrange the page windows overlapping"},
        {menu.windowTile, "Arrange the page windows side by side"},
        {menu.windowArrangeIcons, "Line up the minimised page windows"},
        {menu.windowMinimizeAll, "Minimise every page window"},
        {menu.helpContents, "Open the user manual"},
        {menu.helpAbout, "Show the program's name and version"},
    };
    // An entry whose action is null is passed over. The texts are read as Latin-1, one byte to a
    // character, so a hint should keep to plain ASCII whatever the encoding of the source.
    for (const auto& [action, hint] : hints)
        if (action)
            action->setStatusTip(QString::fromLatin1(hint));
}

} // namespace webloom
