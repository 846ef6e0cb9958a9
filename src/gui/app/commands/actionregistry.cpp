/*
 * Keeps the actions in one list in the order they were added, and finds them by a plain scan over
 * their ids. Adding wires an action to its function and stores it with its state and glyph; the
 * lookups by id then go through entry(), which throws for an unknown id, while contains() just
 * answers.
 */
#include "gui/app/commands/actionregistry.h"

#include <QAction>

#include <stdexcept>

namespace webloom {

ActionRegistry::ActionRegistry(QObject* parent) : QObject(parent) {}

QAction& ActionRegistry::add(const ActionDefinition& definition, std::function<void()> run)
{
    const QString id = QString::fromLatin1(definition.id);
    // Tested before the action is made, so a refused id leaves the registry as it was.
    if (find(id))
        throw std::logic_error("A second command asks for the action id \"" + id.toStdString() + "\"");
    auto* action = new QAction(QString::fromUtf8(definition.text), this);
    action->setObjectName(id);
    action->setShortcuts(definition.keys);
    action->setStatusTip(QString::fromUtf8(definition.hint));
    action->setCheckable(definition.checkable);
    // An empty function would throw when called, so it is not connected. The lambda takes no
    // argument and so drops the checked flag of triggered; a checkable command must read its
    // action for that.
    if (run)
        connect(action, &QAction::triggered, action, [run = std::move(run)] { run(); });
    mEntries.push_back({id, action, definition.state, definition.glyph});
    return *action;
}

const ActionRegistry::Entry* ActionRegistry::find(const QString& id) const
{
    for (const Entry& entry : mEntries)
        if (entry.id == id)
            return &entry;
    return nullptr;
}

const ActionRegistry::Entry& ActionRegistry::entry(const QString& id) const
{
    const Entry* found = find(id);
    if (!found)
        throw std::out_of_range("No command has the action id \"" + id.toStdString() + "\"");
    return *found;
}

QAction& ActionRegistry::action(const QString& id) const
{
    return *entry(id).action;
}

bool ActionRegistry::contains(const QString& id) const
{
    return find(id) != nullptr;
}

std::optional<Command> ActionRegistry::state(const QString& id) const
{
    return entry(id).state;
}

ToolGlyph ActionRegistry::glyph(const QString& id) const
{
    return entry(id).glyph;
}

QStringList ActionRegistry::ids() const
{
    QStringList ids;
    for (const Entry& entry : mEntries)
        ids << entry.id;
    return ids;
}

QAction* ActionRegistry::commandOfControlKey(int key, Qt::KeyboardModifiers modifiers) const
{
    const auto find = [&](Qt::KeyboardModifiers held) -> QAction* {
        const QKeySequence wanted(QKeyCombination(held, Qt::Key(key)));
        for (const Entry& entry : mEntries)
            if (entry.action->shortcuts().contains(wanted))
                return entry.action;
        return nullptr;
    };
    // With Shift held and Z, Ctrl+Shift+Z is tried first and Ctrl+Z only if no action has it. Ctrl
    // itself is not looked for in modifiers, so the caller decides whether the key press counts as
    // a control key.
    if (modifiers & Qt::ShiftModifier)
        if (QAction* shifted = find(Qt::ControlModifier | Qt::ShiftModifier))
            return shifted;
    return find(Qt::ControlModifier);
}

} // namespace webloom
