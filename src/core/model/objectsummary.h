#pragma once

#include "core/model/htmlobject.h"

#include <string>

namespace webloom {

// How a page object is read out to someone who cannot see the page: its kind
// and what it shows, "Text: Hello world"; the kind alone when it shows no
// words ("Horizontal Ruling"). The words are UTF-8 (lineAsUtf8 of each
// line), texts, items and captions without their inline markup.
std::string objectSummary(const THTMLObject& object);

} // namespace webloom
