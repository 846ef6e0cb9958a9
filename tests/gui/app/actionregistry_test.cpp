// Every command's action is reached by its id in one registry: the menus
// and the tool bar are built from ids, a page's Ctrl keys are found through
// it, and an id that is taken twice or never taken is refused by name.
#include "editorfixture.h"

#include "gui/app/commands/actionregistry.h"
#include "gui/app/shell/mainmenu.h"
#include "gui/app/shell/speedpanel.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QToolButton>

#include <optional>
#include <stdexcept>

using namespace webloom;

// The test table's columns hold their values through Qt's meta types, so the optional must be
// declared as one, outside any namespace and before its first use.
Q_DECLARE_METATYPE(std::optional<Command>)

namespace {

// What went wrong, or an empty text when nothing was thrown.
template <typename Exception, typename Call>
QString refusal(Call call)
{
    // Only the named kind of exception is caught. One of another kind passes through and fails the
    // test, and a call that throws nothing returns an empty text, in which no id is found.
    try {
        call();
    } catch (const Exception& refused) {
        return QString::fromStdString(refused.what());
    }
    return {};
}

} // namespace

// Qt Test runs each private slot as a test; a slot whose name ends in _data fills the table for
// the test of the same name, which then runs once for each row.
class ActionRegistryTest : public QObject {
    Q_OBJECT

private slots:
    void anIdIsTakenOnceAndAnUnknownOneIsRefused()
    {
        ActionRegistry actions;
        int runs = 0;
        QAction& first = actions.add({.id = "test.first", .text = "&First"}, [&runs] { ++runs; });
        first.trigger();
        QCOMPARE(runs, 1);
        // The addresses are compared: the registry must hand out the very action it made, since
        // menus and buttons share it.
        QCOMPARE(&actions.action(QStringLiteral("test.first")), &first);

        // The second add must fail without touching the first. The id is still listed once, and
        // the trigger below takes runs from 1 to 2, which the empty callback of the refused action
        // would not do.
        const QString twice = refusal<std::logic_error>([&] { actions.add({.id = "test.first"}, [] {}); });
        QVERIFY2(twice.contains(QStringLiteral("\"test.first\"")), qPrintable(twice));
        QCOMPARE(actions.ids(), QStringList{"test.first"});
        first.trigger();
        QCOMPARE(runs, 2);

        // contains() is the way to ask about an id that may be unknown; action(), state() and
        // glyph() throw for one, and the text names the id.
        QVERIFY(!actions.contains(QStringLiteral("test.none")));
        for (const auto& lookUp : std::initializer_list<std::function<void()>>{
                 [&] { actions.action(QStringLiteral("test.none")); },
                 [&] { actions.state(QStringLiteral("test.none")); },
                 [&] { actions.glyph(QStringLiteral("test.none")); }}) {
            const QString unknown = refusal<std::out_of_range>(lookUp);
            QVERIFY2(unknown.contains(QStringLiteral("\"test.none\"")), qPrintable(unknown));
        }
    }

    void idsAndKeysAreUniqueAndEachIdIsOnTheMenusOnce()
    {
        EditorFixture fixture;
        // The form is declared after the fixture and so is destroyed before it.
        auto form = fixture.start();
        const QStringList ids = form->actions().ids();
        // A set drops repeated ids, so equal sizes mean that none is repeated.
        QCOMPARE(QSet<QString>(ids.cbegin(), ids.cend()).size(), ids.size());
        // Every item of the menu bar is a registered action, and every
        // registered action is one item.
        QList<QAction*> items;
        // One level is walked: an item that opens a submenu counts as one item, and what the
        // submenu holds is not counted.
        for (QAction* title : form->menuBar()->actions())
            for (QAction* item : title->menu()->actions())
                if (!item->isSeparator())
                    items << item;
        // This and the loop below work together. Equal numbers alone would let one action stand
        // twice and another be missing; with each id found exactly once as well, no item is left
        // over that is not registered.
        QCOMPARE(items.size(), ids.size());
        for (const QString& id : ids)
            QVERIFY2(items.count(&form->actions().action(id)) == 1, qPrintable(id));
        // A key that two actions shared would be ambiguous and run neither.
        QSet<QKeySequence> keys;
        // All shortcuts of an action are gone through, as one may have several: edit.redo has
        // Ctrl+Shift+Z and Ctrl+Y.
        for (const QString& id : ids)
            for (const QKeySequence& key : form->actions().action(id).shortcuts()) {
                QVERIFY2(!keys.contains(key), qPrintable(id + QLatin1Char(' ') + key.toString()));
                keys << key;
            }
    }

