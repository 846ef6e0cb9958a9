#pragma once

#include "core/model/htmlobject.h"
#include "core/model/objectkinds.h"
#include "gui/editing/dialogcontext.h"

#include <optional>

class QWidget;

namespace webloom {

class Interaction;
class PageRecord;

// The lines of a new object of kind 1..17 from its dialog, opened with the
// kind's defaults on page (context.page is set to page and the edited-object
// name to empty); nothing when cancelled. New paragraph and Horizontal
// ruling open no dialog and always give their lines. The caller checks the
// page limit first and places the lines.
std::optional<Lines> askNewObjectLines(Kind kind, const PageRecord& page, Interaction& interaction,
                                       DialogContext context, QWidget* parent);

// The rewritten lines of an existing object after its dialog, filled from
// current; nothing when cancelled or when the kind has no dialog (the object
// must then stay byte for byte as it is). The name check accepts the object's
// own name (context.editedObjectName is set to line 1, except for the submit
// and reset buttons, which keep their name). Sets the drag guard flag after a
// dialog, whatever its result.
std::optional<Lines> askEditedObjectLines(const Lines& current, Interaction& interaction, DialogContext context,
                                          QWidget* parent);

} // namespace webloom
