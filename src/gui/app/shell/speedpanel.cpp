/*
 * Builds the tool bar from one table: the constructor makes a blank button per entry and then the
 * palette, and showActions() later binds the actions. Both walk the table in the same order, so an
 * index means the same command in the table and in mButtons. Once bound, a button takes its
 * picture, tip and triggering from its action, and button() searches by that tip.
 */
#include "gui/app/shell/speedpanel.h"

#include "gui/app/commands/actionregistry.h"
#include "gui/app/shell/buttonglyphs.h"
#include "gui/app/shell/palette.h"

#include <QAction>
#include <QPainter>
#include <QToolButton>

#include <iterator>

namespace webloom {

namespace {

struct CommandButton {
    const char* id;
    int row;
    int column;
};

constexpr CommandButton CommandButtons[] = {
    {"file.open", 1, 1},     {"file.save", 1, 2},      {"file.new", 2, 1},      {"file.close", 2, 2},
    {"compile.file", 1, 3},  {"compile.all", 2, 3},    {"edit.undelete", 1, 4}, {"edit.cut", 2, 4},
    {"edit.paste", 1, 5},    {"edit.copy", 2, 5},
};

constexpr int Margin = 2;
constexpr int SeparatorHeight = 53;

} // namespace

SpeedPanel::SpeedPanel(QWidget* parent) : QFrame(parent)
{
    setFixedHeight(PanelHeight);
    setAutoFillBackground(true);
    setPalette(QPalette(QColor(192, 192, 192)));
    setAttribute(Qt::WA_AlwaysShowToolTips);

    for (const CommandButton& entry : CommandButtons) {
        auto* button = new QToolButton(this);
        // Rows and columns count from 1: row 2, column 3 gives x = 2 + 2 + 2 * 25 = 54 and y = 2 +
        // 25 = 27.
        button->setGeometry(Margin + 2 + (entry.column - 1) * ButtonSize, Margin + (entry.row - 1) * ButtonSize,
                            ButtonSize, ButtonSize);
        button->setIconSize(QSize(19, 19));
        mButtons << button;
    }

    mPalette = new Palette(this);
    mPalette->move(PaletteLeft, 1);
}

void SpeedPanel::showActions(const ActionRegistry& actions)
{
    for (std::size_t i = 0; i < std::size(CommandButtons); ++i) {
        const QString id = QString::fromLatin1(CommandButtons[i].id);
        QAction& action = actions.action(id);
        // The picture is the button's; the menu item keeps showing none.
        action.setIcon(toolGlyph(actions.glyph(id)));
        action.setIconVisibleInMenu(false);
        mButtons.at(static_cast<qsizetype>(i))->setDefaultAction(&action);
    }
}

QToolButton* SpeedPanel::button(const QString& hint) const
{
    // The tips come from the actions, so before showActions() a non-empty hint finds nothing and
    // gives null.
    for (QToolButton* button : mButtons)
        if (button->toolTip() == hint)
            return button;
    return nullptr;
}

void SpeedPanel::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter p(this);
    for (int x : SeparatorLefts)
        p.fillRect(x, 1, 1, SeparatorHeight, Qt::white);
}

void SpeedPanel::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // 167 is PaletteLeft plus the 5 free pixels at the right; a narrower panel gives 0, not a
    // negative width.
    mPalette->setNotebookWidth(std::max(0, width() - 167));
}

} // namespace webloom
