#pragma once

#include "core/model/htmlobject.h"
#include "core/model/objectkinds.h"

#include <string>

namespace webloom {

// Appends the HTML of a bullet list, enumerated list or plain list (kinds 5,
// 6 and 17), its items nested by their leading spaces. Items come in pairs of
// item line and link line from line 2; a missing link line counts as empty.
void appendListHtml(std::string& out, const THTMLObject& object, Kind kind);

} // namespace webloom
