#include "gui/app/speedpanel.h"

#include "gui/app/buttonglyphs.h"
#include "gui/app/palette.h"
#include "gui/app/tmainform.h"

#include <QPainter>
#include <QToolButton>

namespace webloom {

namespace {

struct CommandButton {
    const char* hint;
    int row;
    int column;
    ToolGlyph glyph;
    void (TMainForm::*command)();
};

constexpr CommandButton CommandButtons[] = {
    {"Open File", 1, 1, ToolGlyph::Open, &TMainForm::FileOpenItemClick},
    {"Save File", 1, 2, ToolGlyph::Save, &TMainForm::FileSaveItemClick},
    {"New File", 2, 1, ToolGlyph::New, &TMainForm::FileNewItemClick},
    {"Close File", 2, 2, ToolGlyph::Close, &TMainForm::FileCloseItemClick},
    {"Compile File", 1, 3, ToolGlyph::CompileFile, &TMainForm::CompileFileItemClick},
    {"Compile All", 2, 3, ToolGlyph::CompileAll, &TMainForm::CompileAllItemClick},
    {"Undelete", 1, 4, ToolGlyph::Undelete, &TMainForm::EditUndeleteItemClick},
    {"Cut", 2, 4, ToolGlyph::Cut, &TMainForm::EditCutItemClick},
    {"Paste", 1, 5, ToolGlyph::Paste, &TMainForm::EditPasteItemClick},
    {"Copy", 2, 5, ToolGlyph::Copy, &TMainForm::EditCopyItemClick},
};

constexpr int Margin = 2;
constexpr int SeparatorHeight = 53;

} // namespace

SpeedPanel::SpeedPanel(TMainForm& form) : QFrame(&form)
{
    setFixedHeight(PanelHeight);
    setAutoFillBackground(true);
    setPalette(QPalette(QColor(192, 192, 192)));
    setAttribute(Qt::WA_AlwaysShowToolTips);

    for (const CommandButton& entry : CommandButtons) {
        auto* button = new QToolButton(this);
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
    for (int x : SeparatorLefts)
        p.fillRect(x, 1, 1, SeparatorHeight, Qt::white);
}

void SpeedPanel::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    mPalette->setNotebookWidth(std::max(0, width() - 167));
}

} // namespace webloom
