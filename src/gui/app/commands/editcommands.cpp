#include "gui/app/commands/editcommands.h"

#include "core/editing/objectplacing.h"
#include "core/model/objectkinds.h"
#include "core/model/pagerecord.h"
#include "gui/app/commands/actionregistry.h"
#include "gui/app/commands/commandstates.h"
#include "gui/app/windows/pagehost.h"
#include "gui/app/windows/pageview.h"
#include "gui/app/windows/pagewindow.h"
#include "gui/display/linetext.h"
#include "gui/editing/dialogcontext.h"
#include "gui/editing/interaction.h"
#include "gui/editing/propertyedit.h"

#include <QScrollBar>

namespace webloom {

EditCommands::EditCommands(PageHost& host, CommandStates& states, Interaction& interaction, QWidget& dialogParent)
    : QObject(&dialogParent), mHost(host), mStates(states), mInteraction(interaction), mDialogParent(dialogParent)
{
    states.followClipboard(objectClipboard);
    connect(this, &EditCommands::clipboardFilled, &states, &CommandStates::update);
}

void EditCommands::registerActions(ActionRegistry& actions)
{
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

void EditCommands::ResetPalette()
{
    mPaletteTool = 0;
    emit paletteReset();
}

void EditCommands::focusActivePage()
{
    if (PageWindow* page = mHost.ActivePageWindow())
        page->view().setFocus(Qt::OtherFocusReason);
}

void EditCommands::clickRoutine(PageWindow& page, int clickedIndex)
{
    page.document().select(clickedIndex);
    if (mPaletteTool == 0)
        return;
    const bool placed = placeNewObject(page, clickedIndex).has_value();
    focusActivePage(); // back from the dialog
    if (placed)
        ResetPalette();
}

DialogContext EditCommands::dialogContext(const PageWindow& page)
{
    DialogContext context;
    context.page = &page.document().page();
    context.editedObjectName = page.editedObjectName();
    context.dragGuard = &dragGuard;
    for (const PageWindow* open : mHost.pageWindows())
        context.openPageCaptions.push_back(open->document().pagePath());
    return context;
}

std::optional<int> EditCommands::placeNewObject(PageWindow& page, int clickedIndex)
{
    page.setEditedObjectName({});
    const PageRecord& record = page.document().page();
    const EditOutcome allowed = checkPlacement(record);
    if (!allowed.done()) {
        mInteraction.showError(&mDialogParent, QString::fromStdString(allowed.message));
        return std::nullopt;
    }
    std::optional<Lines> lines = askNewObjectLines(kindOfNumber(mPaletteTool), record, mInteraction, dialogContext(page), &mDialogParent);
    if (!lines)
        return std::nullopt;
    const EditOutcome placed = page.document().history().place(std::move(*lines), clickedIndex);
    if (!placed.done())
        return std::nullopt;
    return placed.index;
}

void EditCommands::editObject(PageWindow& page, int index)
{
    const PageRecord& record = page.document().page();
    if (index < 0 || index >= record.count())
        return;
    const THTMLObject* object = &record.object(index);
    const Kind kind = KindOfTag(object->line(ObjectLine::Header));
    if (placedWithoutDialog(kind))
        return;
    if (kindHasName(kind))
        page.setEditedObjectName(object->line(ObjectLine::Name));
    std::optional<Lines> lines = askEditedObjectLines(object->Lines, mInteraction, dialogContext(page), &mDialogParent);
    focusActivePage(); // back from the dialog
    if (!lines)
        return;
    // The dialog was modal, but the object is found again rather than trusted.
    index = record.IndexOfObject(object);
    if (index < 0)
        return;
    page.document().history().edit(index, std::move(*lines));
}

void EditCommands::finishEdit(PageWindow& page, const EditOutcome& outcome)
{
    if (outcome.status == EditOutcome::Status::Refused) {
        mInteraction.showError(&mDialogParent, QString::fromStdString(outcome.message));
        return;
    }
    // The page window has shown the change already; its scroll range now
    // holds an object that came in.
    if (outcome.done() && outcome.scrollToTop) {
        page.view().verticalScrollBar()->setValue(page.layout().heightBefore(outcome.index));
        page.Relayout();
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

void EditCommands::goThroughHistory(PageHistory::Outcome (PageHistory::*go)(), const QString& told)
{
    PageWindow* page = mHost.ActivePageWindow();
    if (!page)
        return;
    const PageHistory::Outcome outcome = (page->document().history().*go)();
    if (!outcome.done)
        return;
    if (outcome.index >= 0)
        page->view().scrollToObject(outcome.index);
    mHost.showStatus(told + lineToText(outcome.name));
}

void EditCommands::actWhenHolds(Command command, void (EditCommands::*act)(PageWindow& page))
{
    if (mStates.holds(command))
        (this->*act)(*mHost.ActivePageWindow());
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

void EditCommands::undeleteObject(PageWindow& page)
{
    finishEdit(page, page.document().history().undelete());
}

void EditCommands::cutObject(PageWindow& page)
{
    finishEdit(page, page.document().history().cutSelected(objectClipboard));
    emit clipboardFilled();
}

void EditCommands::copyObject(PageWindow& page)
{
    webloom::copyObject(page.document().page(), objectClipboard);
    emit clipboardFilled();
}

void EditCommands::pasteObject(PageWindow& page)
{
    finishEdit(page, page.document().history().paste(objectClipboard));
}

void EditCommands::editSelected(PageWindow& page)
{
    editObject(page, page.document().page().SelectedIndex());
}

void EditCommands::deleteObject(PageWindow& page)
{
    finishEdit(page, page.document().history().deleteSelected());
}

} // namespace webloom
