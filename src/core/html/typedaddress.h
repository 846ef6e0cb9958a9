#pragma once

#include <string_view>

namespace webloom {

// The address a browser reads from what the user typed: without the blanks
// and control bytes (0x00 to 0x20) before and after it, which its URL parser
// drops ("about.htm " leads to about.htm).
std::string_view typedAddress(std::string_view address);

} // namespace webloom
