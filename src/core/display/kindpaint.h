#pragma once

#include "core/display/canvas.h"
#include "core/display/pagelook.h"
#include "core/model/htmlobject.h"
#include "core/model/objectkinds.h"

#include <string_view>

namespace webloom {

// The state of one paint while a kind draws: the canvas, the font the canvas
// holds (the canvas cannot be asked for it), and the drawn box W x H so far.
struct KindPaint {
    const THTMLObject& object;
    Kind kind; // as the tag says, also where two kinds share a drawing
    Canvas& canvas;
    CanvasFont font;
    PageLook look = PageLook::Legacy;
    int width = 0;
    int height = 0;
    // Most kinds need their whole drawn width; the ruling needs none.
    bool minimumWidthIsWidth = true;
    // The blank rows at the top and bottom that may overlap a neighbour's
    // (see DisplayedObject).
    int spaceAbove = 0;
    int spaceBelow = 0;

    void useFont(const CanvasFont& newFont)
    {
        font = newFont;
        canvas.setFont(font);
    }
    void setUnderline(bool underline)
    {
        CanvasFont changed = font;
        changed.underline = underline;
        useFont(changed);
    }
    void setFamily(FontFamily family)
    {
        CanvasFont changed = font;
        changed.family = family;
        useFont(changed);
    }
    int tw(std::string_view text) { return canvas.textWidth(text); }
    int th(std::string_view text) { return canvas.textHeight(text); }
    const std::string& line(std::size_t i) const { return object.line(i); }
    std::size_t lineCount() const { return object.Lines.size(); }
};

// The object font every paint starts from, inherited from the page window.
inline constexpr CanvasFont ObjectFont{FontFamily::System, 13, false, false, false, false};

// Draws the kind's placeholder text in red "System" at (0, 0) and makes its
// size the drawn box.
void drawPlaceholder(KindPaint& paint);

// Whether the links inside a shown line are drawn as links: not where the
// whole line already is one (an Anchor's caption, a linked item).
enum class LinksInLine { Shown, AsText };

// Draws a shown line (a text's line, an item, a caption) at (x, y) as its
// runs (readTextRuns): bold, italic and underlined in the paint's font made
// so, code in the monospaced face, links underlined in the look's link
// colour, the rest in colour; and returns its width, the runs' widths
// added. A line without markup is drawn and measured as one text, as ever.
// The paint's font and colour are as before afterwards.
int drawShownLine(KindPaint& paint, int x, int y, std::string_view line, Colour colour,
                  LinksInLine links = LinksInLine::Shown);

// List kinds (5, 6, 17).
void drawBulletList(KindPaint& paint);
void drawEnumeratedList(KindPaint& paint);
void drawPlainList(KindPaint& paint);

// Form field kinds (9 to 15); the paint's kind tells a radio button from a
// check box.
void drawSingleLineEdit(KindPaint& paint);
void drawMultiLineEdit(KindPaint& paint);
void drawListBox(KindPaint& paint);
void drawCheckBoxes(KindPaint& paint);
void drawButton(KindPaint& paint);

} // namespace webloom
