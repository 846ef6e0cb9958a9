#pragma once

#include "gui/app/windows/objectkey.h"

#include <optional>

namespace webloom {

class PageDocument;

// The selection keys on a page document: Up / Down / Home / End move the
// selection (nothing selected counts as standing before the first object
// for Down and after the last for Up), Esc selects nothing. The index to
// show, or NoSelection on an empty page or after Esc.
int moveSelection(PageDocument& document, ObjectKey key);
// The selected object one place up (step -1) or down (+1), as a drag onto
// its neighbour; the index it went to, none when it could not go.
std::optional<int> moveSelectedObject(PageDocument& document, int step);

} // namespace webloom
