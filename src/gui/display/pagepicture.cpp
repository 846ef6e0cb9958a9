#include "gui/display/pagepicture.h"

#include "core/display/rounding.h"
#include "core/layout/objectmeasure.h"
#include "gui/display/fontmapping.h"
#include "gui/display/measuringcanvas.h"
#include "gui/display/objectpainting.h"

#include <QPainter>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace webloom {

PagePicture::PagePicture(const PageRecord& page, int windowWidth, const std::string& pageFolder, PageLook look,
                         bool pictures)
    : mPage(page)
    , mSettings{true, clamp16(windowWidth), pageFolder, look, pictures}
    , mWidth(std::clamp(windowWidth, 1, static_cast<int>(std::numeric_limits<std::int16_t>::max())))
{
    MeasuringCanvas measuring;
    mLayout.reset(page.count());
    for (int i = 0; i < page.count(); ++i)
        measureObject(page, i, mLayout, measuring, mSettings);
    mLayout.Relayout();
    mLayout.stretchToWidth(windowWidth);
    // 512 objects of at most 32,767 rows each stay far inside an int.
    mHeight = std::max(mLayout.columnHeight(), 1);
}

void PagePicture::drawRows(QImage& band, int top) const
{
    band.fill(qtColour(pageColour(mSettings.look)));
    const int bottom = top + band.height();
    QPainter painter(&band);
    // Painted at band coordinates, so the painter's numbers stay small
    // however far down the page the band lies.
    painter.translate(0, -top);
    for (int i = 0; i < mPage.count(); ++i) {
        const ObjectBox& box = mLayout.box(i);
        if (box.top >= bottom || box.top >= mHeight)
            break;
        if (box.top + box.height > top)
            paintObjectInBox(painter, mPage.object(i), rectOf(box), box.hiddenAbove, selectionMarkOf(mPage, i), mSettings);
    }
}

} // namespace webloom
