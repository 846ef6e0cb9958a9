#pragma once

#include "core/html/html5context.h"
#include "core/model/htmlobject.h"
#include "core/model/objectkinds.h"

#include <string>

namespace webloom {

// Appends the HTML5 form of a bullet list, enumerated list or plain list:
// items nested by their leading spaces, each deeper list inside an item (a
// jump of more than one level opens unmarked items to hold it); the plain
// list is an unmarked list; a heading level sizes the whole list and bold,
// italic and underline style each item's text.
void appendListHtml5(std::string& out, const THTMLObject& object, Kind kind, Html5Context& context);

} // namespace webloom
