#pragma once

#include "core/display/canvas.h"
#include "gui/display/fontmetricscache.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRect>

#include <cstdint>
#include <optional>
#include <vector>

namespace webloom {

// The largest picture QtCanvas::drawPicture decodes: in pixels (a
// 30,000 x 30,000 picture stays its box), and the memory its decoder may take.
inline constexpr qint64 MaxDecodedPixels = 50'000'000;
inline constexpr int MaxDecodedMegabytes = 256;

// The canvas of one object's paint on a QPainter whose origin the caller has
// put at the object's top left corner. Shapes cover the pixels of their
// boxes with right and bottom edges excluded, as the display expects; text
// is converted from line bytes with lineToText. The painter's pen, brush,
// font, clip and render hints are changed; the caller saves and restores it.
class QtCanvas final : public Canvas {
public:
    explicit QtCanvas(QPainter& painter);

    void setFont(const CanvasFont& font) override;
    void setFontColour(Colour colour) override;
    void setPen(Colour colour, PenStyle style) override;
    void setBrushColour(Colour colour) override;
    void setClip(int width, int height) override;

    void textOut(int x, int y, std::string_view text) override;
    int textWidth(std::string_view text) override;
    int textHeight(std::string_view text) override;

    void rectangle(int x1, int y1, int x2, int y2) override;
    void roundRect(int x1, int y1, int x2, int y2, int rx, int ry) override;
    void ellipse(int x1, int y1, int x2, int y2) override;
    void frameRect(int x1, int y1, int x2, int y2) override;
    void fillRect(int x1, int y1, int x2, int y2) override;
    void moveTo(int x, int y) override;
    void lineTo(int x, int y) override;
    // Fills inside the ellipse drawn last, which is all the display fills
    // (the bullet dot): the ellipse is drawn again on a small image of its
    // own, filled there pixel by pixel, and the filled pixels are copied.
    // A point outside that ellipse's box fills nothing.
    void floodFillBorder(int x, int y, Colour border) override;
    void drawImage(int x, int y, HiddenImage image) override;
    // Decodes the picture (turned by its orientation mark, as browsers do)
    // and draws it scaled into the rectangle; refuses one above
    // MaxDecodedPixels by the size its header gives, before decoding.
    bool drawPicture(int x, int y, int width, int height, const std::string& path) override;

private:
    void applyShapeTools();
    QPen qtPen() const;

    // The last ellipse, as drawn, and the pixels a fill in it covered.
    struct DrawnEllipse {
        QRect box; // the pixels of the bounding box
        QColor pen;
        PenStyle penStyle;
        QColor brush;
    };
    struct FilledRegion {
        QSize size;
        QPoint start; // relative to the box
        QColor pen;
        QColor brush;
        QColor border;
        std::vector<std::uint8_t> mask; // with the margin, 1 where filled
    };

    QPainter& mPainter;
    FontMetricsCache mFonts;
    CanvasFont mFont;
    QColor mFontColour;
    QColor mPenColour;
    PenStyle mPenStyle = PenStyle::Solid;
    QColor mBrushColour;
    QPoint mPosition;
    std::optional<DrawnEllipse> mLastEllipse;
    std::optional<FilledRegion> mLastFill;
};

} // namespace webloom
