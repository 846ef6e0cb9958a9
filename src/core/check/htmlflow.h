#pragma once

#include <string_view>

namespace webloom {

// How a piece of HTML meets its neighbours in the browser's flow of text:
// whether it begins and ends with a line break or a block (a heading, a
// preformatted text, a list, a paragraph, a ruling), or runs on inline.
// Style tags around the edges (B, I, U and the closing A) are looked through.
struct HtmlFlow {
    bool beginsWithBreak = false;
    bool endsWithBreak = false;
};

HtmlFlow htmlFlow(std::string_view html);

} // namespace webloom
