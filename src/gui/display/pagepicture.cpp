#include "gui/display/pagepicture.h"

#include "core/display/objectdisplay.h"
#include "core/display/rounding.h"
#include "gui/display/fontmapping.h"
#include "gui/display/measuringcanvas.h"
#include "gui/display/objectpainting.h"

#include <QPainter>

#include <algorithm>
#include <limits>

namespace webloom {

QImage pagePicture(PageRecord& page, int windowWidth, const std::string& pageFolder)
{
    const DisplaySettings settings{true, clamp16(windowWidth), pageFolder};
    const int width = std::clamp(windowWidth, 1, static_cast<int>(std::numeric_limits<std::int16_t>::max()));
    int columnHeight = 0;
    for (int i = 0; i < page.count(); ++i) {
        THTMLObject& object = page.object(i);
        MeasuringCanvas measuring;
        const MeasuredSize size = displayObject(object, measuring, settings);
        object.Width = size.width;
        object.Height = size.height;
        columnHeight += std::max<int>(size.height, 0);
    }
    page.Relayout(0, 0);
    page.stretchToWidth(windowWidth);

    const int height = std::clamp(columnHeight, 1, static_cast<int>(std::numeric_limits<std::int16_t>::max()));
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(qtColour(Colour::clBtnFace));
    QPainter painter(&picture);
    for (int i = 0; i < page.count() && page.object(i).Top < height; ++i)
        paintObjectInBox(painter, page.object(i), settings);
    return picture;
}

} // namespace webloom
