// The click routine, placing and editing objects, and the Edit commands of
// the main window. Each command checks its own condition, since short-cuts
// reach it without the menu.
#include "core/editing/objectclipboard.h"
#include "core/editing/objectplacing.h"
#include "core/history/pagehistory.h"
#include "core/model/objectkinds.h"
#include "core/model/pagerecord.h"
#include "gui/app/pageview.h"
#include "gui/app/mainwindow.h"
#include "gui/app/pagewindow.h"
#include "gui/display/linetext.h"
#include "gui/editing/dialogcontext.h"
#include "gui/editing/interaction.h"
#include "gui/editing/propertyedit.h"

#include <QScrollBar>

namespace webloom {

// Selects what was clicked even when no palette tool is chosen; with a tool, goes on to place an
// object there. The palette is reset only after a successful placing, so a refused or cancelled
// one leaves the tool ready for the next click.
void MainWindow::clickRoutine(PageWindow& page, int clickedIndex)
{
    page.page().select(clickedIndex);
    if (mPaletteTool == 0)
        return;
    const bool placed = placeNewObject(page, clickedIndex).has_value();
    focusActivePage(); // back from the dialog
    if (placed)
        ResetPalette();
}

// Built anew for each dialog, so that the list of open pages is current. It points at the page
// instead of copying it, and must not be used after the page is gone.
DialogContext MainWindow::dialogContext(const PageWindow& page)
{
    DialogContext context;
    context.page = &page.page();
    context.editedObjectName = page.editedObjectName();
    context.dragGuard = &dragGuard;
    for (const PageWindow* open : pageWindows())
        context.openPageCaptions.push_back(open->pagePath());
    return context;
}

// Gives the index of the new object, or none when the placing was refused, cancelled or not done.
// Only a refusal by checkPlacement is told in a box here.
std::optional<int> MainWindow::placeNewObject(PageWindow& page, int clickedIndex)
{
    // Cleared before dialogContext copies it, or the dialog would be given the name left by an
    // earlier edit.
    page.setEditedObjectName({});
    const PageRecord& record = page.page();
    // Asked before the dialog opens, so that nobody fills it in for an object the page cannot
    // take.
    const EditOutcome allowed = checkPlacement(record);
    if (!allowed.done()) {
        mInteraction.showError(this, QString::fromStdString(allowed.message));
        return std::nullopt;
    }
    std::optional<Lines> lines = askNewObjectLines(kindOfNumber(mPaletteTool), record, mInteraction, dialogContext(page), this);
    if (!lines)
        return std::nullopt;
    const EditOutcome placed = page.history().place(std::move(*lines), clickedIndex);
    if (!placed.done())
        return std::nullopt;
    return placed.index;
}

void MainWindow::editObject(PageWindow& page, int index)
{
    const PageRecord& record = page.page();
    // With three objects, 0 to 2 pass, while -1 and 3 end here without a message.
    if (index < 0 || index >= record.count())
        return;
    // The address is kept because an index would point at another object if one were put in or
    // removed before it while the dialog is open.
    const THTMLObject* object = &record.object(index);
    const Kind kind = KindOfTag(object->line(ObjectLine::Header));
    if (placedWithoutDialog(kind))
        return;
    // Must come before the dialogContext call below, which copies the name.
    if (kindHasName(kind))
        page.setEditedObjectName(object->line(ObjectLine::Name));
    std::optional<Lines> lines = askEditedObjectLines(object->Lines, mInteraction, dialogContext(page), this);
    focusActivePage(); // back from the dialog
    if (!lines)
        return;
    // The dialog was modal, but the object is found again rather than trusted.
    index = record.IndexOfObject(object);
    // The object has left the page, so the lines entered for it are dropped.
    if (index < 0)
        return;
    page.history().edit(index, std::move(*lines));
}

// The common end of undelete, cut, paste and delete. A refusal is shown in a box; another outcome
// that is not done passes silently. A negative scroll position means that the view stays where it
// is.
void MainWindow::finishEdit(PageWindow& page, const EditOutcome& outcome)
{
    if (outcome.status == EditOutcome::Status::Refused) {
        mInteraction.showError(this, QString::fromStdString(outcome.message));
        return;
    }
    // The page window has shown the change already; its scroll range now
    // holds an object that came in.
    if (outcome.done() && outcome.scrollPosition >= 0) {
        page.view().verticalScrollBar()->setValue(outcome.scrollPosition);
        page.Relayout();
    }
}

void MainWindow::undoStep()
{
    goThroughHistory(&PageHistory::undo, QStringLiteral("Undone: "));
}

void MainWindow::redoStep()
{
    goThroughHistory(&PageHistory::redo, QStringLiteral("Redone: "));
}

// Undo and redo differ only in the history method passed as go and the words put before the
// object's name. When the history has no step to take, the status bar keeps its text.
void MainWindow::goThroughHistory(PageHistory::Outcome (PageHistory::*go)(), const QString& told)
{
    PageWindow* page = ActivePageWindow();
    if (!page)
        return;
    const PageHistory::Outcome outcome = (page->history().*go)();
    if (!outcome.done)
        return;
    // A step may have no object to show, given as a negative index; it is still told in the status
    // bar.
    if (outcome.index >= 0)
        page->view().scrollToObject(outcome.index);
    showStatus(told + lineToText(outcome.name));
}

void MainWindow::undeleteLastObject()
{
    PageWindow* page = ActivePageWindow();
    if (page && page->page().undeleteAvailable())
        undeleteObject(*page);
}

void MainWindow::cutSelectedObject()
{
    PageWindow* page = ActivePageWindow();
    if (page && SelectedIndex() != PageRecord::NoSelection)
        cutObject(*page);
}

void MainWindow::copySelectedObject()
{
    PageWindow* page = ActivePageWindow();
    if (page && SelectedIndex() != PageRecord::NoSelection)
        copyObject(*page);
}

void MainWindow::pasteObjectHere()
{
    PageWindow* page = ActivePageWindow();
    // Cut, copy and paste use the same clipboard whichever page is active, so an object cut from
    // one page can be pasted into another.
    if (page && objectClipboard.filled)
        pasteObject(*page);
}

void MainWindow::deleteSelectedObject()
{
    PageWindow* page = ActivePageWindow();
    if (page && SelectedIndex() != PageRecord::NoSelection)
        deleteObject(*page);
}

void MainWindow::editSelectedObject()
{
    PageWindow* page = ActivePageWindow();
    // The index is read again here, and editObject checks its range once more.
    if (page && SelectedIndex() != PageRecord::NoSelection)
        editObject(*page, SelectedIndex());
}

void MainWindow::undeleteObject(PageWindow& page)
{
    finishEdit(page, page.history().undelete());
}

void MainWindow::cutObject(PageWindow& page)
{
    finishEdit(page, page.history().cutSelected(objectClipboard));
}

void MainWindow::copyObject(PageWindow& page)
{
    // The namespace is needed: the member of the same name hides the free function. Copying
    // bypasses the page's history, so there is no outcome for finishEdit.
    webloom::copyObject(page.page(), objectClipboard);
}

void MainWindow::pasteObject(PageWindow& page)
{
    finishEdit(page, page.history().paste(objectClipboard));
}

void MainWindow::deleteObject(PageWindow& page)
{
    finishEdit(page, page.history().deleteSelected());
}

} // namespace webloom
