#pragma once

#include "core/editing/objectfields.h"
#include "core/model/htmlobject.h"
#include "core/model/objectkinds.h"
#include "core/model/pagerecord.h"

namespace webloom {

// The fields of a new object of kind 1..17 as its dialog opens: the default
// name on the page and the numbers designed into the dialog, from the kinds
// table.
ObjectFields defaultFields(Kind kind, const PageRecord& page);

// The property lines of kind 1..17 from the dialog's fields, in the kind's
// layout, leading blanks removed where the layout says so. Line lengths are
// not cut here: the text conversion of the dialogs does that.
Lines buildLines(Kind kind, const ObjectFields& fields);

// The dialog's fields from an object's lines, for editing. Missing lines read
// as empty; an odd last item line of a paired list reads as an item whose
// second value is empty (for check boxes "F").
ObjectFields fieldsFromLines(Kind kind, const Lines& lines);

} // namespace webloom
