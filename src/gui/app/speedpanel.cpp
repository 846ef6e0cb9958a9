/*
 * Builds the tool bar from one table whose entries hold a button's tip, place, picture and the
 * main window method that its click calls. The constructor does all the wiring in one pass, so the
 * buttons work without a later binding step. The tip is also the key that button() looks for, so
 * changing a tip in the table changes what callers must ask for.
 */
#include "gui/app/speedpanel.h"

#include "gui/app/buttonglyphs.h"
#include "gui/app/palette.h"
#include "gui/app/mainwindow.h"

#include <QPainter>
#include <QToolButton>

namespace webloom {

namespace {

struct CommandButton {
    const char* hint;
    int row;
    int column;
    ToolGlyph glyph;
    // A member pointer, so connect() can take it as the slot with the main window as receiver.
    void (MainWindow::*command)();
};

constexpr CommandButton CommandButtons[] = {
    {"Open File", 1, 1, ToolGlyph::Open, &MainWindow::openPage},
    {"Save File", 1, 2, ToolGlyph::Save, &MainWindow::saveActivePage},
    {"New File", 2, 1, ToolGlyph::New, &MainWindow::newPage},
    {"Close File", 2, 2, ToolGlyph::Close, &MainWindow::closeActivePage},
    {"Compile File", 1, 3, ToolGlyph::CompileFile, &MainWindow::compileActivePage},
    {"Compile All", 2, 3, ToolGlyph::CompileAll, &MainWindow::compileAllPages},
    {"Undelete", 1, 4, ToolGlyph::Undelete, &MainWindow::undeleteLastObject},
    {"Cut", 2, 4, ToolGlyph::Cut, &MainWindow::cutSelectedObject},
    {"Paste", 1, 5, ToolGlyph::Paste, &MainWindow::pasteObjectHere},
    {"Copy", 2, 5, ToolGlyph::Copy, &MainWindow::copySelectedObject},
};

constexpr int Margin = 2;
constexpr int SeparatorHeight = 53;

} // namespace

SpeedPanel::SpeedPanel(MainWindow& form) : QFrame(&form)
{
    setFixedHeight(PanelHeight);
    setAutoFillBackground(true);
    setPalette(QPalette(QColor(192, 192, 192)));
    setAttribute(Qt::WA_AlwaysShowToolTips);

    for (const CommandButton& entry : CommandButtons) {
        auto* button = new QToolButton(this);
        // Places count from 1: "Close File" in row 2, column 2 lands at x = 4 + 25 = 29, y = 2 +
        // 25 = 27.
        button->setGeometry(Margin + 2 + (entry.column - 1) * ButtonSize, Margin + (entry.row - 1) * ButtonSize,
                            ButtonSize, ButtonSize);
        button->setIcon(toolGlyph(entry.glyph));
        button->setIconSize(QSize(19, 19));
        button->setToolTip(QString::fromLatin1(entry.hint));
        connect(button, &QToolButton::clicked, &form, entry.command);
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
    // The lines stand at x = 150 and 154, between the buttons, which end at 129, and the palette
    // at 162.
    for (int x : SeparatorLefts)
        p.fillRect(x, 1, 1, SeparatorHeight, Qt::white);
}

void SpeedPanel::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // A panel 800 wide leaves the palette 633; below 167 the width is held at 0.
    mPalette->setNotebookWidth(std::max(0, width() - 167));
}

} // namespace webloom
