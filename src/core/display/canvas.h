#pragma once

#include <string>
#include <string_view>

namespace webloom {

// The colours the display draws with: the toolkit's, by their names, and
// those today's browsers draw a page with where it sets none (links #0000EE,
// the rule's inset edges #9A9A9A above and #EEEEEE below).
enum class Colour {
    clBlack,
    clRed,
    clGreen,
    clBlue,
    clWhite,
    clGray,
    clBtnFace,
    BrowserLink,
    BrowserRuleShadow,
    BrowserRuleLight,
};

// "System" is the desktop's UI font, "MS Serif" a serif family, Monospace a
// face whose characters are all of one width (a text's code).
enum class FontFamily { System, MSSerif, Monospace };

struct CanvasFont {
    FontFamily family = FontFamily::System;
    int size = 13;             // pixels, or points when sizeInPoints
    bool sizeInPoints = false;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool operator==(const CanvasFont&) const = default;
};

enum class PenStyle { Solid, Dash };

// The hidden pictures that form fields and selection handles are drawn with:
// Image1..Image7 are 15 x 15, Image8 is 5 x 5.
enum class HiddenImage { Image1 = 1, Image2, Image3, Image4, Image5, Image6, Image7, Image8 };

// What the object display draws on: one page object's surface, origin at the
// object's top left corner. Rectangles run from (x1, y1) to (x2, y2) with the
// right and bottom edges excluded; lines exclude their last point. Text is
// given as the bytes of a property line.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void setFont(const CanvasFont& font) = 0;
    virtual void setFontColour(Colour colour) = 0;
    virtual void setPen(Colour colour, PenStyle style) = 0; // always one pixel wide
    virtual void setBrushColour(Colour colour) = 0;
    // Restricts drawing to (0, 0)-(width, height).
    virtual void setClip(int width, int height) = 0;

    virtual void textOut(int x, int y, std::string_view text) = 0;
    virtual int textWidth(std::string_view text) = 0;
    // The height of a row of text in the current font; an empty text has the
    // font's line height too, so empty rows keep their place.
    virtual int textHeight(std::string_view text) = 0;

    virtual void rectangle(int x1, int y1, int x2, int y2) = 0;      // pen outline, brush inside
    virtual void roundRect(int x1, int y1, int x2, int y2, int rx, int ry) = 0;
    virtual void ellipse(int x1, int y1, int x2, int y2) = 0;        // pen outline, brush inside
    virtual void frameRect(int x1, int y1, int x2, int y2) = 0;      // one-pixel outline in the brush colour
    virtual void fillRect(int x1, int y1, int x2, int y2) = 0;       // brush colour, no outline
    virtual void moveTo(int x, int y) = 0;
    virtual void lineTo(int x, int y) = 0;
    // Paints every pixel connected to (x, y) that is not the border colour
    // with the brush colour.
    virtual void floodFillBorder(int x, int y, Colour border) = 0;
    virtual void drawImage(int x, int y, HiddenImage image) = 0;     // unscaled
    // Draws the picture file at path into (x, y)-(x + width, y + height), as
    // the browser shows it there. False, with nothing drawn, when this canvas
    // draws no pictures or cannot decode this one within its limits.
    virtual bool drawPicture(int x, int y, int width, int height, const std::string& path)
    {
        static_cast<void>(x), static_cast<void>(y), static_cast<void>(width), static_cast<void>(height);
        static_cast<void>(path);
        return false;
    }
};

} // namespace webloom
