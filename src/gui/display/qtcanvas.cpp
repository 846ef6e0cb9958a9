/*
 * Carries out the display's drawing calls on a QPainter so that shapes cover the same pixels
 * whichever corner is given first. The setters for font, pen and brush just record state, and each
 * drawing call hands the painter what it needs, so calls don't depend on what an earlier one left
 * there. Shapes first turn their corners into a pixel box, and lineTo continues from the position
 * the last moveTo or lineTo stored. A border fill depends on the ellipse call before it: it
 * refills a private redraw of that ellipse and keeps the resulting mask for the next equal one.
 */
#include "gui/display/qtcanvas.h"

#include "gui/display/filenametext.h"
#include "gui/display/fontmapping.h"
#include "gui/display/hiddenpictures.h"
#include "gui/display/linetext.h"

#include <QImageReader>
#include <QPainterPath>

#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

namespace webloom {

namespace {

// The pixels from (x1, y1) up to, not including, (x2, y2); empty when the
// box is empty, whichever way round its corners are given.
QRect pixelBox(int x1, int y1, int x2, int y2)
{
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
    // Right and bottom stay excluded after the swap: corners (10, 2) and (4, 8) give a box of 6 by
    // 6 pixels, columns 4 to 9 and rows 2 to 7.
    return QRect(x1, y1, x2 - x1, y2 - y1);
}

// Qt outlines a rectangle one pixel beyond its right and bottom edges.
QRect outlineRect(const QRect& pixels) { return pixels.adjusted(0, 0, -1, -1); }

// Marks, 4-connected, every pixel of image reachable from start that is not
// border: one byte per pixel, row by row, 1 where filled.
std::vector<std::uint8_t> fillMask(const QImage& image, QPoint start, QRgb border)
{
    const int width = image.width();
    std::vector<std::uint8_t> mask(static_cast<std::size_t>(width * image.height()), 0);
    const auto at = [&](QPoint p) -> std::uint8_t& { return mask[static_cast<std::size_t>(p.y() * width + p.x())]; };
    // A start outside the image or on the border gives a mask of zeros, so the caller paints
    // nothing.
    if (!image.rect().contains(start) || image.pixel(start) == border)
        return mask;
    std::vector<QPoint> pending{start};
    at(start) = 1;
    while (!pending.empty()) {
        const QPoint p = pending.back();
        pending.pop_back();
        for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QPoint q = p + step;
            // The bounds test must come first, as it guards both the mask index and the pixel
            // read. A pixel is marked when it is pushed, not when it is popped, so it enters the
            // list once at most.
            if (image.rect().contains(q) && at(q) == 0 && image.pixel(q) != border) {
                at(q) = 1;
                pending.push_back(q);
            }
        }
    }
    return mask;
}

} // namespace

QtCanvas::QtCanvas(QPainter& painter)
    : mPainter(painter)
    , mFontColour(qtColour(Colour::clBlack))
    , mPenColour(qtColour(Colour::clBlack))
    , mBrushColour(qtColour(Colour::clBtnFace))
{
    // Without antialiasing the ellipse on the painter has the same hard edge as its redraw in
    // floodFillBorder, so the mask fits it.
    mPainter.setRenderHint(QPainter::Antialiasing, false);
    mPainter.setBackgroundMode(Qt::TransparentMode);
}

void QtCanvas::setFont(const CanvasFont& font) { mFont = font; }
void QtCanvas::setFontColour(Colour colour) { mFontColour = qtColour(colour); }

void QtCanvas::setPen(Colour colour, PenStyle style)
{
    mPenColour = qtColour(colour);
    mPenStyle = style;
}

void QtCanvas::setBrushColour(Colour colour) { mBrushColour = qtColour(colour); }
// Replaces the painter's clip instead of narrowing it, and is measured from the painter's current
// origin.
void QtCanvas::setClip(int width, int height) { mPainter.setClipRect(0, 0, width, height); }

void QtCanvas::textOut(int x, int y, std::string_view text)
{
    if (text.empty())
        return;
    mPainter.setFont(mFonts.font(mFont));
    mPainter.setPen(mFontColour);
    // drawText takes the baseline, while y is the top of the text: with y 5 and an ascent of 12
    // the baseline is at 17.
    mPainter.drawText(QPoint(x, y + mFonts.metrics(mFont).ascent()), lineToText(text));
}

