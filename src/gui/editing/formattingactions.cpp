/*
 * Turns five text commands into actions of one edit box and runs them from buttons, a menu or the
 * keyboard. Buttons and menu entries share the same actions, so a command runs through its
 * triggered signal whichever way it was called. Keys come in through the event filter, which sees
 * them before the box does and triggers the matching action. Four commands toggle a style at once;
 * the link command first asks for an address through the callback.
 */
#include "gui/editing/formattingactions.h"

#include "gui/editing/formattedtext.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QTextEdit>
#include <QToolButton>

namespace webloom {

// The box is kept by reference and used by the commands, so it must outlive their use.
FormattingActions::FormattingActions(QTextEdit& edit, AskAddress askAddress, QObject* parent)
    : QObject(parent), mEdit(edit), mAskAddress(std::move(askAddress))
{
    mBold = addCommand(tr("Bold"), QStringLiteral("InlineBold"), QKeySequence(Qt::CTRL | Qt::Key_B),
                       [this] { formattedtext::toggleStyle(mEdit, StyleBold); });
    mItalic = addCommand(tr("Italic"), QStringLiteral("InlineItalic"), QKeySequence(Qt::CTRL | Qt::Key_I),
                         [this] { formattedtext::toggleStyle(mEdit, StyleItalic); });
    mUnderline = addCommand(tr("Underline"), QStringLiteral("InlineUnderline"), QKeySequence(Qt::CTRL | Qt::Key_U),
                            [this] { formattedtext::toggleStyle(mEdit, StyleUnderline); });
    mCode = addCommand(tr("Code"), QStringLiteral("InlineCode"), QKeySequence(),
                       [this] { formattedtext::toggleStyle(mEdit, StyleCode); });
    mLink = addCommand(tr("Link..."), QStringLiteral("InlineLink"), QKeySequence(Qt::CTRL | Qt::Key_K),
                       [this] { askForLink(); });
    // The box itself takes some of these keys (Ctrl+K deletes to the end of
    // the line on some desktops): the commands' keys are taken first.
    mEdit.installEventFilter(this);
}

QAction* FormattingActions::commandOfKeys(const QKeySequence& keys) const
{
    // Code has no shortcut; the isEmpty() test keeps an empty key sequence from matching it.
    for (QAction* action : {mBold, mItalic, mUnderline, mCode, mLink})
        if (!action->shortcut().isEmpty() && action->shortcut() == keys)
            return action;
    return nullptr;
}

bool FormattingActions::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &mEdit || (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress))
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    QAction* command = commandOfKeys(QKeySequence(key->keyCombination()));
    if (!command)
        return QObject::eventFilter(watched, event);
    // Accepting a ShortcutOverride makes Qt deliver the key as a KeyPress instead of firing a
    // shortcut. The command runs on that KeyPress only; running it on both events would toggle a
    // style on and off again.
    event->accept();
    if (event->type() == QEvent::KeyPress)
        command->trigger();
    return true;
}

QAction* FormattingActions::addCommand(const QString& text, const QString& name, const QKeySequence& keys,
                                       std::function<void()> run)
{
    auto* action = new QAction(text, this);
    action->setObjectName(name);
    if (!keys.isEmpty()) {
        action->setShortcut(keys);
        action->setToolTip(text + QStringLiteral(" (") + keys.toString(QKeySequence::NativeText) + QLatin1Char(')'));
    }
    // The keys act only while the box has the focus, so they never reach
    // the dialog's other fields.
    action->setShortcutContext(Qt::WidgetShortcut);
    mEdit.addAction(action);
    connect(action, &QAction::triggered, this, std::move(run));
    return action;
}

void FormattingActions::askForLink()
{
    const QString present = formattedtext::linkOf(mEdit.textCursor().charFormat());
    const std::optional<QString> address = mAskAddress(present);
    // A cancelled question changes nothing, while an address that is empty after trimming removes
    // the link.
    if (address)
        formattedtext::setLink(mEdit, address->trimmed());
    // The focus returns to the box after a cancelled question too.
    mEdit.setFocus();
}

QHBoxLayout* FormattingActions::buttonRow(QWidget* parent) const
{
    // The row has no parent yet; the caller has to put it into a layout.
    auto* row = new QHBoxLayout;
    row->setSpacing(2);
    for (QAction* action : {mBold, mItalic, mUnderline, mCode, mLink}) {
        auto* button = new QToolButton(parent);
        button->setDefaultAction(action);
        button->setObjectName(action->objectName() + QStringLiteral("Button"));
        button->setFocusPolicy(Qt::StrongFocus);
        // text() returns a copy, so the button is announced as "Link" while the action keeps
        // "Link...".
        button->setAccessibleName(action->text().remove(QStringLiteral("...")));
        row->addWidget(button);
    }
    row->addStretch();
    return row;
}

void FormattingActions::addTo(QMenu& menu) const
{
    menu.addSeparator();
    for (QAction* action : {mBold, mItalic, mUnderline, mCode, mLink})
        menu.addAction(action);
}

} // namespace webloom
