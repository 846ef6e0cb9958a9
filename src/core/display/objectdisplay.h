#pragma once

#include "core/display/canvas.h"
#include "core/model/htmlobject.h"

#include <cstdint>
#include <string>

namespace webloom {

struct MeasuredSize {
    std::int16_t width = 0;
    std::int16_t height = 0;
    bool operator==(const MeasuredSize&) const = default;
};

// What a paint needs besides the object.
struct DisplaySettings {
    bool showNonVisual = true;       // the view switch "&Non-Visual Objects"
    std::int16_t pageWindowWidth = 0; // outer width of the page window holding the object
    // Where relative picture paths are looked up (see pageFolder); empty
    // means the current folder.
    std::string pageFolder;
};

// What one paint of an object found: the size of the box it drew, and the
// narrowest width its content needs (0 when any width will do), below which
// stretching never takes the object.
struct DisplayedObject {
    MeasuredSize size;
    std::int16_t minimumWidth = 0;
    bool operator==(const DisplayedObject&) const = default;
};

// Whether a paint draws the selection handles on the object.
enum class SelectionMark { Off, On };

// Draws the object from its property lines and returns what it drew.
// Painting and measuring are the same call: to measure only, pass a canvas
// that draws nothing.
DisplayedObject displayObject(const THTMLObject& object, SelectionMark mark, Canvas& canvas,
                              const DisplaySettings& settings);

} // namespace webloom
