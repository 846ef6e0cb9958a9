/*
 * Supplies the icons of the tools, the object kinds and the program itself, all drawn in code.
 * Each public function hands drawnIcon a plain drawing function, a number for it and the size of
 * the square its coordinates are written for; the resulting icon calls the function only when a
 * size is asked for. Other sizes are reached by scaling the painter, so the drawing functions know
 * one set of coordinates. They share the painter's state: a step draws with the pen, brush and
 * hints left by the step before unless it sets its own.
 */
#include "gui/app/shell/buttonglyphs.h"

#include "core/model/objectkinds.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

#include <utility>
#include <vector>

namespace webloom {

namespace {

// The drawing functions' coordinates are written for these squares, so changing a size here means
// redrawing the shapes; only page() adapts to the size it is given.
constexpr int ToolSize = 19;
constexpr int KindSize = 22;
constexpr int ProgramIconSize = 32;

const QColor Green(0, 128, 0);
const QColor Blue(0, 0, 255);
const QColor Teal(0, 128, 128);

using DrawFunction = void (*)(QPainter&, int which);

// An icon painted by a drawing function on a square of designSize pixels,
// scaled to the size asked for. Each size is drawn once, when first asked
// for, and kept; other modes than Normal are derived by the style, as for
// an icon made from a pixmap.
class DrawnIconEngine : public QIconEngine {
public:
    DrawnIconEngine(DrawFunction draw, int which, int designSize, QList<QSize> sizes)
        : mDraw(draw), mWhich(which), mDesignSize(designSize), mSizes(std::move(sizes))
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        // The pixmap is made in device pixels, so that it stays sharp on a scaled screen: a 19 x
        // 19 rectangle at ratio 2 gets 38 x 38 pixels.
        const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        painter->drawPixmap(rect, scaledPixmap(rect.size(), mode, state, scale));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    // The state is ignored, so an icon looks the same on and off.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) override
    {
        // The multiplication rounds to whole pixels: 19 at scale 1.25 is 23.75 and becomes 24.
        const QSize pixels = size * scale;
        for (const auto& [key, pixmap] : mCache)
            if (key.first == pixels && key.second == mode)
                return pixmap;
        // derived() calls back into this method and may append to mCache, so it must run after the
        // search above has ended, with no reference into the cache held.
        QPixmap drawn = mode == QIcon::Normal ? draw(pixels) : derived(pixels, mode);
        // Makes the pixmap count as its size in logical units again: 38 pixels at ratio 2 measure
        // 19.
        drawn.setDevicePixelRatio(scale);
        mCache.emplace_back(std::make_pair(pixels, mode), drawn);
        return drawn;
    }

    // Any size can be drawn, so the size asked for is granted, even one larger than the design.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    // Only the sizes announced to whoever asks; others are drawn all the same.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return mSizes; }
    // The copy starts with an empty cache and draws its pixmaps again.
    QIconEngine* clone() const override { return new DrawnIconEngine(mDraw, mWhich, mDesignSize, mSizes); }

private:
    QPixmap draw(const QSize& pixels) const
    {
        QPixmap pixmap(pixels);
        // A new pixmap's contents are undefined, and the drawings leave much of the square
        // untouched.
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        // At the design size the coordinates fall on whole pixels and lines stay crisp without
        // smoothing; shapes that need it switch it on themselves. At 38 pixels for a design of 19
        // the painter scales by 2.
        if (pixels != QSize(mDesignSize, mDesignSize)) {
            p.setRenderHint(QPainter::Antialiasing, true);
            p.scale(qreal(pixels.width()) / mDesignSize, qreal(pixels.height()) / mDesignSize);
        }
        mDraw(p, mWhich);
        return pixmap;
    }

    QPixmap derived(const QSize& pixels, QIcon::Mode mode)
    {
        // The size is already in device pixels, so the scale is 1.0; applying the ratio again
        // would enlarge it twice. Asking for Normal takes the other branch in scaledPixmap, so the
        // recursion ends after one step.
        const QPixmap normal = scaledPixmap(pixels, QIcon::Normal, QIcon::Off, 1.0);
        QStyleOption option;
        option.palette = QGuiApplication::palette();
        return QApplication::style()->generatedIconPixmap(mode, normal, &option);
    }

