#pragma once

#include <QListWidget>
#include <QPoint>

namespace webloom {

// The "&Items:" list of the list dialogs, reordered by the program's own
// deferred drag: a left press arms it, a move of 5 pixels or more starts it,
// the release drops. The drag guard flag lets the press that follows a
// double-click arm nothing.
class ItemListBox : public QListWidget {
    Q_OBJECT

public:
    static constexpr int DragThreshold = 5;

    ItemListBox(bool& dragGuard, QWidget* parent);

    bool dragging() const { return mDragging; }

signals:
    // The selected item dropped on to: to is the row under the drop point,
    // or the last row when the drop is below the last item.
    void itemDropped(int from, int to);
    // A double-click on the list (the drag guard is already set).
    void editRequested();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void pressed(QMouseEvent* event);
    int dropRow(QPoint position) const;

    bool& mDragGuard;
    bool mArmed = false;
    bool mDragging = false;
    QPoint mPressPosition;
};

} // namespace webloom
