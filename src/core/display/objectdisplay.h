#pragma once

#include "core/display/canvas.h"
#include "core/display/pagelook.h"
#include "core/model/htmlobject.h"

#include <optional>
#include <string>

namespace webloom {

// In pixels. Plain ints: a text of thousands of rows is far taller than the
// 16-bit range the drawing's own arithmetic keeps to.
struct MeasuredSize {
    int width = 0;
    int height = 0;
    bool operator==(const MeasuredSize&) const = default;
};

// What a paint needs besides the object.
struct DisplaySettings {
    bool showNonVisual = true;       // the view switch "&Non-Visual Objects"
    int pageWindowWidth = 0; // outer width of the page window holding the object
    // Where relative picture paths are looked up (see pageFolder); empty
    // means the current folder.
    std::string pageFolder;
    PageLook look = PageLook::Legacy;
    // The pictures themselves where the canvas can draw them, instead of
    // their dashed boxes.
    bool showPictures = false;
};

// What one paint of an object found: the size of the box it drew, and the
// narrowest width its content needs (0 when any width will do), below which
// stretching never takes the object. An object of a kind the display does not
// know draws nothing and notes no minimum width: its box keeps the one it had.
// spaceAbove and spaceBelow are the blank rows at the top and bottom of the
// drawn box that browsers let overlap a neighbour's blank rows (collapsing
// margins): the column stacks the object closer to the one before it by the
// smaller of the two spaces that meet. None in the legacy look.
struct DisplayedObject {
    MeasuredSize size;
    std::optional<int> minimumWidth = 0;
    int spaceAbove = 0;
    int spaceBelow = 0;
    bool operator==(const DisplayedObject&) const = default;
};

// Whether a paint draws the selection handles on the object.
enum class SelectionMark { Off, On };

// Draws the object from its property lines and returns what it drew.
// Painting and measuring are the same call: to measure only, pass a canvas
// that draws nothing.
DisplayedObject displayObject(const THTMLObject& object, SelectionMark mark, Canvas& canvas,
                              const DisplaySettings& settings);

// The selection handles of a drawn box width wide, on its rows top to
// top + height: at the corners and the middles of the top and bottom edges.
void drawSelectionHandles(Canvas& canvas, int top, int width, int height);

} // namespace webloom