    void everyItemIsReachedByItsId_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("keys");
        // The column's type must be exactly that of the value streamed into it, which is why the
        // state field in the rows is an optional too and not a bare Command.
        QTest::addColumn<std::optional<Command>>("state");
        // The tip of the item's tool bar button, empty for none.
        QTest::addColumn<QString>("button");
        // An empty state is a valid answer for a known id, such as file.new, which is tied to no
        // Command. Only an unknown id makes state() throw.
        const std::optional<Command> none;
        // A new command needs a row of its own here to be checked. The texts are compared letter
        // by letter, with the & of the access key and with either three dots or the single
        // ellipsis character. Several keys are joined by "; " in the order of the action's
        // shortcuts.
        const struct {
            const char* id;
            const char* menu;
            const char* text;
            const char* keys;
            std::optional<Command> state;
            const char* button;
        } rows[] = {
            {"file.new", "file", "New &File", "Ctrl+N", none, "New File"},
            {"file.open", "file", "&Open File...", "Ctrl+O", none, "Open File"},
            {"file.recent", "file", "Recent Files", "", Command::RecentFiles, ""},
            {"file.save", "file", "&Save File", "Ctrl+S", Command::SaveFile, "Save File"},
            {"file.saveAs", "file", "Save File &As...", "", Command::SaveFileAs, ""},
            {"file.saveAll", "file", "Sa&ve All", "", Command::SaveAll, ""},
            {"file.revert", "file", "&Revert to Saved", "", Command::RevertToSaved, ""},
            {"file.close", "file", "&Close File", "", Command::CloseFile, "Close File"},
            {"file.closeAll", "file", "Close A&ll", "", Command::CloseAll, ""},
            {"file.exit", "file", "E&xit", "", none, ""},
            {"edit.undo", "edit", "&Undo", "Ctrl+Z", none, ""},
            {"edit.redo", "edit", "&Redo", "Ctrl+Shift+Z; Ctrl+Y", none, ""},
            {"edit.undelete", "edit", "&Undelete", "", Command::Undelete, "Undelete"},
            {"edit.cut", "edit", "Cu&t", "Ctrl+X", Command::Cut, "Cut"},
            {"edit.copy", "edit", "&Copy", "Ctrl+C", Command::Copy, "Copy"},
            {"edit.paste", "edit", "&Paste", "Ctrl+V", Command::Paste, "Paste"},
            {"edit.delete", "edit", "&Delete", "Ctrl+Del", Command::Delete, ""},
            {"edit.properties", "edit", "P&roperties", "Ctrl+E", Command::Properties, ""},
            {"view.nonVisual", "view", "&Non-Visual Objects", "", none, ""},
            {"view.browserPreview", "view", "Browser Preview", "F12", none, ""},
            {"compile.file", "compile", "&Compile File", "Ctrl+F9", Command::CompileFile, "Compile File"},
            {"compile.all", "compile", "Compile &All", "", Command::CompileAll, "Compile All"},
            {"compile.checkPage", "compile", "Check Page", "", Command::CheckPage, ""},
            {"compile.checkAll", "compile", "Check All", "", Command::CheckAll, ""},
            {"compile.version", "compile", "&Version: Server", "", none, ""},
            {"options.pageTitle", "options", "Page &Title", "", Command::PageTitle, ""},
            {"options.pageDescription", "options", "Page &Description\u2026", "", Command::PageDescription, ""},
            {"options.pageBackground", "options", "Page &Background", "", Command::PageBackground, ""},
            {"options.html5Output", "options", "&HTML5 Output", "", none, ""},
            {"options.pageLanguage", "options", "Page &Language\u2026", "", none, ""},
            {"window.cascade", "window", "&Cascade", "", none, ""},
            {"window.tile", "window", "&Tile", "", none, ""},
            {"window.arrangeIcons", "window", "&Arrange Icons", "", none, ""},
            {"window.minimizeAll", "window", "&Minimize All", "", none, ""},
            {"help.contents", "help", "&Contents", "F1", none, ""},
            {"help.about", "help", "&About", "", none, ""},
        };
        // The menu text is read as UTF-8 because of the ellipsis in rows such as "Page &Language";
        // the other columns are plain ASCII.
        for (const auto& row : rows)
            QTest::newRow(row.id) << QString::fromLatin1(row.id) << QString::fromLatin1(row.menu)
                                  << QString::fromUtf8(row.text) << QString::fromLatin1(row.keys) << row.state
                                  << QString::fromLatin1(row.button);
    }

    void everyItemIsReachedByItsId()
    {
        QFETCH(QString, id);
        QFETCH(QString, menu);
        QFETCH(QString, text);
        QFETCH(QString, keys);
        QFETCH(std::optional<Command>, state);
        QFETCH(QString, button);
        // Each row starts an editor of its own, so no state is carried from one command to the
        // next.
        EditorFixture fixture;
        auto form = fixture.start();
        QAction& action = form->actions().action(id);
        QCOMPARE(action.text(), text);
        QCOMPARE(QKeySequence::listToString(action.shortcuts()), keys);
        QCOMPARE(form->actions().state(id), state);
        QVERIFY(!action.statusTip().isEmpty());
        // The menu must hold this same action, not another one with an equal text.
        QVERIFY(form->menus().menu(menu).actions().contains(&action));
        // Buttons are looked up by their tip, and only for rows that name one.
        QToolButton* shown = button.isEmpty() ? nullptr : form->speedPanel().button(button);
        QCOMPARE(shown != nullptr, !button.isEmpty());
        if (shown) {
            // With the command's action as its default action, a button follows the enabled state
            // of the menu item. It also needs a glyph, which commands without a button may lack.
            QCOMPARE(shown->defaultAction(), &action);
            QVERIFY(form->actions().glyph(id) != ToolGlyph::None);
        }
    }

    // As a page's view asks for its Ctrl keys: Shift picks the Ctrl+Shift
    // key when a command has one, else it is ignored as Alt is.
    void aCtrlKeyIsFoundThroughTheRegistry_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QString>("id");
        // A single modifier is wrapped to match the column's type, while two joined by | already
        // have it.
        QTest::newRow("Ctrl+Z") << int(Qt::Key_Z) << Qt::KeyboardModifiers(Qt::ControlModifier) << "edit.undo";
        QTest::newRow("Ctrl+Shift+Z") << int(Qt::Key_Z) << (Qt::ControlModifier | Qt::ShiftModifier) << "edit.redo";
        QTest::newRow("Ctrl+Y") << int(Qt::Key_Y) << Qt::KeyboardModifiers(Qt::ControlModifier) << "edit.redo";
        // Ctrl+Shift+C has no command, so Shift is ignored and Ctrl+C found; Ctrl+Shift+Z above is
        // a key of its own and must not fall back to undo.
        QTest::newRow("Ctrl+Shift+C") << int(Qt::Key_C) << (Qt::ControlModifier | Qt::ShiftModifier) << "edit.copy";
        QTest::newRow("Ctrl+Alt+E") << int(Qt::Key_E) << (Qt::ControlModifier | Qt::AltModifier) << "edit.properties";
        QTest::newRow("Ctrl+F9") << int(Qt::Key_F9) << Qt::KeyboardModifiers(Qt::ControlModifier) << "compile.file";
        // An empty id stands for no command.
        QTest::newRow("Ctrl+Q") << int(Qt::Key_Q) << Qt::KeyboardModifiers(Qt::ControlModifier) << "";
        // F12 alone opens the browser preview, but together with Ctrl it must find nothing.
        QTest::newRow("F12 is no Ctrl key") << int(Qt::Key_F12) << Qt::KeyboardModifiers(Qt::ControlModifier) << "";
    }

    void aCtrlKeyIsFoundThroughTheRegistry()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QString, id);
        EditorFixture fixture;
        auto form = fixture.start();
        QAction* found = form->actions().commandOfControlKey(key, modifiers);
        // The empty id is sorted out first, because action() throws for an id it does not know.
        QCOMPARE(found, id.isEmpty() ? nullptr : &form->actions().action(id));
        // The form's own lookup must give the same answer as its registry.
        QCOMPARE(form->commandOfControlKey(key, modifiers), found);
    }
};

// Supplies main() with the application object that the menus and buttons need. The .moc file is
// included after it because the class with Q_OBJECT is declared in this source file and not in a
// header.
QTEST_MAIN(ActionRegistryTest)
#include "actionregistry_test.moc"
