/*
 * Turns the Edit menu's actions, and the clicks, drops and object keys on a page's view, into
 * steps of that page's history. Undo and Redo go straight to the history of the current document;
 * the other menu actions first pass actWhenHolds, which asks the command states. What a view
 * reports arrives through the connections made in serve and carries its own document, so it needs
 * no active page. Changes that give back an EditOutcome mostly end in finishEdit, which shows a
 * refusal or scrolls to the object. The palette tool and the object clipboard are held once here
 * and shared by the pages, so an object copied on one page can be pasted on another.
 */
#include "gui/app/commands/editcommands.h"

#include "core/editing/objectplacing.h"
#include "core/model/objectkinds.h"
#include "core/model/pagerecord.h"
#include "gui/app/commands/actionregistry.h"
#include "gui/app/documents/pagespelling.h"
#include "gui/app/commands/commandstates.h"
#include "gui/app/documents/documentmanager.h"
#include "gui/app/commands/objectkeys.h"
#include "gui/app/windows/pageview.h"
#include "gui/app/windows/pagewindow.h"
#include "gui/app/windows/pagewindows.h"
#include "gui/display/linetext.h"
#include "gui/editing/dialogcontext.h"
#include "gui/editing/interaction.h"
#include "gui/editing/propertyedit.h"

#include <QScrollBar>

namespace webloom {

// The parent passed to QObject is dialogParent, which deletes its children. This object must
// therefore be made with new, or be destroyed before that widget.
EditCommands::EditCommands(PageWindows& pages, CommandStates& states, Interaction& interaction, QWidget& dialogParent)
    : QObject(&dialogParent), mPages(pages), mStates(states), mInteraction(interaction), mDialogParent(dialogParent)
{
    states.followClipboard(objectClipboard);
    // Copying makes no step in any page's history, so this signal is how the states hear that the
    // clipboard has changed.
    connect(this, &EditCommands::clipboardFilled, &states, &CommandStates::update);
}

void EditCommands::registerActions(ActionRegistry& actions)
{
    // Undo and Redo name no state, unlike the other actions here: goThroughHistory does nothing by
    // itself when there is no page or no step to take.
    actions.add({.id = "edit.undo",
                 .text = "&Undo",
                 .keys = {QKeySequence(Qt::CTRL | Qt::Key_Z)},
                 .hint = "Take back the last change of the active page"},
                [this] { undoStep(); });
    actions.add({.id = "edit.redo",
                 .text = "&Redo",
                 .keys = {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)},
                 .hint = "Make again the change taken back last"},
                [this] { redoStep(); });
    actions.add({.id = "edit.undelete",
                 .text = "&Undelete",
                 .hint = "Bring back the object deleted last",
                 .state = Command::Undelete,
                 .glyph = ToolGlyph::Undelete},
                [this] { undeleteLastObject(); });
    actions.add({.id = "edit.cut",
                 .text = "Cu&t",
                 .keys = {QKeySequence(Qt::CTRL | Qt::Key_X)},
                 .hint = "Cut to clipboard",
                 .state = Command::Cut,
                 .glyph = ToolGlyph::Cut},
                [this] { cutSelectedObject(); });
    actions.add({.id = "edit.copy",
                 .text = "&Copy",
                 .keys = {QKeySequence(Qt::CTRL | Qt::Key_C)},
                 .hint = "Copy to clipboard",
                 .state = Command::Copy,
                 .glyph = ToolGlyph::Copy},
                [this] { copySelectedObject(); });
    actions.add({.id = "edit.paste",
                 .text = "&Paste",
                 .keys = {QKeySequence(Qt::CTRL | Qt::Key_V)},
                 .hint = "Paste from clipboard before the selected object",
                 .state = Command::Paste,
                 .glyph = ToolGlyph::Paste},
                [this] { pasteObjectHere(); });
    actions.add({.id = "edit.delete",
                 .text = "&Delete",
                 .keys = {QKeySequence(Qt::CTRL | Qt::Key_Delete)},
                 .hint = "Delete the selected object",
                 .state = Command::Delete},
                [this] { deleteSelectedObject(); });
    actions.add({.id = "edit.properties",
                 .text = "P&roperties",
                 .keys = {QKeySequence(Qt::CTRL | Qt::Key_E)},
                 .hint = "Edit the properties of the selected object",
                 .state = Command::Properties},
                [this] { editSelectedObject(); });
}