    DrawFunction mDraw;
    // Passed to mDraw unchanged: a ToolGlyph for drawTool, a kind's number for the kinds, unused
    // for the program's icon.
    int mWhich;
    int mDesignSize;
    QList<QSize> mSizes;
    // Keyed by size in device pixels and by mode; entries are added and never dropped, and
    // searched in turn.
    std::vector<std::pair<std::pair<QSize, QIcon::Mode>, QPixmap>> mCache;
};

QIcon drawnIcon(DrawFunction draw, int which, int designSize, QList<QSize> sizes = {})
{
    if (sizes.isEmpty())
        sizes << QSize(designSize, designSize);
    // The icon takes ownership of the engine.
    return QIcon(new DrawnIconEngine(draw, which, designSize, std::move(sizes)));
}

void page(QPainter& p, int size)
{
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    // An outline covers one pixel more than its width and height: for size 19 this is 11 x 16 from
    // (3, 1), reaching x = 14 and y = 17.
    p.drawRect(3, 1, size - 8, size - 3);
}

// Bold strokes in place of letters, so no font is needed to draw them.
QPen strokePen(const QColor& colour, qreal width)
{
    // Flat caps end a stroke exactly at its last point, and mitre joins keep corners sharp, as in
    // the elbow of the Label glyph.
    return QPen(colour, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
}

void strokes(QPainter& p, const QColor& colour, qreal width, std::initializer_list<QPointF> points)
{
    p.setPen(strokePen(colour, width));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(points.begin(), static_cast<int>(points.size()));
}

void letterC(QPainter& p, const QRectF& box, const QColor& colour, qreal width)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(strokePen(colour, width));
    p.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree, anticlockwise from three o'clock: the arc runs from 45
    // to 315 degrees and leaves a quarter open on the right.
    p.drawArc(box, 45 * 16, 270 * 16);
}

void letterA(QPainter& p, qreal left, qreal top, qreal width, qreal height, const QColor& colour, qreal pen)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    strokes(p, colour, pen, {{left, top + height}, {left + width / 2, top}, {left + width, top + height}});
    // The crossbar lies 65% of the way down, where its ends fall within the thickness of the legs.
    // For a width of 8 and a pen of 2 it starts 2 from the left, where the leg's centre is at 1.4.
    strokes(p, colour, pen, {{left + width / 4, top + height * 0.65}, {left + width * 3 / 4, top + height * 0.65}});
}

void lines(QPainter& p, int x, int y, int count, int length)
{
    p.setPen(Qt::black);
    // Lines are 4 apart: three from y = 6 lie at 6, 10 and 14.
    for (int i = 0; i < count; ++i)
        p.drawLine(x, y + 4 * i, x + length, y + 4 * i);
}

// The numbers 1, 2 and 3 of the enumerated list, five pixels high from top.
void digit(QPainter& p, int number, int left, int top)
{
    p.setPen(Qt::black);
    const int r = left + 3;
    const int b = top + 4;
    switch (number) {
    case 1:
        p.drawLine(left + 1, top + 1, left + 2, top);
        p.drawLine(left + 2, top, left + 2, b);
        break;
    case 2: {
        const QPoint two[] = {{left, top}, {r, top}, {r, top + 2}, {left, top + 2}, {left, b}, {r, b}};
        p.drawPolyline(two, 6);
        break;
    }
    // Any number other than 1 and 2 is drawn as a 3.
    default: {
        const QPoint three[] = {{left, top}, {r, top}, {r, b}, {left, b}};
        p.drawPolyline(three, 4);
        p.drawLine(left + 1, top + 2, r, top + 2);
        break;
    }
    }
}

void drawTool(QPainter& p, int which)
{
    switch (static_cast<ToolGlyph>(which)) {
    // Still gives an icon of the usual size, but a wholly transparent one.
    case ToolGlyph::None:
        break;
    case ToolGlyph::Open:
        p.setPen(Qt::black);
        p.setBrush(QColor(255, 255, 0));
        p.drawRect(1, 6, 14, 10);
        p.drawRect(1, 4, 6, 2);
        break;
    case ToolGlyph::Save:
        p.setPen(Qt::black);
        p.setBrush(QColor(0, 0, 128));
        p.drawRect(2, 2, 14, 14);
        p.setBrush(Qt::white);
        p.drawRect(5, 2, 8, 5);
        break;
    case ToolGlyph::New:
        page(p, ToolSize);
        break;
    case ToolGlyph::Close:
        page(p, ToolSize);
        p.setPen(QPen(Qt::red, 2));
        p.drawLine(6, 5, 12, 13);
        p.drawLine(12, 5, 6, 13);
        break;
    case ToolGlyph::CompileFile:
        letterC(p, QRectF(5, 4.5, 9, 10), Green, 2.2);
        break;
    case ToolGlyph::CompileAll:
        letterC(p, QRectF(1.5, 6, 7, 8), Green, 2);
        letterA(p, 9.5, 5.5, 8, 9, Green, 2);
        break;
    case ToolGlyph::Undelete:
        p.setPen(QPen(Qt::black, 2));
        // Three quarters of a circle, anticlockwise from the top to three o'clock; the two lines
        // below form the arrowhead at its start.
        p.drawArc(4, 4, 11, 11, 90 * 16, 270 * 16);
        p.drawLine(9, 4, 6, 2);
        p.drawLine(9, 4, 6, 7);
        break;
    case ToolGlyph::Cut:
        p.setPen(Qt::black);
        p.drawEllipse(2, 11, 5, 5);
        p.drawEllipse(11, 11, 5, 5);
        p.drawLine(5, 11, 13, 2);
        p.drawLine(13, 11, 5, 2);
        break;
    case ToolGlyph::Paste:
        p.setPen(Qt::black);
        p.setBrush(QColor(128, 64, 0));
        p.drawRect(2, 3, 11, 13);
        p.setBrush(Qt::white);
        p.drawRect(8, 7, 8, 10);
        break;
    case ToolGlyph::Copy:
        p.setPen(Qt::black);
        p.setBrush(Qt::white);
        p.drawRect(2, 2, 9, 11);
        // Drawn second, so that its white fill covers the corner of the sheet behind.
        p.drawRect(7, 6, 9, 11);
        break;
    }
}

void drawKind(QPainter& p, Kind kind)
{
    switch (kind) {
    case Kind::None: {
        QPainterPath arrow;
        arrow.moveTo(7, 3);
        arrow.lineTo(7, 18);
        arrow.lineTo(11, 14);
        arrow.lineTo(14, 20);
        arrow.lineTo(16, 19);
        arrow.lineTo(13, 13);
        arrow.lineTo(18, 13);
        arrow.closeSubpath();
        p.setPen(Qt::black);
        p.setBrush(Qt::white);
        p.drawPath(arrow);
        break;
    }
    case Kind::Text:
        strokes(p, Qt::black, 3, {{6, 6.5}, {16, 6.5}});
        // The stem starts on the bar's centre line, so no gap can show between the two.
        strokes(p, Qt::black, 3, {{11, 6.5}, {11, 17}});
        break;
    case Kind::Picture:
        p.setPen(QPen(Qt::black, 1, Qt::DashLine));
        p.drawRect(3, 4, 15, 13);
        p.setPen(Green);
        p.drawLine(4, 15, 9, 9);
        p.drawLine(9, 9, 17, 16);
        break;
    case Kind::Anchor:
        letterA(p, 6.5, 5, 9, 11, Green, 2.2);
        // letterA left smoothing on; the thin line under the letter is drawn without it to stay
        // crisp.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(Green);
        p.drawLine(5, 18, 16, 18);
        break;
    case Kind::Jump: {
        p.setRenderHint(QPainter::Antialiasing, true);
        QPainterPath hook;
        hook.moveTo(13.5, 5);
        hook.lineTo(13.5, 13);
        hook.quadTo(13.5, 16.5, 10.5, 16.5);
        hook.quadTo(8, 16.5, 7.5, 14);
        p.setPen(strokePen(Green, 2.4));
        p.setBrush(Qt::NoBrush);
        p.drawPath(hook);
        break;
    }
    case Kind::Label: strokes(p, Blue, 2.4, {{8.5, 5}, {8.5, 16}, {15, 16}}); break;
    case Kind::List: lines(p, 4, 6, 3, 13); break;
    case Kind::BulletList:
        p.setPen(Qt::black);
        p.setBrush(Qt::black);
        for (int i = 0; i < 3; ++i)
            p.drawEllipse(3, 5 + 5 * i, 3, 3);
        for (int i = 0; i < 3; ++i)
            p.drawLine(9, 6 + 5 * i, 18, 6 + 5 * i);
        break;
    case Kind::EnumeratedList:
        for (int i = 0; i < 3; ++i) {
            // The digits fill rows 4 to 8, 9 to 13 and 14 to 18, and each line lies on its digit's
            // middle row: 6, 11 and 16. The line uses the black pen that digit() sets.
            digit(p, i + 1, 3, 4 + 5 * i);
            p.drawLine(9, 6 + 5 * i, 18, 6 + 5 * i);
        }
        break;
    case Kind::NewParagraph:
        p.setRenderHint(QPainter::Antialiasing, true);
        // Without an outline the filled bowl keeps its exact size; strokes() then sets its own pen
        // for the bar and the two stems.
        p.setPen(Qt::NoPen);
        p.setBrush(Blue);
        p.drawEllipse(QRectF(6, 4.5, 6, 7));
        strokes(p, Blue, 2, {{9, 5.5}, {16, 5.5}});
        strokes(p, Blue, 2, {{11, 5}, {11, 18}});
        strokes(p, Blue, 2, {{14.5, 5}, {14.5, 18}});
        break;
    case Kind::HorizontalRuling: p.fillRect(2, 9, 18, 4, Qt::black); break;
    case Kind::SingleLineEdit:
        p.setPen(Qt::black);
        p.setBrush(Qt::white);
        p.drawRect(2, 7, 17, 7);
        break;
    case Kind::MultiLineEdit:
        p.setPen(Qt::black);
        p.setBrush(Qt::white);
        p.drawRect(2, 3, 17, 15);
        lines(p, 4, 6, 3, 12);
        break;
    case Kind::ListBox:
        p.setPen(Qt::black);
        p.setBrush(Qt::white);
        p.drawRect(2, 3, 17, 15);
        p.drawRect(14, 3, 5, 15);
        // The lines end at x = 12, short of the scroll bar strip that starts at 14.
        lines(p, 4, 6, 3, 8);
        break;
    case Kind::CheckBox:
        p.setPen(Qt::black);
        p.setBrush(Qt::white);
        p.drawRect(5, 5, 11, 11);
        p.drawLine(7, 10, 10, 13);
        p.drawLine(10, 13, 14, 7);
        break;
    case Kind::RadioButton:
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(Qt::black);
        p.setBrush(Qt::white);
        p.drawEllipse(4, 4, 13, 13);
        p.setBrush(Qt::black);
        // Both circles have their centre at 10.5, so moving or resizing one means adjusting the
        // other.
        p.drawEllipse(8, 8, 5, 5);
        break;
    case Kind::SubmitButton:
    case Kind::ResetButton:
        p.setPen(Qt::black);
        p.setBrush(QColor(192, 192, 192));
        p.drawRect(1, 5, 19, 11);
        p.setBrush(Qt::NoBrush);
        // The two kinds share the grey button face; this one is lettered OK, the other R.
        if (kind == Kind::SubmitButton) {
            p.drawRect(5, 8, 4, 5);
            p.drawLine(11, 8, 11, 13);
            p.drawLine(14, 8, 12, 10);
            p.drawLine(12, 11, 14, 13);
        } else {
            const QPoint bowl[] = {{9, 13}, {9, 8}, {12, 8}, {12, 10}, {9, 10}};
            p.drawPolyline(bowl, 5);
            p.drawLine(10, 11, 12, 13);
        }
        break;
    }
}

// A sheet with a teal band, crossed by woven threads: a page on the loom.
void drawProgram(QPainter& p, int)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 2.5, 23, 27));
    // The outline is 1.5 wide and reaches 0.75 inwards, so the band starts at 4.5 + 0.75 = 5.25
    // and ends at 27.5 - 0.75 = 26.75, just inside it.
    p.fillRect(QRectF(5.25, 3.25, 21.5, 6), Teal);
    const QColor warp(0, 0, 128);
    const QColor weft(192, 64, 0);
    for (int i = 0; i < 4; ++i) {
        const qreal x = 9 + 5 * i;
        p.setPen(QPen(warp, 2, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(x, 11.5), QPointF(x, 27.5));
    }
    for (int row = 0; row < 3; ++row) {
        const qreal y = 14 + 5 * row;
        p.setPen(QPen(weft, 2, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(6.5, y), QPointF(25.5, y));
        // Every other crossing the warp thread passes over the weft.
        p.setPen(QPen(warp, 2, Qt::SolidLine, Qt::FlatCap));
        // Even rows start with thread 0 and odd ones with thread 1: x = 9 and 19, then 14 and 24.
        // The weft was painted over all the threads, so a piece 3 long is painted again across its
        // width of 2.
        for (int i = (row % 2); i < 4; i += 2) {
            const qreal x = 9 + 5 * i;
            p.drawLine(QPointF(x, y - 1.5), QPointF(x, y + 1.5));
        }
    }
}

} // namespace

QIcon toolGlyph(ToolGlyph glyph)
{
    return drawnIcon(drawTool, static_cast<int>(glyph), ToolSize);
}

QIcon kindGlyph(Kind kind)
{
    // The engine keeps only an int, so the kind travels as its number and is turned back when
    // drawn. The lambda must capture nothing, or it would not convert to a DrawFunction.
    return drawnIcon([](QPainter& p, int number) { drawKind(p, kindOfNumber(number)); }, kindNumber(kind), KindSize);
}

QIcon programIcon()
{
    // The design is 32 pixels; the sizes listed are scaled from it, 64 by a factor of 2 and 16 by
    // a half.
    return drawnIcon(drawProgram, 0, ProgramIconSize, {QSize(16, 16), QSize(32, 32), QSize(48, 48), QSize(64, 64)});
}

} // namespace webloom
