#pragma once

#include "core/model/objectkinds.h"

#include <QWidget>

#include <array>
#include <vector>

class QAbstractButton;
class QButtonGroup;
class QStackedWidget;
class QTabBar;

namespace webloom {

// The palette of object kinds: a notebook with one page of buttons per tab,
// "Standard" and "Forms". Each page is its own exclusive group with the
// pointer at the left, so a pressed button on one page does not release the
// other page's; only the editing commands' palette tool tells which is current.
class Palette : public QWidget {
    Q_OBJECT

public:
    static constexpr int ButtonSize = 28;

    explicit Palette(QWidget* parent = nullptr);

    // Presses both pointer buttons.
    void pressPointers();
    QTabBar& tabSet() { return *mTabSet; }
    QStackedWidget& notebook() { return *mNotebook; }
    // The button of a tool on a page (0 "Standard", 1 "Forms"); the pointer is tool 0.
    QAbstractButton* button(int page, int tool);
    // The kinds on each page, in the order of their buttons after the pointer.
    static const std::vector<Kind>& pageKinds(int page);

    void setNotebookWidth(int width);
    // Shows the page and puts the keyboard focus on its checked button; the
    // arrow keys then move through the page's buttons, choosing each.
    void focusPage(int page);

signals:
    void toolChosen(int tool);
    void pageChanged();
    // Esc on the palette: the keyboard goes back to the page.
    void leaveRequested();

private:
    void tabChanged(int index);
    // A page's buttons are made when the page is first shown or asked for;
    // "Forms" is hidden at start, so start-up does not pay for it.
    QButtonGroup& group(int page);

    QTabBar* mTabSet = nullptr;
    QStackedWidget* mNotebook = nullptr;
    std::array<QWidget*, 2> mPages{};
    std::array<QButtonGroup*, 2> mGroups{};
};

} // namespace webloom
