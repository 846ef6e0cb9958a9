#include "gui/app/shell/speedpanel.h"

#include "gui/app/shell/buttonglyphs.h"
#include "gui/app/shell/palette.h"
#include "gui/app/shell/mainmenu.h"

#include <QAction>
#include <QPainter>
#include <QToolButton>

namespace webloom {

namespace {

struct CommandButton {
    const char* hint;
    int row;
    int column;
    ToolGlyph glyph;
    QAction* MainMenu::*command;
};

constexpr CommandButton CommandButtons[] = {
    {"Open File", 1, 1, ToolGlyph::Open, &MainMenu::fileOpen},
    {"Save File", 1, 2, ToolGlyph::Save, &MainMenu::fileSave},
    {"New File", 2, 1, ToolGlyph::New, &MainMenu::fileNew},
    {"Close File", 2, 2, ToolGlyph::Close, &MainMenu::fileClose},
    {"Compile File", 1, 3, ToolGlyph::CompileFile, &MainMenu::compileFile},
    {"Compile All", 2, 3, ToolGlyph::CompileAll, &MainMenu::compileAll},
    {"Undelete", 1, 4, ToolGlyph::Undelete, &MainMenu::editUndelete},
    {"Cut", 2, 4, ToolGlyph::Cut, &MainMenu::editCut},
    {"Paste", 1, 5, ToolGlyph::Paste, &MainMenu::editPaste},
    {"Copy", 2, 5, ToolGlyph::Copy, &MainMenu::editCopy},
};

constexpr int Margin = 2;
constexpr int SeparatorHeight = 53;

} // namespace

SpeedPanel::SpeedPanel(QWidget* parent, const MainMenu& menu) : QFrame(parent)
{
    setFixedHeight(PanelHeight);
    setAutoFillBackground(true);
    setPalette(QPalette(QColor(192, 192, 192)));
    setAttribute(Qt::WA_AlwaysShowToolTips);

    for (const CommandButton& entry : CommandButtons) {
        QAction* action = menu.*entry.command;
        // The picture is the button's; the menu item keeps showing none.
        action->setIcon(toolGlyph(entry.glyph));
        action->setIconVisibleInMenu(false);
        action->setToolTip(QString::fromLatin1(entry.hint));
        auto* button = new QToolButton(this);
        button->setDefaultAction(action);
        button->setGeometry(Margin + 2 + (entry.column - 1) * ButtonSize, Margin + (entry.row - 1) * ButtonSize,
                            ButtonSize, ButtonSize);
        button->setIconSize(QSize(19, 19));
        mButtons << button;
    }

    mPalette = new Palette(this);
    mPalette->move(PaletteLeft, 1);
}

QToolButton* SpeedPanel::button(const QString& hint) const
{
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
    mPalette->setNotebookWidth(std::max(0, width() - 167));
}

} // namespace webloom
