#pragma once

#include "core/editing/editoutcome.h"
#include "core/model/htmlobject.h"
#include "core/model/objectkinds.h"
#include "core/model/pagerecord.h"

namespace webloom {

// Whether a new object may be placed: Refused with the limit message on a
// full page (checked before any dialog opens), else Done.
EditOutcome checkPlacement(const PageRecord& page);

// Places an object with lines on the page: appended, then moved to the
// clicked index (the clicked object and all after it move down by one), or
// left at the end when clickedIndex is PageRecord::NoSelection. Marks the
// page modified and makes the new object the selection. The outcome's index
// is where the object ended up.
EditOutcome placeObject(PageRecord& page, Lines lines, int clickedIndex);

// The lines of a New paragraph or Horizontal ruling, which have no dialog:
// the tag and the next default name on the page.
Lines linesWithoutDialog(Kind kind, const PageRecord& page);

} // namespace webloom
