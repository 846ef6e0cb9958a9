/*
 * Presents a page view to assistive tools as a list whose items stand for the objects on its page.
 * Qt calls the installed factory for an object, and a page view gets a list interface that makes
 * its items on demand. An item holds just the view and a position, and reads name, box and state
 * from the live page at each call, so edits to the page need no update here. Items stay registered
 * when the page shrinks, and those past its end report themselves invalid until it grows again.
 */
#include "gui/app/windows/pageviewaccessible.h"

#include "core/model/objectsummary.h"
#include "core/model/pagerecord.h"
#include "gui/app/windows/pageview.h"
#include "gui/app/windows/pagewindow.h"
#include "gui/display/linetext.h"

#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace webloom {

namespace {

// One page object of a page view, by its place in the page order.
class PageObjectAccessible : public QAccessibleInterface {
public:
    PageObjectAccessible(PageView& view, int index) : mView(&view), mIndex(index) {}

    bool isValid() const override { return mView && mIndex < page().count(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return mView ? mView->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override
    {
        return mView ? QAccessible::queryAccessibleInterface(mView.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name || !isValid())
            return {};
        return lineToText(objectSummary(page().object(mIndex)));
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect box = laidOutBox();
        return {mView->viewport()->mapToGlobal(box.topLeft()), box.size()};
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        const QRect box = laidOutBox();
        state.selectable = true;
        state.focusable = true;
        state.selected = page().isSelected(mIndex);
        state.focused = state.selected && mView->hasFocus();
        state.offscreen = !mView->viewport()->rect().intersects(box);
        return state;
    }

private:
    const PageRecord& page() const
    {
        // An empty record stands in once the view is gone, so that a reference can still be
        // returned.
        static const PageRecord none;
        return mView ? mView->pageWindow().document().page() : none;
    }

    // The object's box where the view shows it, measured first if it waits.
    QRect laidOutBox() const
    {
        mView->pageWindow().ensureMeasured();
        return mView->boxInView(mIndex);
    }

    // Becomes null when the view is destroyed, which isValid and the other readers test for.
    QPointer<PageView> mView;
    int mIndex;
};

QAccessibleInterface* pageViewFactory(const QString&, QObject* object)
{
    // The cast gives null for other classes, and returning null lets Qt go on to its other
    // factories.
    if (auto* view = qobject_cast<PageView*>(object))
        return new PageViewAccessible(*view);
    return nullptr;
}

} // namespace

PageViewAccessible::PageViewAccessible(PageView& view) : QAccessibleWidget(&view, QAccessible::List) {}

PageViewAccessible::~PageViewAccessible()
{
    for (QAccessible::Id id : mItems)
        QAccessible::deleteAccessibleInterface(id);
}

void PageViewAccessible::installFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(pageViewFactory);
        return true;
    }();
    (void)installed;
}

PageView& PageViewAccessible::view() const
{
    // The cast holds because the constructor takes nothing but a PageView.
    return *static_cast<PageView*>(widget());
}

int PageViewAccessible::childCount() const
{
    return view().pageWindow().document().page().count();
}

QAccessibleInterface* PageViewAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    // Fills every gap up to index, so that an item's place in mItems equals its object's index:
    // with no items yet, child(2) makes items 0, 1 and 2. The size passed to each new item is read
    // before it is appended.
    while (static_cast<int>(mItems.size()) <= index)
        mItems.push_back(QAccessible::registerAccessibleInterface(
            new PageObjectAccessible(view(), static_cast<int>(mItems.size()))));
    return QAccessible::accessibleInterface(mItems[static_cast<std::size_t>(index)]);
}

int PageViewAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    // Compares against registered items without making new ones. If five items exist and the page
    // shrinks to three objects, the item at 4 is still found but gives -1, in step with
    // childCount.
    for (std::size_t i = 0; i < mItems.size(); ++i)
        if (QAccessible::accessibleInterface(mItems[i]) == child)
            return static_cast<int>(i) < childCount() ? static_cast<int>(i) : -1;
    return -1;
}

QAccessibleInterface* PageViewAccessible::childAt(int x, int y) const
{
    // Qt passes screen coordinates, while objectAt expects viewport ones.
    const QPoint point = view().viewport()->mapFromGlobal(QPoint(x, y));
    const int index = view().objectAt(point);
    return index >= 0 ? child(index) : nullptr;
}

QAccessibleInterface* PageViewAccessible::focusChild() const
{
    if (!view().hasFocus())
        return nullptr;
    const int selected = view().pageWindow().document().page().SelectedIndex();
    return selected == PageRecord::NoSelection ? nullptr : child(selected);
}

} // namespace webloom
