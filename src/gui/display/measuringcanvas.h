#pragma once

#include "core/display/canvas.h"
#include "gui/display/fontmetricscache.h"

namespace webloom {

// A canvas that measures text exactly as QtCanvas does and draws nothing:
// the object display run on it gives an object's size without a pixel.
class MeasuringCanvas final : public Canvas {
public:
    MeasuringCanvas() = default;

    void setFont(const CanvasFont& font) override { mFont = font; }
    void setFontColour(Colour) override {}
    void setPen(Colour, PenStyle) override {}
    void setBrushColour(Colour) override {}
    void setClip(int, int) override {}

    void textOut(int, int, std::string_view) override {}
    int textWidth(std::string_view text) override { return mFonts.textWidth(mFont, text); }
    int textHeight(std::string_view) override { return mFonts.textHeight(mFont); }

    void rectangle(int, int, int, int) override {}
    void roundRect(int, int, int, int, int, int) override {}
    void ellipse(int, int, int, int) override {}
    void frameRect(int, int, int, int) override {}
    void fillRect(int, int, int, int) override {}
    void moveTo(int, int) override {}
    void lineTo(int, int) override {}
    void floodFillBorder(int, int, Colour) override {}
    void drawImage(int, int, HiddenImage) override {}

private:
    FontMetricsCache mFonts;
    CanvasFont mFont;
};

} // namespace webloom
