#pragma once

#include <QAccessibleWidget>

#include <vector>

namespace webloom {

class PageView;

// A page view as screen readers see it: a list with one item per page
// object, in page order, each named by its kind and what it shows and
// marked selected when it is the selected object.
class PageViewAccessible : public QAccessibleWidget {
public:
    explicit PageViewAccessible(PageView& view);
    ~PageViewAccessible() override;

    // Installed once, before the first view is asked for its interface.
    static void installFactory();

    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    PageView& view() const;

private:
    // The items, made when first asked for and kept by position: an item
    // always tells about the object now at its place. Registered with Qt's
    // cache, which would otherwise own them to the end of the program.
    mutable std::vector<QAccessible::Id> mItems;
};

} // namespace webloom