// To be called once for each page window: the connections are to lambdas, so a second call would
// add a second set and every click would be carried out twice.
void EditCommands::serve(PageWindow& page)
{
    // The document is the window's for the window's life: the connections
    // go with the window.
    PageDocument* document = &page.document();
    PageView* view = &page.view();
    connect(view, &PageView::clicked, &page, [this, document](int index) { clickRoutine(*document, index); });
    connect(view, &PageView::doubleClicked, &page, [this, document](int index) { editObject(*document, index); });
    connect(view, &PageView::dropped, &page, [this, document](int from, int to) { dropObject(*document, from, to); });
    connect(view, &PageView::objectKeyPressed, &page,
            [this, document](ObjectKey key) { objectKeyPressed(*document, key); });
}

// The tool is set back before the signal goes out, so that a slot asking paletteTool() already
// gets 0.
void EditCommands::ResetPalette()
{
    mEditState.paletteTool = 0;
    emit paletteReset();
}

void EditCommands::focusActivePage()
{
    if (PageWindow* page = mPages.active())
        page->view().setFocus(Qt::OtherFocusReason);
}

PageDocument* EditCommands::currentDocument() const
{
    return mPages.documents().currentDocument();
}

// Selects first, whatever the tool, then places. With tool 0 a click on object 2 ends with object
// 2 selected; with another tool it goes on to place an object before it. When the dialog is
// cancelled or the placing refused, the tool stays chosen, so the next click tries again.
void EditCommands::clickRoutine(PageDocument& document, int clickedIndex)
{
    document.select(clickedIndex);
    if (mEditState.paletteTool == 0)
        return;
    const bool placed = placeNewObject(document, clickedIndex).has_value();
    focusActivePage(); // back from the dialog
    if (placed)
        ResetPalette();
}

// The context points to the document's page and to this object's drag guard instead of copying
// them, so it must not outlive either. Both callers pass it as a temporary to one modal dialog.
DialogContext EditCommands::dialogContext(const PageDocument& document, std::string editedObjectName)
{
    DialogContext context;
    context.page = &document.page();
    context.editedObjectName = std::move(editedObjectName);
    context.dragGuard = &mEditState.dragGuard;
    for (const PageWindow* open : mPages.all())
        context.openPageCaptions.push_back(open->document().pagePath());
    // Until useSpelling has been called there is no spelling, and these fields keep the values
    // DialogContext starts with.
    if (mSpelling) {
        context.spelling = mSpelling->checker();
        context.personalWords = &mSpelling->personalWords();
    }
    return context;
}

// Gives no index in three cases: the page allows no placing, the dialog is cancelled, or the
// history refuses the finished object. The first is checked before the dialog opens, so that
// nobody fills in an object that cannot be placed.
std::optional<int> EditCommands::placeNewObject(PageDocument& document, int clickedIndex)
{
    if (PageWindow* page = mPages.windowOf(&document))
        page->setEditedObjectName({});
    const PageRecord& record = document.page();
    const EditOutcome allowed = checkPlacement(record);
    if (!allowed.done()) {
        mInteraction.showError(&mDialogParent, QString::fromStdString(allowed.message));
        return std::nullopt;
    }
    // The tool number is never 0 here, since clickRoutine returns earlier for the pointer.
    std::optional<Lines> lines =
        askNewObjectLines(kindOfNumber(mEditState.paletteTool), record, mInteraction, dialogContext(document, {}),
                          &mDialogParent);
    if (!lines)
        return std::nullopt;
    // The history can still refuse the lines after the first check has passed. finishEdit is
    // called only for that case; a placed object is not scrolled to here, and objectKeyPressed
    // does so itself for Insert.
    const EditOutcome placed = document.history().place(std::move(*lines), clickedIndex);
    if (!placed.done()) {
        finishEdit(document, placed);
        return std::nullopt;
    }
    return placed.index;
}

