/*
 * Paints a page's objects as a scrollable column and turns mouse and key events into signals,
 * leaving changes to the page to their receivers. The layout keeps boxes in page coordinates: the
 * scroll offset is subtracted to paint and added to find what lies under the pointer. Boxes are
 * valid only once the page is measured, so the event paths call ensureMeasured() before they read
 * them. A press on an object either arms a drag or waits for its release to become a click, and
 * the drag guard shared through the edit state helps decide which.
 */
#include "gui/app/windows/pageview.h"

#include "core/display/objectdisplay.h"
#include "core/layout/objectmeasure.h"
#include "core/model/pagerecord.h"
#include "gui/app/windows/editstate.h"
#include "gui/app/windows/pageviewaccessible.h"
#include "gui/app/windows/pagewindow.h"
#include "gui/display/fontmapping.h"
#include "gui/display/objectpainting.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace webloom {

PageView::PageView(PageWindow& page, EditState& editState) : mPage(page), mEditState(editState)
{
    PageViewAccessible::installFactory();
    setFocusPolicy(Qt::StrongFocus);
    // paintEvent() fills the dirty area with the page colour itself.
    viewport()->setAutoFillBackground(false);
    horizontalScrollBar()->setSingleStep(8);
    verticalScrollBar()->setSingleStep(8);
}

int PageView::horizontalPosition() const
{
    return horizontalScrollBar()->value();
}

int PageView::verticalPosition() const
{
    return verticalScrollBar()->value();
}

void PageView::updateScrollRange()
{
    if (mPage.awaitsMeasuring())
        return; // measuring sets the range
    const PageLayout& layout = mPage.layout();
    const int bottom = layout.columnHeight();
    const int right = layout.rightEdge();
    const int margin = mPage.outerHeight();
    const QSize area = viewport()->size();
    verticalScrollBar()->setPageStep(std::max(1, area.height()));
    // The range lets the column scroll one window height past its end: a column of 1000, an outer
    // height of 400 and a viewport of 350 give a maximum of 1050. A short page gets 0 rather than
    // a negative range.
    verticalScrollBar()->setRange(0, std::max(0, bottom + margin - area.height()));
    horizontalScrollBar()->setPageStep(std::max(1, area.width()));
    horizontalScrollBar()->setRange(0, std::max(0, right - area.width()));
}

QPoint PageView::scrollOffset() const
{
    return {horizontalPosition(), verticalPosition()};
}

// Does not measure, so callers do that first. A box at page y 500 under a scroll position of 120
// comes out at 380.
QRect PageView::boxInView(int index) const
{
    return rectOf(mPage.layout().box(index)).translated(-scrollOffset());
}

int PageView::objectAt(QPoint point) const
{
    mPage.ensureMeasured();
    const PageLayout& layout = mPage.layout();
    const QPoint onPage = point + scrollOffset();
    // The lowest index wins if boxes share the point.
    for (int i = 0; i < layout.count(); ++i)
        if (rectOf(layout.box(i)).contains(onPage))
            return i;
    return -1;
}

// Looks at the height alone, so a point beside an object still finds its row.
int PageView::rowAt(int y) const
{
    mPage.ensureMeasured();
    return mPage.layout().hitTest(y + verticalPosition());
}

void PageView::repaintObject(int index)
{
    mPage.ensureMeasured();
    viewport()->update(boxInView(index));
}

void PageView::scrollToObject(int index)
{
    mPage.ensureMeasured();
    if (index < 0 || index >= mPage.document().page().count())
        return;
    const QRect box = boxInView(index);
    const int visible = viewport()->height();
    // A box that starts above the view, or is taller than it, is aligned at its top. One that
    // hangs out below is raised just enough: in a view 300 high, a box at 280 with height 50 gives
    // a shift of 30.
    int shift = 0;
    if (box.top() < 0 || box.height() > visible)
        shift = box.top();
    else if (box.top() + box.height() > visible)
        shift = box.top() + box.height() - visible;
    if (shift != 0)
        verticalScrollBar()->setValue(verticalScrollBar()->value() + shift);
}

void PageView::bringBackIntoView(int index)
{
    mPage.ensureMeasured();
    if (index < 0 || index >= mPage.document().page().count())
        return;
    // An object that shows even in part is left where it is, so the view does not jump.
    if (!boxInView(index).intersects(viewport()->rect()))
        scrollToObject(index);
}

void PageView::announceSelection(int index)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent selection(this, QAccessible::Selection);
    // Child -1 stands for the view itself, used when nothing is selected.
    selection.setChild(index == PageRecord::NoSelection ? -1 : index);
    QAccessible::updateAccessibility(&selection);
    if (hasFocus() && index != PageRecord::NoSelection) {
        QAccessibleEvent focus(this, QAccessible::Focus);
        focus.setChild(index);
        QAccessible::updateAccessibility(&focus);
    }
}

void PageView::paintEvent(QPaintEvent* event)
{
    mPage.ensureMeasured();
    QPainter painter(viewport());
    const QRect dirty = event->rect();
    const DisplaySettings settings = mPage.displaySettings();
    painter.fillRect(dirty, qtColour(pageColour(settings.look)));
    const PageRecord& page = mPage.document().page();
    PageLayout& layout = mPage.layout();
    const QPoint scroll = scrollOffset();
    for (int i = 0; i < page.count(); ++i) {
        const QRect box = rectOf(layout.box(i)).translated(-scroll);
        // QRect's bottom() is the last row inside the area, so the first row beyond it is one
        // further.
        if (box.top() >= dirty.bottom() + 1)
            break; // the column only goes down from here
        if (!box.intersects(dirty))
            continue;
        // Each paint notes again the width the content needs, as measuring does.
        const DisplayedObject painted =
            paintObjectInBox(painter, page.object(i), box, layout.box(i).hiddenAbove, selectionMarkOf(page, i), settings);
        layout.noteMinimumWidth(i, painted.minimumWidth);
    }
}

