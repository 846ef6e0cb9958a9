/*
 * Runs the object display on a painter moved to the box, between a save and a restore. With no
 * hidden rows the display draws the selection mark itself; otherwise the handles are drawn
 * afterwards, around the visible rows.
 */
#include "gui/display/objectpainting.h"

#include "gui/display/qtcanvas.h"

#include <QPainter>

namespace webloom {

DisplayedObject paintObjectInBox(QPainter& painter, const THTMLObject& object, const QRect& box, int hiddenAbove,
                                 SelectionMark mark, const DisplaySettings& settings)
{
    painter.save();
    QtCanvas canvas(painter);
    if (hiddenAbove <= 0) {
        painter.translate(box.left(), box.top());
        canvas.setClip(box.width(), box.height());
        const DisplayedObject displayed = displayObject(object, mark, canvas, settings);
        painter.restore();
        return displayed;
    }
    // With the box's top at 100 and 5 hidden rows the origin is at 95, and the clip starting at
    // row 5 begins at 100 again.
    painter.translate(box.left(), box.top() - hiddenAbove);
    painter.setClipRect(0, hiddenAbove, box.width(), box.height());
    const DisplayedObject displayed = displayObject(object, SelectionMark::Off, canvas, settings);
    if (mark == SelectionMark::On)
        drawSelectionHandles(canvas, hiddenAbove, displayed.size.width, displayed.size.height - hiddenAbove);
    painter.restore();
    return displayed;
}

} // namespace webloom