// An index outside the page's objects is ignored. With 5 objects, 4 is the last index that can
// open a dialog, and 1024, the page itself, opens none.
void EditCommands::editObject(PageDocument& document, int index)
{
    const PageRecord& record = document.page();
    if (index < 0 || index >= record.count())
        return;
    // The pointer is kept beside the index because it is what finds the object again after the
    // dialog.
    const THTMLObject* object = &record.object(index);
    const Kind kind = KindOfTag(object->line(ObjectLine::Header));
    if (placedWithoutDialog(kind))
        return;
    std::string editedName;
    if (kindHasName(kind)) {
        editedName = object->line(ObjectLine::Name);
        if (PageWindow* page = mPages.windowOf(&document))
            page->setEditedObjectName(editedName);
    }
    std::optional<Lines> lines =
        askEditedObjectLines(object->Lines, mInteraction, dialogContext(document, std::move(editedName)), &mDialogParent);
    focusActivePage(); // back from the dialog
    if (!lines)
        return;
    // The dialog was modal, but the object is found again rather than trusted.
    index = record.IndexOfObject(object);
    // The object has left the page while the dialog was open: the new lines are dropped, since
    // index could now mean another object.
    if (index < 0)
        return;
    finishEdit(document, document.history().edit(index, std::move(*lines)));
}

void EditCommands::dropObject(PageDocument& document, int from, int to)
{
    document.history().move(from, to); // a drop on its own place leaves the modified flag
}

// Acts on the page whose view got the key, which the command states are not asked about. Edit and
// Delete therefore check the selection here themselves.
void EditCommands::objectKeyPressed(PageDocument& document, ObjectKey key)
{
    switch (key) {
    case ObjectKey::SelectPrevious:
    case ObjectKey::SelectNext:
    case ObjectKey::SelectFirst:
    case ObjectKey::SelectLast: scrollToObject(document, moveSelection(document, key)); return;
    // With nothing selected there is no object to show, so the view stays where it is.
    case ObjectKey::SelectNone: moveSelection(document, key); return;
    case ObjectKey::MoveUp:
    case ObjectKey::MoveDown:
        // A step of -1 moves the object up and 1 moves it down. Only when a new place comes back
        // is there something to scroll to.
        if (const std::optional<int> to = moveSelectedObject(document, key == ObjectKey::MoveUp ? -1 : 1))
            scrollToObject(document, *to);
        return;
    // On this page, as Properties and Delete on the active one.
    case ObjectKey::Edit:
        if (document.page().SelectedIndex() != PageRecord::NoSelection)
            editSelected(document);
        return;
    case ObjectKey::Delete:
        if (document.page().SelectedIndex() != PageRecord::NoSelection)
            deleteObject(document);
        return;
    case ObjectKey::Insert:
        // Only with a placing tool: Insert places it before the selected
        // object, and the placed one, now the selection, is shown.
        if (mEditState.paletteTool != 0) {
            clickRoutine(document, document.page().SelectedIndex());
            // The index is read again because placing moves the selection to the new object. After
            // a cancelled dialog it is still the old selection.
            scrollToObject(document, document.page().SelectedIndex());
        }
        return;
    }
}

void EditCommands::scrollToObject(const PageDocument& document, int index)
{
    if (PageWindow* page = mPages.windowOf(&document))
        page->view().scrollToObject(index);
}

