#pragma once

namespace webloom {

class MainMenu;

// Gives every menu item its hint, which the status bar shows while the
// pointer or the keyboard is on the item.
void setMenuHints(MainMenu& menu);

} // namespace webloom
