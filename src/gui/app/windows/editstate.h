#pragma once

namespace webloom {

// What every page's view shares with the editing commands while the user
// presses, clicks and drags: the kind chosen on the palette, and the guard
// that keeps a press just after a dialog from arming a drag. The editing
// commands own it; each view reads it and sets the guard as it presses.
struct EditState {
    // The kind chosen on the palette; 0 for the pointer.
    int paletteTool = 0;
    // One flag for every page: a dialog closed on one page keeps the next
    // press on an object of any page from arming a drag.
    bool dragGuard = false;
};

} // namespace webloom
