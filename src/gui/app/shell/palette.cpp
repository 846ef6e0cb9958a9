/*
 * Shows the tools as tabbed pages of checkable buttons, one exclusive group to a page, with the
 * tabs under the notebook. A page's buttons are made when group() is first asked for them: page 0
 * in the constructor, the other when its tab is chosen or one of its buttons is wanted. A click
 * leaves as toolChosen with the button's id and a change of tab as pageChanged, while
 * pressPointers() puts the pointers back without either signal.
 */
#include "gui/app/shell/palette.h"

#include "core/model/objectkinds.h"
#include "gui/app/shell/buttonglyphs.h"

#include <QButtonGroup>
#include <QPainter>
#include <QShortcut>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>

namespace webloom {

namespace {

// The buttons start 2 pixels down, so the 4 leaves the same margin below them.
constexpr int NotebookHeight = Palette::ButtonSize + 4;
constexpr int TabSetHeight = 19;
constexpr int TabPadding = 8;

// The tab set drawn flat: the selected tab grey like the notebook above it,
// the others white. The selected tab is the notebook's own edge carried down,
// full height, outlined and in bold; the others sit a little lower behind the
// notebook's bottom line, so the eye reads the grey tab as the one in front.
// Drawn here rather than by a style sheet, which would put a second style
// over the whole palette at start-up.
class TabSet : public QTabBar {
public:
    using QTabBar::QTabBar;

protected:
    QSize tabSizeHint(int index) const override
    {
        // Every tab is measured in bold, though only the selected one is drawn so, and choosing a
        // tab never shifts the others. A caption 50 pixels wide in bold gives a tab of 50 + 2 * 8
        // = 66.
        QFont bold = font();
        bold.setBold(true);
        return {QFontMetrics(bold).horizontalAdvance(tabText(index)) + 2 * TabPadding, fontMetrics().height() + 2};
    }
    QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }

    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QColor edge(Qt::black);
        // The notebook's bottom line, broken where the selected tab joins it.
        p.setPen(edge);
        p.drawLine(0, 0, width() - 1, 0);
        for (int i = 0; i < count(); ++i) {
            if (i == currentIndex())
                continue;
            // Starts a row below the tab's top, leaving the notebook's line whole above it. A tab
            // in rows 0 to 17 is filled from 1 to 15, the selected one from 0 to 16.
            const QRect box = tabRect(i).adjusted(1, 1, -1, -2);
            p.fillRect(box, Qt::white);
            p.setPen(QColor(128, 128, 128));
            p.drawLine(box.bottomLeft(), box.bottomRight());
            p.drawLine(box.topRight(), box.bottomRight());
            p.setPen(palette().color(QPalette::WindowText));
            p.drawText(box, Qt::AlignCenter | Qt::TextShowMnemonic, tabText(i));
        }
        if (currentIndex() < 0)
            return;
        // Painted after the line, so that its fill wipes the line out over the tab's width.
        const QRect box = tabRect(currentIndex()).adjusted(0, 0, -1, -1);
        p.fillRect(box, QColor(192, 192, 192));
        p.setPen(edge);
        p.drawLine(box.topLeft(), box.bottomLeft());
        p.drawLine(box.bottomLeft(), box.bottomRight());
        p.drawLine(box.topRight(), box.bottomRight());
        QFont bold = font();
        bold.setBold(true);
        p.setFont(bold);
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(box, Qt::AlignCenter | Qt::TextShowMnemonic, tabText(currentIndex()));
        if (hasFocus()) {
            p.setPen(QPen(Qt::black, 1, Qt::DotLine));
            p.drawRect(box.adjusted(2, 1, -3, -2));
        }
    }
};

} // namespace

const std::vector<Kind>& Palette::pageKinds(int page)
{
    // The order here is the order of the buttons from left to right, after the pointer.
    static const std::vector<Kind> standard{Kind::Text,   Kind::Picture,        Kind::Anchor,       Kind::Label,
                                           Kind::Jump,   Kind::List,           Kind::BulletList,   Kind::EnumeratedList,
                                           Kind::NewParagraph, Kind::HorizontalRuling};
    static const std::vector<Kind> forms{Kind::SingleLineEdit, Kind::MultiLineEdit, Kind::ListBox, Kind::CheckBox,
                                        Kind::RadioButton,    Kind::SubmitButton,  Kind::ResetButton};
    return page == 0 ? standard : forms;
}