int QtCanvas::textWidth(std::string_view text) { return mFonts.textWidth(mFont, text); }
int QtCanvas::textHeight(std::string_view) { return mFonts.textHeight(mFont); }

QPen QtCanvas::qtPen() const
{
    QPen pen(mPenColour, 1);
    // A cosmetic pen stays one pixel wide whatever scale the painter has.
    pen.setCosmetic(true);
    pen.setCapStyle(Qt::FlatCap);
    if (mPenStyle == PenStyle::Dash)
        pen.setDashPattern({18, 6}); // the classic dashed pen: 18 on, 6 off
    return pen;
}

void QtCanvas::applyShapeTools()
{
    mPainter.setPen(qtPen());
    mPainter.setBrush(mBrushColour);
}

void QtCanvas::rectangle(int x1, int y1, int x2, int y2)
{
    const QRect box = pixelBox(x1, y1, x2, y2);
    // outlineRect takes a pixel off each side, so a box one pixel wide or high would leave an
    // empty rectangle. Such boxes are not drawn.
    if (box.width() < 2 || box.height() < 2)
        return;
    applyShapeTools();
    mPainter.drawRect(outlineRect(box));
}

void QtCanvas::roundRect(int x1, int y1, int x2, int y2, int rx, int ry)
{
    const QRect box = pixelBox(x1, y1, x2, y2);
    if (box.width() < 2 || box.height() < 2)
        return;
    applyShapeTools();
    // The corner sizes are the width and height of the rounding ellipse.
    mPainter.drawRoundedRect(outlineRect(box), rx / 2.0, ry / 2.0, Qt::AbsoluteSize);
}

void QtCanvas::ellipse(int x1, int y1, int x2, int y2)
{
    const QRect box = pixelBox(x1, y1, x2, y2);
    // Forgotten before the size check, so that a fill after an ellipse too small to draw does not
    // land in an older one.
    mLastEllipse.reset();
    if (box.width() < 2 || box.height() < 2)
        return;
    applyShapeTools();
    mPainter.drawEllipse(outlineRect(box));
    mLastEllipse = DrawnEllipse{box, mPenColour, mPenStyle, mBrushColour};
}

// Draws the frame in the brush colour, not the pen's, as four strips one pixel thick. Unlike
// rectangle, it also draws a box of a single row or column.
void QtCanvas::frameRect(int x1, int y1, int x2, int y2)
{
    const QRect box = pixelBox(x1, y1, x2, y2);
    if (box.isEmpty())
        return;
    mPainter.fillRect(QRect(box.left(), box.top(), box.width(), 1), mBrushColour);
    mPainter.fillRect(QRect(box.left(), box.bottom(), box.width(), 1), mBrushColour);
    mPainter.fillRect(QRect(box.left(), box.top(), 1, box.height()), mBrushColour);
    mPainter.fillRect(QRect(box.right(), box.top(), 1, box.height()), mBrushColour);
}

void QtCanvas::fillRect(int x1, int y1, int x2, int y2)
{
    const QRect box = pixelBox(x1, y1, x2, y2);
    if (!box.isEmpty())
        mPainter.fillRect(box, mBrushColour);
}

void QtCanvas::moveTo(int x, int y) { mPosition = QPoint(x, y); }

void QtCanvas::lineTo(int x, int y)
{
    const QPoint start = mPosition;
    const QPoint end(x, y);
    // The position moves on even when nothing is drawn. In a chain of lines, the end point one
    // call leaves out is painted as the start of the next.
    mPosition = end;
    const int dx = end.x() - start.x();
    const int dy = end.y() - start.y();
    const int steps = std::max(std::abs(dx), std::abs(dy));
    if (steps == 0)
        return;
    // The last point is not drawn: end one step short along the line.
    const QPoint last(start.x() + dx * (steps - 1) / steps, start.y() + dy * (steps - 1) / steps);
    // From (0, 0) to (10, 4) there are 10 steps, so the line ends at (9, 3), as 4 * 9 / 10 rounds
    // down to 3. A single step leaves just the start, drawn as a point.
    mPainter.setPen(qtPen());
    if (last == start)
        mPainter.drawPoint(start);
    else
        mPainter.drawLine(start, last);
}

