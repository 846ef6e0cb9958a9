#include "gui/editing/itemlistbox.h"

#include <QMouseEvent>

#include <cstdlib>

namespace webloom {

ItemListBox::ItemListBox(bool& dragGuard, QWidget* parent)
    : QListWidget(parent)
    , mDragGuard(dragGuard)
{
    setObjectName(QStringLiteral("ListBox1"));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragEnabled(false);
    setUniformItemSizes(true);
}

void ItemListBox::pressed(QMouseEvent* event)
{
    mArmed = false;
    mDragging = false;
    if (event->button() != Qt::LeftButton)
        return;
    if (itemAt(event->position().toPoint()) && mDragGuard) {
        mDragGuard = false;
        return;
    }
    mArmed = true;
    mPressPosition = event->position().toPoint();
}

void ItemListBox::mousePressEvent(QMouseEvent* event)
{
    QListWidget::mousePressEvent(event); // selects the item as usual
    pressed(event);
}

void ItemListBox::mouseMoveEvent(QMouseEvent* event)
{
    if (!mArmed) {
        QListWidget::mouseMoveEvent(event);
        return;
    }
    // While armed the list's own tracking stays out, so the selection, the
    // drag's source, stays where the press put it.
    const QPoint position = event->position().toPoint();
    if (!mDragging && (std::abs(position.x() - mPressPosition.x()) >= DragThreshold
                       || std::abs(position.y() - mPressPosition.y()) >= DragThreshold))
        mDragging = true;
    if (mDragging)
        viewport()->setCursor(viewport()->rect().contains(position) ? Qt::DragMoveCursor : Qt::ForbiddenCursor);
}

void ItemListBox::mouseReleaseEvent(QMouseEvent* event)
{
    const bool dropped = mDragging;
    mArmed = false;
    mDragging = false;
    if (dropped) {
        viewport()->unsetCursor();
        const QPoint position = event->position().toPoint();
        const QList<QListWidgetItem*> selected = selectedItems();
        // A drag begun on empty space of a list without selection has no source.
        if (viewport()->rect().contains(position) && !selected.isEmpty()) {
            const int from = row(selected.constFirst());
            const int to = dropRow(position);
            if (to >= 0 && from != to)
                emit itemDropped(from, to);
        }
    } else {
        QListWidget::mouseReleaseEvent(event);
    }
    mDragGuard = false;
}

void ItemListBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    mDragGuard = true;
    emit editRequested();
    // The double-click's press then finds the guard set and arms nothing.
    pressed(event);
}

int ItemListBox::dropRow(QPoint position) const
{
    if (const QListWidgetItem* target = itemAt(position))
        return row(target);
    return count() - 1;
}

} // namespace webloom
