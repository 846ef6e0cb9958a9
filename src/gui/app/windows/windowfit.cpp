/*
 * Fits the rectangle with its frame margins added, then takes the margins off again to give the
 * client area.
 */
#include "gui/app/windows/windowfit.h"

#include <algorithm>

namespace webloom {

QRect fittedClientGeometry(const QRect& client, const QMargins& frame, const QRect& available)
{
    const QSize room = available.size().shrunkBy(frame).expandedTo(QSize(1, 1));
    if (client.width() > room.width() || client.height() > room.height()) {
        QRect framed(QPoint(), client.size().boundedTo(room).grownBy(frame));
        framed.moveCenter(available.center());
        return framed.marginsRemoved(frame);
    }
    QRect framed = client.marginsAdded(frame);
    // QRect's right() is left + width - 1, hence the + 1. On a screen from 0 to 1919, a framed
    // width of 800 at 1500 moves to 1920 - 800 = 1120.
    framed.moveLeft(std::clamp(framed.left(), available.left(), available.right() + 1 - framed.width()));
    framed.moveTop(std::clamp(framed.top(), available.top(), available.bottom() + 1 - framed.height()));
    return framed.marginsRemoved(frame);
}

} // namespace webloom
