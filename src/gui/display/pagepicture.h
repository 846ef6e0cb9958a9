#pragma once

#include "core/model/pagerecord.h"

#include <QImage>

#include <string>

namespace webloom {

// A whole page drawn as its page window shows it at the top, unscrolled:
// every object measured, laid out and stretched to windowWidth, then painted
// translated to its place and clipped to its box on the page colour. The
// picture is windowWidth wide and as high as the column of objects, but no
// higher than the 16-bit coordinate range. New paragraphs are shown.
// Relative picture paths are looked up in pageFolder (empty: the current
// folder).
QImage pagePicture(PageRecord& page, int windowWidth, const std::string& pageFolder);

} // namespace webloom
