/*
 * Draws one object through a QtCanvas made for that call, so no font, pen or last ellipse carries
 * over from another object.
 */
#include "gui/display/objectpainting.h"

#include "gui/display/qtcanvas.h"

#include <QPainter>

namespace webloom {

DisplayedObject paintObjectInBox(QPainter& painter, const THTMLObject& object, const QRect& box, SelectionMark mark,
                                 const DisplaySettings& settings)
{
    painter.save();
    // The origin moves first, because setClip starts its rectangle at the current origin.
    painter.translate(box.left(), box.top());
    QtCanvas canvas(painter);
    canvas.setClip(box.width(), box.height());
    const DisplayedObject displayed = displayObject(object, mark, canvas, settings);
    painter.restore();
    return displayed;
}

} // namespace webloom
