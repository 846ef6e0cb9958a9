#pragma once

#include "core/model/htmlobject.h"
#include "core/model/objectkinds.h"

#include <string>
#include <vector>

namespace webloom {

// The positions of the object's lines that the browser shows as text
// (texts, captions, prompts and items; not names, addresses or sizes), in
// line order, as the kinds table names them.
std::vector<std::size_t> shownLineIndices(const THTMLObject& object, Kind kind);

// The addresses of the links inside the object's shown lines (readTextRuns),
// each once, in the order they first stand.
std::vector<std::string> inlineLinksOf(const THTMLObject& object, Kind kind);

} // namespace webloom
