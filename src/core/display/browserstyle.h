#pragma once

#include "core/display/canvas.h"
#include "core/display/rounding.h"

namespace webloom {

// What today's browsers give the HTML5 output where its style sheet sets
// nothing else, in the page window's pixels: the sizes and spaces that the
// page window's HTML5 look draws with.
namespace browserstyle {

// The page's text: the browsers' 16 pixels, in the page's face.
inline constexpr int TextPixels = 16;
inline constexpr CanvasFont TextFont{FontFamily::System, TextPixels, false, false, false, false};

// A Text paragraph stands .3 of its text size below the object before it,
// with no space below (the style sheet's p.text).
inline constexpr int ParagraphSpace = Rnd(3 * TextPixels, 10);

// A new paragraph (an empty <p>) leaves a line of text (1em) between its
// neighbours.
inline constexpr int EmptyParagraphSpace = TextPixels;

// A list stands a line of text (1em) from either neighbour.
inline constexpr int ListSpace = TextPixels;

// The rule (<hr>) stands half a line of text from either neighbour.
inline constexpr int RuleSpace = TextPixels / 2;

// Headings h1 to h6, bold: the size in hundredths of the text's, and the
// space above and below in hundredths of the heading's own size (the style
// sheet's size-hN keeps both for a heading at another level).
struct HeadingStyle {
    int sizePercent;
    int spacePercent;
};
inline constexpr HeadingStyle Headings[] = {{200, 67}, {150, 83}, {117, 100}, {100, 133}, {83, 167}, {67, 233}};

// Level 1 to 6.
constexpr int headingPixels(int level) { return Rnd(TextPixels * Headings[level - 1].sizePercent, 100); }
constexpr int headingSpace(int level)
{
    return Rnd(static_cast<std::int64_t>(TextPixels) * Headings[level - 1].sizePercent * Headings[level - 1].spacePercent,
               100 * 100);
}

} // namespace browserstyle

} // namespace webloom
