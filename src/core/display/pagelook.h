#pragma once

#include "core/display/canvas.h"

namespace webloom {

// How a page is drawn. Legacy: as the browsers of the legacy output showed
// it, on the light grey page colour, links green, the rule a thick black
// bar. Html5: as today's browsers draw the HTML5 output where the page sets
// none: a white page, links in the browsers' blue, the rule a thin inset
// line, text in the faces the HTML5 style sheet gives.
enum class PageLook { Legacy, Html5 };

// What the page is painted with before its objects.
constexpr Colour pageColour(PageLook look) { return look == PageLook::Html5 ? Colour::clWhite : Colour::clBtnFace; }

// A link's caption and the dashed box of its picture.
constexpr Colour linkColour(PageLook look) { return look == PageLook::Html5 ? Colour::BrowserLink : Colour::clGreen; }

} // namespace webloom
