#pragma once

#include "gui/app/windows/objectkey.h"

#include <QAbstractScrollArea>
#include <QRect>

namespace webloom {

struct EditState;
class PageWindow;
struct THTMLObject;

// The scrolled surface of a page window. It keeps no copy of the page: it
// paints the visible objects of its page window's record, each translated to
// its box and clipped to it, and tells what the user did on the page as
// signals (a click, a double-click, a drop, an object key), which the
// editing commands carry out on the window's document. The boxes are the
// page window's layout, in page coordinates; the view applies its scroll
// position where it paints and hit-tests, and nowhere else.
class PageView : public QAbstractScrollArea {
    Q_OBJECT

public:
    // The edit state is shared with the editing commands and every other view.
    PageView(PageWindow& page, EditState& editState);

    PageWindow& pageWindow() const { return mPage; }

    // Scroll ranges from the objects' boxes: vertically the bottom of the
    // lowest object plus a margin of one window height.
    void updateScrollRange();
    int horizontalPosition() const;
    int verticalPosition() const;
    // Where the view stands over the page: the page point shown at the
    // viewport's top left corner.
    QPoint scrollOffset() const;
    // The object's box where the view shows it, in viewport coordinates.
    QRect boxInView(int index) const;
    // The object whose box holds the point, -1 when none does.
    int objectAt(QPoint point) const;
    // The object whose row of the page holds the viewport row y (beside a
    // narrow object too), -1 when none does.
    int rowAt(int y) const;
    void repaintObject(int index);
    // Scrolls the least that brings the object's box into view (its top, when
    // it is taller than the view).
    void scrollToObject(int index);
    // Scrolls to the object as scrollToObject does, but only when no row of
    // its box is in view (an object that shrank below the view's top).
    void bringBackIntoView(int index);
    // Tells screen readers which object is now selected (NoSelection: none).
    void announceSelection(int index);
    // Whether a press on an object is held, as a drag or before one.
    bool isDragging() const { return mDragged != nullptr; }

signals:
    // A press or click that is the click routine's: on the object at index,
    // or NoSelection for the page itself (beside or below the objects).
    void clicked(int index);
    // A double-click on the object at index: its dialog.
    void doubleClicked(int index);
    // A drag of the object at from ended on the place of the object at to
    // (the same index for a drop on its own place).
    void dropped(int from, int to);
    void objectKeyPressed(webloom::ObjectKey key);

protected:
    void paintEvent(QPaintEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // A press at point on the object onObject (-1: on the page itself).
    void press(QPoint point, Qt::MouseButton button, int onObject);
    // The index a drop at point moves the dragged object to, or -1 when a
    // drop there is refused: only this view itself takes one, not another
    // page window or anything outside.
    int dropTarget(QPoint point, QPointF globalPoint) const;
    void endDrag();

    PageWindow& mPage;
    EditState& mEditState;
    int mPressedObject = -1;
    bool mClickOnRelease = false;
    // The deferred drag: armed by a press on an object, running once the
    // pointer has moved DragThreshold pixels; the object is held by address
    // so that nothing else moving the page mid-drag can mislead the drop.
    static constexpr int DragThreshold = 5;
    const THTMLObject* mDragged = nullptr;
    QPoint mPressPoint;
    bool mDragging = false;
};

} // namespace webloom
