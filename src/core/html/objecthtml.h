#pragma once

#include "core/html/outputversion.h"
#include "core/model/htmlobject.h"

#include <string>

namespace webloom {

// Appends the HTML lines of one page object, CR LF after each. An object
// whose tag names no kind appends nothing. Lines the object lacks read as
// empty; a missing header character counts as its default.
void appendObjectHtml(std::string& out, const THTMLObject& object, OutputVersion version);

} // namespace webloom
