#include "gui/display/objectpainting.h"

#include "gui/display/qtcanvas.h"

#include <QPainter>

namespace webloom {

void paintObjectInBox(QPainter& painter, const THTMLObject& object, const DisplaySettings& settings)
{
    painter.save();
    painter.translate(object.Left, object.Top);
    QtCanvas canvas(painter);
    canvas.setClip(object.Width, object.Height);
    displayObject(object, canvas, settings);
    painter.restore();
}

} // namespace webloom