Palette::Palette(QWidget* parent) : QWidget(parent)
{
    mNotebook = new QStackedWidget(this);
    mNotebook->setAutoFillBackground(true);
    mNotebook->setPalette(QPalette(QColor(192, 192, 192)));
    mNotebook->setGeometry(0, 0, 300, NotebookHeight);
    for (QWidget*& page : mPages) {
        page = new QWidget(mNotebook);
        mNotebook->addWidget(page);
    }
    // The notebook shows its first page without any tab change, so that page is filled here.
    group(0);

    mTabSet = new TabSet(this);
    mTabSet->setShape(QTabBar::RoundedSouth);
    mTabSet->setDrawBase(false);
    mTabSet->setExpanding(false);
    mTabSet->addTab(QStringLiteral("Standard"));
    mTabSet->addTab(QStringLiteral("Forms"));
    mTabSet->setGeometry(0, NotebookHeight, 300, TabSetHeight);
    // Connected after the tabs are added, since the first tab added becomes current and would emit
    // pageChanged from the constructor.
    connect(mTabSet, &QTabBar::currentChanged, this, &Palette::tabChanged);

    setFixedHeight(NotebookHeight + TabSetHeight);

    auto* leave = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    leave->setContext(Qt::WidgetWithChildrenShortcut);
    connect(leave, &QShortcut::activated, this, &Palette::leaveRequested);
}

void Palette::focusPage(int page)
{
    // A real change runs tabChanged() before this returns; when the page is already in front
    // nothing is emitted and only the focus moves.
    mTabSet->setCurrentIndex(page);
    if (QAbstractButton* checked = group(page).checkedButton())
        checked->setFocus(Qt::ShortcutFocusReason);
}

// The index is not checked: it must be that of an existing page.
QButtonGroup& Palette::group(int pageIndex)
{
    const auto index = static_cast<std::size_t>(pageIndex);
    if (mGroups[index])
        return *mGroups[index];
    QWidget* page = mPages[index];
    auto* group = new QButtonGroup(page);
    group->setExclusive(true);
    // Id 0 is the pointer, which gets no tool tip; the other ids are the kinds' numbers.
    std::vector<int> tools{0};
    for (Kind kind : pageKinds(pageIndex))
        tools.push_back(kindNumber(kind));
    int x = 2;
    for (int tool : tools) {
        auto* button = new QToolButton(page);
        button->setCheckable(true);
        button->setAutoRaise(false);
        button->setGeometry(x, 2, ButtonSize, ButtonSize);
        button->setIcon(kindGlyph(kindOfNumber(tool)));
        button->setIconSize(QSize(22, 22));
        if (tool != 0)
            button->setToolTip(QString::fromLatin1(kindInfo(kindOfNumber(tool)).paletteHint.data(),
                                                   static_cast<qsizetype>(kindInfo(kindOfNumber(tool)).paletteHint.size())));
        group->addButton(button, tool);
        // A child added to a page already on the screen stays hidden until shown; otherwise it
        // appears along with its page.
        if (page->isVisible())
            button->show();
        x += ButtonSize;
    }
    group->button(0)->setChecked(true);
    connect(group, &QButtonGroup::idClicked, this, &Palette::toolChosen);
    mGroups[index] = group;
    return *group;
}

void Palette::tabChanged(int index)
{
    // Filled before it is brought to the front, so the page never shows empty.
    group(index);
    mNotebook->setCurrentIndex(index);
    emit pageChanged();
}

// idClicked answers clicks only, so checking a button here does not come back as toolChosen.
void Palette::pressPointers()
{
    // A page not made yet gets its pointer pressed when it is made.
    for (QButtonGroup* group : mGroups)
        if (group)
            group->button(0)->setChecked(true);
}

// Makes the page's buttons if need be; null when the page has no such tool.
QAbstractButton* Palette::button(int page, int tool)
{
    return group(page).button(tool);
}

void Palette::setNotebookWidth(int width)
{
    mNotebook->resize(width, NotebookHeight);
    // The tabs take no more than their own width: with a hint of 130, a width of 500 gives 130 and
    // a width of 100 gives 100.
    mTabSet->resize(std::min(width, mTabSet->sizeHint().width()), TabSetHeight);
    resize(width, height());
}

} // namespace webloom
