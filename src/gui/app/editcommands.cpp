// The click routine and the Edit commands of the main window. Each command
// checks its own condition, since short-cuts reach it without the menu.
#include "core/model/pagerecord.h"
#include "gui/app/tmainform.h"
#include "gui/app/tmdichild.h"

namespace webloom {

void TMainForm::clickRoutine(TMDIChild& page, int clickedIndex)
{
    PageRecord& record = page.page();
    for (int i = 0; i < record.count(); ++i) {
        if (record.object(i).selected) {
            record.object(i).selected = false;
            page.repaintObject(i);
        }
    }
    if (clickedIndex != PageRecord::NoSelection) {
        record.object(clickedIndex).selected = true;
        page.repaintObject(clickedIndex);
    }
    if (mPaletteTool == 0)
        return;
    if (!placeNewObject(page))
        return;
    const int placed = record.lastIndex();
    page.measureObject(placed);
    page.Relayout();
    if (clickedIndex != PageRecord::NoSelection) {
        record.MoveObject(placed, clickedIndex);
        page.Relayout();
    }
    ResetPalette();
    record.modified = true;
}

bool TMainForm::placeNewObject(TMDIChild&)
{
    // Placing through the kinds' property dialogs comes with the editing
    // commands; until then a placing click only selects.
    return false;
}

void TMainForm::editObject(TMDIChild&, int) {}

void TMainForm::EditUndeleteItemClick()
{
    TMDIChild* page = ActivePageWindow();
    if (page && page->page().undeleteAvailable)
        undeleteObject(*page);
}

void TMainForm::EditCutItemClick()
{
    TMDIChild* page = ActivePageWindow();
    if (page && SelectedIndex() != PageRecord::NoSelection)
        cutObject(*page, SelectedIndex());
}

void TMainForm::EditCopyItemClick()
{
    TMDIChild* page = ActivePageWindow();
    if (page && SelectedIndex() != PageRecord::NoSelection)
        copyObject(*page, SelectedIndex());
}

void TMainForm::EditPasteItemClick()
{
    TMDIChild* page = ActivePageWindow();
    if (page && clipboardFilled)
        pasteObject(*page);
}

void TMainForm::EditDeleteItemClick()
{
    TMDIChild* page = ActivePageWindow();
    if (page && SelectedIndex() != PageRecord::NoSelection)
        deleteObject(*page, SelectedIndex());
}

void TMainForm::EditPropertiesItemClick()
{
    TMDIChild* page = ActivePageWindow();
    if (page && SelectedIndex() != PageRecord::NoSelection)
        editObject(*page, SelectedIndex());
}

// The clipboard and undelete operations come with the editing commands.
void TMainForm::undeleteObject(TMDIChild&) {}
void TMainForm::cutObject(TMDIChild&, int) {}
void TMainForm::copyObject(TMDIChild&, int) {}
void TMainForm::pasteObject(TMDIChild&) {}
void TMainForm::deleteObject(TMDIChild&, int) {}

} // namespace webloom