// A refusal is shown and ends here. An outcome that is done scrolls only when it asks for it, and
// one that is neither done nor refused passes without a message.
void EditCommands::finishEdit(PageDocument& document, const EditOutcome& outcome)
{
    if (outcome.status == EditOutcome::Status::Refused) {
        mInteraction.showError(&mDialogParent,
                               QString::fromLocal8Bit(refusalMessage(outcome, document.pagePath())));
        return;
    }
    // The page window has shown the change already; its scroll range now
    // holds an object that came in.
    if (outcome.done() && outcome.scrollToTop) {
        if (PageWindow* page = mPages.windowOf(&document)) {
            // The bar is set to the height of what stands before the object, which puts its upper
            // edge at the top of the view: with 50 pixels before it, the bar goes to 50. Qt keeps
            // the value within the bar's range, so an object near the page's end may stay lower in
            // the view.
            page->view().verticalScrollBar()->setValue(page->layout().heightBefore(outcome.index));
            page->Relayout();
        }
    }
}

void EditCommands::undoStep()
{
    goThroughHistory(&PageHistory::undo, QStringLiteral("Undone: "));
}

void EditCommands::redoStep()
{
    goThroughHistory(&PageHistory::redo, QStringLiteral("Redone: "));
}

// Undo and Redo differ only in the history's method and the words told, so both are passed in. A
// step that was not done gives neither scrolling nor a message.
void EditCommands::goThroughHistory(PageHistory::Outcome (PageHistory::*go)(), const QString& told)
{
    PageDocument* document = currentDocument();
    if (!document)
        return;
    const PageHistory::Outcome outcome = (document->history().*go)();
    if (!outcome.done)
        return;
    // A negative index stands for a step with no object to show; its name is still told.
    if (outcome.index >= 0)
        scrollToObject(*document, outcome.index);
    emit statusMessage(document, told + lineToText(outcome.name));
}

// The state is asked at the moment of acting, and the document is checked as well, so act always
// gets a document that exists.
void EditCommands::actWhenHolds(Command command, void (EditCommands::*act)(PageDocument& document))
{
    if (mStates.holds(command))
        if (PageDocument* document = currentDocument())
            (this->*act)(*document);
}

void EditCommands::undeleteLastObject()
{
    actWhenHolds(Command::Undelete, &EditCommands::undeleteObject);
}

void EditCommands::cutSelectedObject()
{
    actWhenHolds(Command::Cut, &EditCommands::cutObject);
}

void EditCommands::copySelectedObject()
{
    actWhenHolds(Command::Copy, &EditCommands::copyObject);
}

void EditCommands::pasteObjectHere()
{
    actWhenHolds(Command::Paste, &EditCommands::pasteObject);
}

void EditCommands::deleteSelectedObject()
{
    actWhenHolds(Command::Delete, &EditCommands::deleteObject);
}

void EditCommands::editSelectedObject()
{
    actWhenHolds(Command::Properties, &EditCommands::editSelected);
}

void EditCommands::undeleteObject(PageDocument& document)
{
    finishEdit(document, document.history().undelete());
}

void EditCommands::cutObject(PageDocument& document)
{
    finishEdit(document, document.history().cutSelected(objectClipboard));
    // Sent after cutSelected has had the clipboard, so that the states are worked out from its new
    // content. It goes out after a refused cut too, which only has them worked out once more.
    emit clipboardFilled();
}

void EditCommands::copyObject(PageDocument& document)
{
    // The namespace must be written out: inside the class, the plain name finds the member
    // function, which does not take these arguments. Copying leaves the page alone, so there is no
    // outcome to finish.
    webloom::copyObject(document.page(), objectClipboard);
    emit clipboardFilled();
}

void EditCommands::pasteObject(PageDocument& document)
{
    finishEdit(document, document.history().paste(objectClipboard));
}

// Goes through editObject, so its range check and its list of kinds without a dialog hold for the
// menu and the Edit key as well.
void EditCommands::editSelected(PageDocument& document)
{
    editObject(document, document.page().SelectedIndex());
}

// Unlike cutObject, this does not touch the object clipboard, so an object copied earlier can
// still be pasted.
void EditCommands::deleteObject(PageDocument& document)
{
    finishEdit(document, document.history().deleteSelected());
}

} // namespace webloom
