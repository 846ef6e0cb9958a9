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
    // Both are read for every object that is drawn, measured, checked or
    // compiled, so they are inline.
    const std::string& line(std::size_t i) const
    {
        static const std::string empty;
        return i < Lines.size() ? Lines[i] : empty;
    }
    // The header character at position (counted from 1), or '\0' when absent.
    char headerChar(std::size_t position) const
    {
        if (Lines.empty())
            return '\0';
        const std::string& header = Lines.front();
        return position >= 1 && position <= header.size() ? header[position - 1] : '\0';
    }
};

} // namespace webloom
