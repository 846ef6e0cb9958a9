#pragma once

#include "core/editing/objectclipboard.h"
#include "core/history/pagehistory.h"

#include <QObject>

#include <optional>

class QWidget;

namespace webloom {

class ActionRegistry;
struct DialogContext;
struct EditOutcome;
class CommandStates;
enum class Command;
class Interaction;
class PageHost;
class PageWindow;

// The click routine, placing and editing objects, and the Edit commands on
// the pages of a host, with the edit state that all those pages share: the
// palette tool, the drag guard and the object clipboard. Each command acts
// only when the command states say its condition holds, since short-cuts
// and tool bar buttons reach it without the menu. Errors and dialogs go
// through the Interaction, over dialogParent.
class EditCommands : public QObject {
    Q_OBJECT

public:
    // The commands ask states whether they may act, and tell it of their
    // clipboard.
    EditCommands(PageHost& host, CommandStates& states, Interaction& interaction, QWidget& dialogParent);

    // Adds the Edit menu's actions, each running its command below.
    void registerActions(ActionRegistry& actions);

    // The click routine of every press and click on a page: selects the
    // clicked object (clickedIndex 1024 for the page itself) and, with a
    // placing tool chosen, places a new object before it.
    void clickRoutine(PageWindow& page, int clickedIndex);
    // Edits the object at index in its kind's dialog (double-click).
    void editObject(PageWindow& page, int index);

    // The kind chosen on the palette; 0 for the pointer.
    int paletteTool() const { return mPaletteTool; }
    // One flag for every page: a dialog closed on one page keeps the next
    // press on an object of any page from arming a drag.
    bool dragGuard = false;
    ObjectClipboard objectClipboard;

public slots:
    void setPaletteTool(int tool) { mPaletteTool = tool; }
    // The palette back to the pointer on both pages.
    void ResetPalette();
    // The keyboard to the active page window's view, so that the object keys
    // work at once.
    void focusActivePage();

    // Takes back the active page's last step, or makes again the one taken
    // back last, and says which in the status bar.
    void undoStep();
    void redoStep();
    void undeleteLastObject();
    void cutSelectedObject();
    void copySelectedObject();
    void pasteObjectHere();
    void deleteSelectedObject();
    void editSelectedObject();

signals:
    // The palette tool went back to the pointer: the palette's pointer
    // buttons are to be pressed.
    void paletteReset();
    // An object was copied or cut into the object clipboard.
    void clipboardFilled();

private:
    // The creation routine of a placing click: shows the tool's dialog and,
    // on OK, puts the new object before the clicked one (or at the end for
    // 1024). The new object's index, or nothing when none was placed.
    std::optional<int> placeNewObject(PageWindow& page, int clickedIndex);
    // What the dialogs need for page.
    DialogContext dialogContext(const PageWindow& page);
    // Shows a refusal, or scrolls a pasted or undeleted object to the top;
    // the page window has shown the change itself.
    void finishEdit(PageWindow& page, const EditOutcome& outcome);
    // Undo or Redo on the active page: shows the object the step concerned
    // and tells in the status bar, after told, which step it was.
    void goThroughHistory(PageHistory::Outcome (PageHistory::*go)(), const QString& told);
    // The editing commands on the active page, called once their conditions
    // hold; cut, copy, delete and editSelected act on its selected object.
    void undeleteObject(PageWindow& page);
    void cutObject(PageWindow& page);
    void copyObject(PageWindow& page);
    void pasteObject(PageWindow& page);
    void deleteObject(PageWindow& page);
    void editSelected(PageWindow& page);
    // Runs act on the active page when the command's condition holds.
    void actWhenHolds(Command command, void (EditCommands::*act)(PageWindow& page));

    PageHost& mHost;
    const CommandStates& mStates;
    Interaction& mInteraction;
    QWidget& mDialogParent;
    int mPaletteTool = 0;
};

} // namespace webloom
