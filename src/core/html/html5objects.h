#pragma once

#include "core/html/html5context.h"
#include "core/model/htmlobject.h"

#include <string>

namespace webloom {

// Appends the HTML5 form of the page object at index, CR LF after each
// line: its text escaped, its styles inside the blocks they style, its
// pictures with alt texts, its fields labelled. An object whose tag names no
// kind appends nothing.
void appendObjectHtml5(std::string& out, const THTMLObject& object, int index, Html5Context& context);

} // namespace webloom
