#pragma once

#include "core/editing/editoutcome.h"
#include "core/model/htmlobject.h"
#include "core/model/pagerecord.h"

namespace webloom {

// The main window's object clipboard, shared by all pages: the lines of one
// object. filled is set by the first copy or cut and never cleared.
struct ObjectClipboard {
    Lines lines;
    bool filled = false;
};

// The Edit menu's commands on the selected object of page. Each checks its
// own condition and does nothing (NothingToDo) when it does not hold. The
// page's listeners hear each change; after Done the caller scrolls to the
// object where the outcome asks.

// Copies the selected object's lines; the page is not changed.
EditOutcome copyObject(const PageRecord& page, ObjectClipboard& clipboard);
// Removes the selected object into the page's undelete buffer, remembering
// its index; the clipboard is not touched. index is where it was.
EditOutcome deleteObject(PageRecord& page);
// Copy, then Delete.
EditOutcome cutObject(PageRecord& page, ObjectClipboard& clipboard);
// Inserts a copy of the clipboard before the selected object (first when none
// is selected) under the next default name of its kind, and selects it. An
// object of no known kind keeps its name.
EditOutcome pasteObject(PageRecord& page, const ObjectClipboard& clipboard);
// Brings back the object deleted last, with its name, at its old index (or
// the end when the page has become shorter), and selects it.
EditOutcome undeleteObject(PageRecord& page);

} // namespace webloom
