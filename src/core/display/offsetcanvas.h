/*
 * Lets a kind be painted lower on a canvas without knowing it: calls that carry a place have mDy
 * added to their y values and go on to the wrapped canvas, while fonts, colours and text measuring
 * pass through as they are. Heights and widths measured here thus leave out the shift, and whoever
 * adds the space must count it in the object's height too.
 */
#pragma once

#include "core/display/canvas.h"

namespace webloom {

// A canvas that draws on another one dy rows further down: what a kind
// draws at its top stands below a space the look keeps above it.
class OffsetCanvas final : public Canvas {
public:
    // The wrapped canvas is held by reference and must outlive this one.
    OffsetCanvas(Canvas& canvas, int dy) : mCanvas(canvas), mDy(dy) {}

    void setFont(const CanvasFont& font) override { mCanvas.setFont(font); }
    void setFontColour(Colour colour) override { mCanvas.setFontColour(colour); }
    void setPen(Colour colour, PenStyle style) override { mCanvas.setPen(colour, style); }
    void setBrushColour(Colour colour) override { mCanvas.setBrushColour(colour); }
    // A clip is given as a size from the canvas's top, so its height grows by the shift: 100 rows
    // under a shift of 20 need 120.
    void setClip(int width, int height) override { mCanvas.setClip(width, height + mDy); }

    void textOut(int x, int y, std::string_view text) override { mCanvas.textOut(x, y + mDy, text); }
    int textWidth(std::string_view text) override { return mCanvas.textWidth(text); }
    int textHeight(std::string_view text) override { return mCanvas.textHeight(text); }

    void rectangle(int x1, int y1, int x2, int y2) override { mCanvas.rectangle(x1, y1 + mDy, x2, y2 + mDy); }
    void roundRect(int x1, int y1, int x2, int y2, int rx, int ry) override
    {
        mCanvas.roundRect(x1, y1 + mDy, x2, y2 + mDy, rx, ry);
    }
    void ellipse(int x1, int y1, int x2, int y2) override { mCanvas.ellipse(x1, y1 + mDy, x2, y2 + mDy); }
    void frameRect(int x1, int y1, int x2, int y2) override { mCanvas.frameRect(x1, y1 + mDy, x2, y2 + mDy); }
    void fillRect(int x1, int y1, int x2, int y2) override { mCanvas.fillRect(x1, y1 + mDy, x2, y2 + mDy); }
    void moveTo(int x, int y) override { mCanvas.moveTo(x, y + mDy); }
    void lineTo(int x, int y) override { mCanvas.lineTo(x, y + mDy); }
    void floodFillBorder(int x, int y, Colour border) override { mCanvas.floodFillBorder(x, y + mDy, border); }
    void drawImage(int x, int y, HiddenImage image) override { mCanvas.drawImage(x, y + mDy, image); }

private:
    Canvas& mCanvas;
    int mDy;
};

} // namespace webloom
