#pragma once

#include "core/html/htmloutput.h"
#include "core/model/pagerecord.h"

#include <string>
#include <string_view>

namespace webloom {

// The whole HTML5 file of the page, CR LF after every line: a document in
// standards mode with its language (and its direction when that is right
// to left), character set, viewport and a title (the page file's name when
// the title is blank), a small style sheet when the objects or the
// background need one, and the objects in the body's main element. markLine
// (and CR LF) stands before the object at markedIndex, as in
// compilePageWithMark.
std::string compileHtml5Page(const PageRecord& page, const HtmlOutput& output, int markedIndex,
                             std::string_view markLine);

} // namespace webloom
