#pragma once

#include "gui/app/commands/commandstates.h"
#include "gui/app/commands/toolglyph.h"

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QAction;

namespace webloom {

// A command as the menus, the tool bar and the keys show it.
struct ActionDefinition {
    // How menus and the tool bar name the command: "edit.cut".
    const char* id = "";
    // The menu item's text (UTF-8), its mnemonic marked with "&".
    const char* text = "";
    // The first is the one the menu shows.
    QList<QKeySequence> keys = {};
    // The status bar's hint while the item is under the pointer or the keyboard.
    const char* hint = "";
    // The condition its menu shows while open; none for a command that
    // always acts or whose owner enables it.
    std::optional<Command> state = std::nullopt;
    ToolGlyph glyph = ToolGlyph::None;
    bool checkable = false;
};

// The one place that holds every command's action, by its id: each command
// object adds its own, with what running one does; the menus and the tool
// bar are built from lists of ids, and share the actions, so that an item,
// its button and its keys are one binding. The actions are this object's
// children.
class ActionRegistry : public QObject {
    Q_OBJECT

public:
    explicit ActionRegistry(QObject* parent = nullptr);

    // Makes the action of definition; each trigger calls run (none for an
    // item that only opens its submenu). An id already taken is refused with
    // std::logic_error, naming it.
    QAction& add(const ActionDefinition& definition, std::function<void()> run);

    // The action of id; an id that no command added is refused with
    // std::out_of_range, naming it.
    QAction& action(const QString& id) const;
    bool contains(const QString& id) const;
    // The condition of id's command, if it has one; an unknown id is
    // refused as by action().
    std::optional<Command> state(const QString& id) const;
    ToolGlyph glyph(const QString& id) const;
    // Every id, in the order the commands added them.
    QStringList ids() const;

    // The action whose key is Ctrl with key, whatever other modifiers are
    // held, unless an action has Ctrl+Shift with key and Shift is held
    // (Redo's Ctrl+Shift+Z beside Undo's Ctrl+Z); null when none has that key.
    QAction* commandOfControlKey(int key, Qt::KeyboardModifiers modifiers = {}) const;

private:
    struct Entry {
        QString id;
        QAction* action;
        std::optional<Command> state = std::nullopt;
        ToolGlyph glyph;
    };
    const Entry& entry(const QString& id) const;
    const Entry* find(const QString& id) const;

    std::vector<Entry> mEntries;
};

} // namespace webloom
