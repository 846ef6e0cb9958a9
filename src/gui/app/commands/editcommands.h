#pragma once

#include "core/editing/objectclipboard.h"
#include "core/history/pagehistory.h"
#include "gui/app/windows/editstate.h"
#include "gui/app/windows/objectkey.h"

#include <QObject>

#include <optional>
#include <string>

class QWidget;

namespace webloom {

class ActionRegistry;
struct DialogContext;
struct EditOutcome;
class CommandStates;
enum class Command;
class Interaction;
class PageDocument;
class PageSpelling;
class PageWindow;
class PageWindows;

// The click routine, placing and editing objects, and the Edit commands on
// page documents, with the edit state that all their views share (the
// palette tool, the drag guard) and the object clipboard. The commands
// without a document act on the active page's; what a command shows in a
// window (scrolling to an object, the name of the object in its dialog) it
// finds in the window of its document among the page windows. Each command
// acts only when the command states say its condition holds, since
// short-cuts and tool bar buttons reach it without the menu. Errors and
// dialogs go through the Interaction, over dialogParent.
class EditCommands : public QObject {
    Q_OBJECT

public:
    // The commands ask states whether they may act, and tell it of their
    // clipboard.
    EditCommands(PageWindows& pages, CommandStates& states, Interaction& interaction, QWidget& dialogParent);

    // Adds the Edit menu's actions, each running its command below.
    void registerActions(ActionRegistry& actions);
    // The spelling the property dialogs underline misspelt words with.
    void useSpelling(PageSpelling& spelling) { mSpelling = &spelling; }
    // Carries out what the user does on the window's view (clicks,
    // double-clicks, drops, object keys) on the window's document.
    void serve(PageWindow& page);

    // The click routine of every press and click on a page: selects the
    // clicked object (clickedIndex 1024 for the page itself) and, with a
    // placing tool chosen, places a new object before it.
    void clickRoutine(PageDocument& document, int clickedIndex);
    // Edits the object at index in its kind's dialog (double-click).
    void editObject(PageDocument& document, int index);
    // A drag ended: the object at from goes to the place of the one at to.
    void dropObject(PageDocument& document, int from, int to);
    void objectKeyPressed(PageDocument& document, ObjectKey key);

    // What every page's view shares with these commands.
    EditState& editState() { return mEditState; }
    // The kind chosen on the palette; 0 for the pointer.
    int paletteTool() const { return mEditState.paletteTool; }
    bool dragGuard() const { return mEditState.dragGuard; }
    ObjectClipboard objectClipboard;

public slots:
    void setPaletteTool(int tool) { mEditState.paletteTool = tool; }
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
    // The outcome of a command that otherwise says nothing (Undo, Redo),
    // for the status bar, said of the page it was done on.
    void statusMessage(PageDocument* document, const QString& message);

private:
    PageSpelling* mSpelling = nullptr;
    // The document the commands without one act on: the current one.
    PageDocument* currentDocument() const;
    // The creation routine of a placing click: shows the tool's dialog and,
    // on OK, puts the new object before the clicked one (or at the end for
    // 1024). The new object's index, or nothing when none was placed.
    std::optional<int> placeNewObject(PageDocument& document, int clickedIndex);
    // What the dialogs need for the document, whose object of that name is
    // the one edited (empty for a new object).
    DialogContext dialogContext(const PageDocument& document, std::string editedObjectName);
    // Shows a refusal, or scrolls a pasted or undeleted object to the top;
    // the page window has shown the change itself.
    void finishEdit(PageDocument& document, const EditOutcome& outcome);
    // Undo or Redo on the active page: shows the object the step concerned
    // and tells in the status bar, after told, which step it was.
    void goThroughHistory(PageHistory::Outcome (PageHistory::*go)(), const QString& told);
    // Scrolls the document's window the least that shows the object.
    void scrollToObject(const PageDocument& document, int index);
    // The editing commands on the active page, called once their conditions
    // hold; cut, copy, delete and editSelected act on its selected object.
    void undeleteObject(PageDocument& document);
    void cutObject(PageDocument& document);
    void copyObject(PageDocument& document);
    void pasteObject(PageDocument& document);
    void deleteObject(PageDocument& document);
    void editSelected(PageDocument& document);
    // Runs act on the active page when the command's condition holds.
    void actWhenHolds(Command command, void (EditCommands::*act)(PageDocument& document));

    PageWindows& mPages;
    const CommandStates& mStates;
    Interaction& mInteraction;
    QWidget& mDialogParent;
    EditState mEditState;
};

} // namespace webloom
