#pragma once

#include <string>
#include <vector>

namespace webloom {

// The property lines of one page object: line 0 the header with the kind
// tag, line 1 the name, then the kind's properties.
using Lines = std::vector<std::string>;

// One page object: its property lines. It knows its kind only through its
// header line. Where it stands, how large it is drawn and whether it is
// selected are not the object's: a view's layout keeps the boxes, the page
// record the selection. Only its page record changes it; everyone else
// reads it.
struct THTMLObject {
    webloom::Lines Lines;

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