void PageView::scrollContentsBy(int, int)
{
    // The boxes stay where they are on the page: only the view over it moved.
    mPage.ensureMeasured();
    updateScrollRange();
    viewport()->update();
}

void PageView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollRange();
}

void PageView::mousePressEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    press(point, event->button(), objectAt(point));
}

// The caller passes the object in, because after a double click it must be the one found before
// the edit, not the one now under the point.
void PageView::press(QPoint point, Qt::MouseButton button, int onObject)
{
    mPage.ensureMeasured();
    mClickOnRelease = false;
    endDrag();
    if (onObject < 0) {
        // A press beside or below the objects: the row it falls in decides.
        // The press is the page's, so its release leaves the drag guard.
        mPressedObject = -1;
        const int hit = rowAt(point.y());
        emit clicked(hit < 0 ? PageRecord::NoSelection : hit);
        return;
    }
    mPressedObject = onObject;
    // A drag needs the pointer tool, the left button and a lowered guard. A press that fails this
    // lowers the guard, so a dialog costs one drag at most, and a left press then counts as a
    // click on release.
    if (mEditState.paletteTool == 0 && button == Qt::LeftButton && !mEditState.dragGuard) {
        // With the pointer the press is the click, so the object is selected
        // before any drag starts.
        emit clicked(onObject);
        // The drag keeps the object's address; its index is looked up again for the drop, which is
        // refused when the object is no longer on the page.
        mDragged = &mPage.document().page().object(onObject);
        mPressPoint = point;
        mEditState.dragGuard = true;
    } else {
        mEditState.dragGuard = false;
        mClickOnRelease = button == Qt::LeftButton;
    }
}

int PageView::dropTarget(QPoint point, QPointF globalPoint) const
{
    mPage.ensureMeasured();
    if (!viewport()->rect().contains(point))
        return -1;
    // Another window lying over this one takes the pointer there.
    const QWidget* under = QApplication::widgetAt(globalPoint.toPoint());
    // Null means that no widget of this program is there, which does not count as covered.
    if (under && under != viewport())
        return -1;
    const PageRecord& page = mPage.document().page();
    if (page.IndexOfObject(mDragged) < 0)
        return -1;
    const int onObject = objectAt(point);
    if (onObject >= 0)
        return onObject;
    const int row = rowAt(point.y());
    // With no row at that height the drop goes to the last place.
    return row >= 0 ? row : page.lastIndex();
}

void PageView::mouseMoveEvent(QMouseEvent* event)
{
    if (!mDragged || !(event->buttons() & Qt::LeftButton))
        return;
    const QPoint point = event->position().toPoint();
    if (!mDragging) {
        const QPoint moved = point - mPressPoint;
        // Moving far enough along one axis is enough. Once begun, the drag goes on even if the
        // pointer returns to where it was pressed.
        if (std::abs(moved.x()) < DragThreshold && std::abs(moved.y()) < DragThreshold)
            return;
        mDragging = true;
    }
    viewport()->setCursor(dropTarget(point, event->globalPosition()) >= 0 ? Qt::DragMoveCursor
                                                                          : Qt::ForbiddenCursor);
}

void PageView::endDrag()
{
    if (mDragging)
        viewport()->unsetCursor();
    mDragged = nullptr;
    mDragging = false;
}

void PageView::mouseReleaseEvent(QMouseEvent* event)
{
    mPage.ensureMeasured();
    // Only the release that ends a press on an object clears the guard.
    const int pressed = std::exchange(mPressedObject, -1);
    if (pressed >= 0)
        mEditState.dragGuard = false;
    const QPoint point = event->position().toPoint();
    if (mDragging) {
        const int to = dropTarget(point, event->globalPosition());
        // Both places are worked out before endDrag(), which forgets the dragged object.
        const int from = mPage.document().page().IndexOfObject(mDragged);
        endDrag();
        if (to >= 0 && from >= 0)
            emit dropped(from, to);
        return;
    }
    endDrag();
    // The release must be on the object that was pressed, and its index must still exist, for this
    // to be a click.
    const bool click =
        mClickOnRelease && objectAt(point) == pressed && pressed >= 0 && pressed < mPage.document().page().count();
    mClickOnRelease = false;
    if (click)
        emit clicked(pressed);
}

void PageView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The edit comes first; its dialog sets the drag guard, so the press
    // that follows arms no drag.
    const QPoint point = event->position().toPoint();
    const int onObject = objectAt(point);
    if (onObject >= 0 && event->button() == Qt::LeftButton)
        emit doubleClicked(onObject);
    // The press stays with the object it was made on, whatever size the edit
    // gave it, and is no click: its release selects nothing again.
    press(point, event->button(), onObject < mPage.document().page().count() ? onObject : -1);
    mClickOnRelease = false;
}

void PageView::keyPressEvent(QKeyEvent* event)
{
    mPage.ensureMeasured();
    // The order decides who gets a key: the window's commands first, then the object keys. Up and
    // Down therefore move the selection instead of scrolling, while keys such as Page Down reach
    // the scroll area.
    if (mPage.FormKeyDown(*event)) {
        event->accept();
    } else if (const std::optional<ObjectKey> key = objectKeyOf(*event)) {
        event->accept();
        emit objectKeyPressed(*key);
    } else {
        QAbstractScrollArea::keyPressEvent(event);
    }
}

} // namespace webloom
