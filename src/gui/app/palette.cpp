/*
 * Shows a strip of checkable tool buttons on two stacked pages, with a tab bar below that picks
 * the page. Each page has its own exclusive button group, whose ids are the object kinds, with 0
 * for the pointer. A click passes its id to toolChosen, and a tab change switches the stack and
 * then emits pageChanged. The pages keep their pressed buttons independently, so pressPointers()
 * resets both.
 */
#include "gui/app/palette.h"

#include "core/model/objectkinds.h"
#include "gui/app/buttonglyphs.h"

#include <QButtonGroup>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>

namespace webloom {

namespace {

// The buttons start 2 pixels down, which leaves 2 below them as well.
constexpr int NotebookHeight = Palette::ButtonSize + 4;
constexpr int TabSetHeight = 19;

} // namespace

// The order here is the order of the buttons from left to right. The vectors are static, so the
// returned references stay valid.
const std::vector<int>& Palette::pageKinds(int page)
{
    static const std::vector<int> standard{KindText,   KindPicture,        KindAnchor,       KindLabel,
                                           KindJump,   KindList,           KindBulletList,   KindEnumeratedList,
                                           KindNewParagraph, KindHorizontalRuling};
    static const std::vector<int> forms{KindSingleLineEdit, KindMultiLineEdit, KindListBox, KindCheckBox,
                                        KindRadioButton,    KindSubmitButton,  KindResetButton};
    return page == 0 ? standard : forms;
}

Palette::Palette(QWidget* parent) : QWidget(parent)
{
    mNotebook = new QStackedWidget(this);
    mNotebook->setAutoFillBackground(true);
    // The same grey as the selected tab's #c0c0c0, so that tab looks joined to the strip.
    mNotebook->setPalette(QPalette(QColor(192, 192, 192)));
    mNotebook->setGeometry(0, 0, 300, NotebookHeight);

    for (int pageIndex = 0; pageIndex < 2; ++pageIndex) {
        auto* page = new QWidget(mNotebook);
        auto* group = new QButtonGroup(page);
        group->setExclusive(true);
        // The pointer comes first on both pages; the code that presses button(0) relies on its
        // being there.
        std::vector<int> tools{0};
        tools.insert(tools.end(), pageKinds(pageIndex).begin(), pageKinds(pageIndex).end());
        int x = 2;
        for (int tool : tools) {
            auto* button = new QToolButton(page);
            button->setCheckable(true);
            button->setAutoRaise(false);
            button->setGeometry(x, 2, ButtonSize, ButtonSize);
            button->setIcon(kindGlyph(tool));
            button->setIconSize(QSize(22, 22));
            if (tool != 0)
                button->setToolTip(QString::fromLatin1(kindInfo(tool).paletteHint.data(),
                                                       static_cast<qsizetype>(kindInfo(tool).paletteHint.size())));
            // Without an explicit id the group would number the buttons itself, and idClicked
            // would not report the kind.
            group->addButton(button, tool);
            x += ButtonSize;
        }
        group->button(0)->setChecked(true);
        connect(group, &QButtonGroup::idClicked, this, &Palette::toolChosen);
        mGroups[static_cast<std::size_t>(pageIndex)] = group;
        // Pages are added in the order of the tabs, so tabChanged() can use the tab's index for
        // the stack.
        mNotebook->addWidget(page);
    }

    mTabSet = new QTabBar(this);
    mTabSet->setShape(QTabBar::RoundedSouth);
    mTabSet->setDrawBase(false);
    mTabSet->setExpanding(false);
    mTabSet->addTab(QStringLiteral("Standard"));
    mTabSet->addTab(QStringLiteral("Forms"));
    mTabSet->setStyleSheet(QStringLiteral("QTabBar::tab { background: white; padding: 1px 8px; }"
                                          "QTabBar::tab:selected { background: #c0c0c0; }"));
    mTabSet->setGeometry(0, NotebookHeight, 300, TabSetHeight);
    // Connected after the tabs are added, because adding the first one already emits
    // currentChanged.
    connect(mTabSet, &QTabBar::currentChanged, this, &Palette::tabChanged);

    setFixedHeight(NotebookHeight + TabSetHeight);
}

void Palette::tabChanged(int index)
{
    mNotebook->setCurrentIndex(index);
    emit pageChanged();
}

void Palette::pressPointers()
{
    // setChecked() does not emit idClicked, so toolChosen is not reached from here.
    for (QButtonGroup* group : mGroups)
        group->button(0)->setChecked(true);
}

// Null when the page has no such tool; page must be 0 or 1, as it is not checked.
QAbstractButton* Palette::button(int page, int tool) const
{
    return mGroups[static_cast<std::size_t>(page)]->button(tool);
}

void Palette::setNotebookWidth(int width)
{
    mNotebook->resize(width, NotebookHeight);
    // The tab bar grows no wider than its tabs need, and shrinks with a narrower strip.
    mTabSet->resize(std::min(width, mTabSet->sizeHint().width()), TabSetHeight);
    resize(width, height());
}

} // namespace webloom