void QtCanvas::floodFillBorder(int x, int y, Colour border)
{
    if (!mLastEllipse || !mLastEllipse->box.contains(x, y))
        return;
    const DrawnEllipse& drawn = *mLastEllipse;
    const QColor borderColour = qtColour(border);
    // Kept relative to the box, so the same dot further down the page still matches the stored
    // mask.
    const QPoint start = QPoint(x, y) - drawn.box.topLeft();

    // A bullet list fills the same dot in every item: reuse the mask.
    if (!mLastFill || mLastFill->size != drawn.box.size() || mLastFill->start != start
        || mLastFill->pen != drawn.pen || mLastFill->brush != drawn.brush || mLastFill->border != borderColour) {
        // The box with a one-pixel margin that stands for whatever lies
        // around the ellipse; a fill that reaches it stops there.
        QImage surface(drawn.box.size() + QSize(2, 2), QImage::Format_RGB32);
        // Must differ from the border colour, or the surroundings would count as border. As it is,
        // a fill started in a corner of the box can run round the outline through the margin.
        const QColor around = borderColour == Qt::white ? QColor(Qt::black) : QColor(Qt::white);
        surface.fill(around);
        {
            QPainter local(&surface);
            // The fill compares colours exactly, so blended edge pixels would not count as border
            // and the fill would leak through them.
            local.setRenderHint(QPainter::Antialiasing, false);
            QPen pen(drawn.pen, 1);
            pen.setCosmetic(true);
            if (drawn.penStyle == PenStyle::Dash)
                pen.setDashPattern({18, 6});
            local.setPen(pen);
            local.setBrush(drawn.brush);
            local.drawEllipse(outlineRect(QRect(QPoint(1, 1), drawn.box.size())));
        }
        // The start moves by (1, 1) because the ellipse sits inside the margin. Both rgb() and the
        // pixels of an RGB32 image are opaque, so equal colours compare equal.
        mLastFill = FilledRegion{drawn.box.size(), start, drawn.pen, drawn.brush, borderColour,
                                 fillMask(surface, start + QPoint(1, 1), borderColour.rgb())};
    }
    // The mask includes the margin, which stands outside the box: skip it.
    const std::vector<std::uint8_t>& mask = mLastFill->mask;
    const int maskWidth = drawn.box.width() + 2;
    for (int row = 0; row < drawn.box.height(); ++row) {
        // Skips the margin's top row and left column: for a box 10 wide the mask is 12 wide, and
        // row 0 starts at byte 13.
        const std::uint8_t* bits = mask.data() + static_cast<std::size_t>((row + 1) * maskWidth + 1);
        int column = 0;
        while (column < drawn.box.width()) {
            if (bits[column] == 0) {
                ++column;
                continue;
            }
            const int first = column;
            while (column < drawn.box.width() && bits[column] != 0)
                ++column;
            // Each run of filled pixels is painted as one strip, in the brush colour set now,
            // which may differ from the one the ellipse was drawn with.
            mPainter.fillRect(QRect(drawn.box.left() + first, drawn.box.top() + row, column - first, 1), mBrushColour);
        }
    }
}

void QtCanvas::drawImage(int x, int y, HiddenImage image) { mPainter.drawImage(QPoint(x, y), hiddenPicture(image)); }

// Returns false before anything is painted, so the caller can still draw something else in the
// picture's place.
bool QtCanvas::drawPicture(int x, int y, int width, int height, const std::string& path)
{
    if (width < 1 || height < 1)
        return false;
    QImageReader reader(fileNameText(path));
    reader.setAutoTransform(true);
    // The limit is a static setting of QImageReader, so it holds for the program's other readers
    // too.
    reader.setAllocationLimit(MaxDecodedMegabytes);
    const QSize stored = reader.size();
    // A reader that can't tell the size up front is refused as well. The product is taken in 64
    // bits because 65,536 x 65,536 would overflow an int. Turning the picture swaps its sides but
    // leaves the product as it is.
    if (!stored.isValid() || qint64(stored.width()) * stored.height() > MaxDecodedPixels)
        return false;
    const QImage picture = reader.read();
    if (picture.isNull())
        return false;
    // Stretches to the rectangle without keeping the picture's proportions.
    mPainter.drawImage(QRect(x, y, width, height), picture);
    return true;
}

} // namespace webloom
