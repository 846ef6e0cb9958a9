#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace webloom {

// The property lines of one page object: line 0 the header with the kind
// tag, line 1 the name, then the kind's properties.
using Lines = std::vector<std::string>;

// One page object. It knows its kind only through its header line; its box
// is set by the page layout (position) and by the display's measurement (size).
// Only its page record changes it; everyone else reads it.
struct THTMLObject {
    webloom::Lines Lines;
    // What the drawn content needs: the display's note, written by every
    // paint, also of an object that is otherwise only read.
    mutable std::int16_t minimumWidth = 0;
    bool selected = false;
    // Positions in the page window: a page of 512 objects may be taller than
    // the 16-bit range that sizes and drawing coordinates keep to.
    int Left = 0;
    int Top = 0;
    std::int16_t Width = 0;
    std::int16_t Height = 0;

    // Line i, or an empty text when the object has fewer lines: objects read
    // from files made elsewhere may be short.
    const std::string& line(std::size_t i) const;
    // The header character at position (counted from 1), or '\0' when absent.
    char headerChar(std::size_t position) const;
};

} // namespace webloom
