/*
 * Draws the small icons of the tool bar and the object palette with painter calls instead of
 * loading image files. Both public functions work alike: a transparent square pixmap, a painter on
 * it, one switch case that draws the picture, and an icon made of the result. The helpers share
 * the caller's painter and leave their pen, brush or font set on it, so within a case the order of
 * calls matters. Coordinates are pixels of the fixed square, 19 for tools and 22 for object kinds,
 * and a change of either size means redrawing the shapes.
 */
#include "gui/app/buttonglyphs.h"

#include "core/model/objectkinds.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace webloom {

namespace {

constexpr int ToolSize = 19;
constexpr int KindSize = 22;

// A new pixmap has undefined pixels, so it is filled before anything is drawn. Transparent lets
// the button's own background show around the glyph.
QPixmap blank(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// The disabled state of a two-state glyph is drawn by the icon itself.
QIcon iconOf(const QPixmap& pixmap)
{
    return QIcon(pixmap);
}

// The sheet of paper shared by New and Close. A rectangle outlined with a one-pixel pen covers one
// pixel more than its width and height: at size 19 the call is 11 by 16, and the outline runs from
// 3 to 14 across and from 1 to 17 down.
void page(QPainter& p, int size)
{
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawRect(3, 1, size - 8, size - 3);
}

// Font and pen stay changed on return, and a caller may draw on in the same colour. The size is in
// pixels, not points, so the letter fills the same part of the glyph at any screen resolution.
void letters(QPainter& p, const QRect& box, const QString& text, const QColor& colour, int pixelSize)
{
    QFont font = p.font();
    font.setPixelSize(pixelSize);
    font.setBold(true);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(box, Qt::AlignCenter, text);
}

// Rows are 4 pixels apart: three rows from y = 6 lie at 6, 10 and 14. The pen is set to black
// here, whatever the caller used before.
void lines(QPainter& p, int x, int y, int count, int length)
{
    p.setPen(Qt::black);
    for (int i = 0; i < count; ++i)
        p.drawLine(x, y + 4 * i, x + length, y + 4 * i);
}

} // namespace

QIcon toolGlyph(ToolGlyph glyph)
{
    QPixmap pixmap = blank(ToolSize);
    QPainter p(&pixmap);
    const QRect box(0, 0, ToolSize, ToolSize);
    // There is no default case, so a compiler that checks switches can point out an enumerator
    // without a picture. A value that matches no case gives a fully transparent icon.
    switch (glyph) {
    case ToolGlyph::Open:
        p.setPen(Qt::black);
        p.setBrush(QColor(255, 255, 0));
        p.drawRect(1, 6, 14, 10);
        // The folder's tab ends at y = 6, where the body's upper edge lies, so the two outlines
        // share that line.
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
        letters(p, box, QStringLiteral("C"), QColor(0, 128, 0), 14);
        break;
    case ToolGlyph::CompileAll:
        letters(p, box, QStringLiteral("CA"), QColor(0, 128, 0), 10);
        break;
    case ToolGlyph::Undelete:
        p.setPen(QPen(Qt::black, 2));
        // Angles count in sixteenths of a degree, anticlockwise from three o'clock. The arc starts
        // at the top and runs 270 degrees round to the right, leaving the upper right quarter
        // open; the two lines make an arrowhead at its start.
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
        // Drawn after the board, so its white fill covers the board's lower right corner. Copy
        // lays its second sheet over the first in the same way.
        p.drawRect(8, 7, 8, 10);
        break;
    case ToolGlyph::Copy:
        p.setPen(Qt::black);
        p.setBrush(Qt::white);
        p.drawRect(2, 2, 9, 11);
        p.drawRect(7, 6, 9, 11);
        break;
    }
    return iconOf(pixmap);
}

QIcon kindGlyph(int kind)
{
    QPixmap pixmap = blank(KindSize);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing, false);
    const QRect box(0, 0, KindSize, KindSize);
    // A kind without a case falls to the default and gets a transparent icon, not an error.
    switch (kind) {
    case 0: {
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
    case KindText: letters(p, box, QStringLiteral("T"), Qt::black, 16); break;
    case KindPicture:
        p.setPen(QPen(Qt::black, 1, Qt::DashLine));
        p.drawRect(3, 4, 15, 13);
        p.setPen(QColor(0, 128, 0));
        p.drawLine(4, 15, 9, 9);
        p.drawLine(9, 9, 17, 16);
        break;
    case KindAnchor: {
        letters(p, box, QStringLiteral("A"), QColor(0, 128, 0), 14);
        // The underline has no pen of its own: it takes the green that letters() left on the
        // painter.
        p.drawLine(5, 18, 16, 18);
        break;
    }
    case KindJump: letters(p, box, QStringLiteral("J"), QColor(0, 128, 0), 14); break;
    case KindLabel: letters(p, box, QStringLiteral("L"), QColor(0, 0, 255), 14); break;
    case KindList: lines(p, 4, 6, 3, 13); break;
    case KindBulletList:
        p.setPen(Qt::black);
        p.setBrush(Qt::black);
        for (int i = 0; i < 3; ++i)
            p.drawEllipse(3, 5 + 5 * i, 3, 3);
        for (int i = 0; i < 3; ++i)
            p.drawLine(9, 6 + 5 * i, 18, 6 + 5 * i);
        break;
    case KindEnumeratedList: {
        QFont font = p.font();
        font.setPixelSize(6);
        p.setFont(font);
        p.setPen(Qt::black);
        for (int i = 0; i < 3; ++i) {
            // The box is 6 high and starts 3 above the line, which centres the digit on it: for
            // the third row the box starts at 13 and the line is at 16.
            p.drawText(QRect(2, 3 + 5 * i, 6, 6), Qt::AlignCenter, QString::number(i + 1));
            p.drawLine(9, 6 + 5 * i, 18, 6 + 5 * i);
        }
        break;
    }
    case KindNewParagraph: letters(p, box, QStringLiteral("\u00b6"), QColor(0, 0, 255), 16); break;
    case KindHorizontalRuling: p.fillRect(2, 9, 18, 4, Qt::black); break;
    case KindSingleLineEdit:
        p.setPen(Qt::black);
        p.setBrush(Qt::white);
        p.drawRect(2, 7, 17, 7);
        break;
    case KindMultiLineEdit:
        p.setPen(Qt::black);
        p.setBrush(Qt::white);
        p.drawRect(2, 3, 17, 15);
        lines(p, 4, 6, 3, 12);
        break;
    case KindListBox:
        p.setPen(Qt::black);
        p.setBrush(Qt::white);
        p.drawRect(2, 3, 17, 15);
        // The scroll bar's right edge falls on the frame's, since 14 + 5 equals 2 + 17. The lines
        // below are 8 long and end at 12, short of the bar.
        p.drawRect(14, 3, 5, 15);
        lines(p, 4, 6, 3, 8);
        break;
    case KindCheckBox:
        p.setPen(Qt::black);
        p.setBrush(Qt::white);
        p.drawRect(5, 5, 11, 11);
        p.drawLine(7, 10, 10, 13);
        p.drawLine(10, 13, 14, 7);
        break;
    case KindRadioButton:
        // Smoothing is turned on for the circles only here; the painter ends with this call, so no
        // other glyph is affected. Both circles have their centre at 10.5.
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(Qt::black);
        p.setBrush(Qt::white);
        p.drawEllipse(4, 4, 13, 13);
        p.setBrush(Qt::black);
        p.drawEllipse(8, 8, 5, 5);
        break;
    case KindSubmitButton:
    case KindResetButton:
        p.setPen(Qt::black);
        p.setBrush(QColor(192, 192, 192));
        p.drawRect(1, 5, 19, 11);
        // The text box is one pixel larger each way than the rectangle above, because it counts
        // the pixels the outline really covers; the caption is thus centred on the whole button.
        letters(p, QRect(1, 5, 20, 12), kind == KindSubmitButton ? QStringLiteral("OK") : QStringLiteral("R"),
                Qt::black, 8);
        break;
    default: break;
    }
    return iconOf(pixmap);
}

} // namespace webloom
