// A page window and the editing commands need only a host, not the main
// window: the keys of a page's view reach the commands, the commands act on
// the host's active page and report to it, and the clipboard and the palette
// tool are shared by every page of the host.
#include "editorfixture.h"

#include "core/model/objectkinds.h"
#include "gui/app/commands/commandstates.h"
#include "gui/app/windows/pagehost.h"
#include "gui/app/windows/pageview.h"

#include <QAction>
#include <QSignalSpy>

#include <map>

using namespace webloom;

namespace {

class RecordingHost : public PageHost {
public:
    QList<PageWindow*> pageWindows() const override { return pages; }
    PageWindow* ActivePageWindow() const override { return active; }
    bool showNonVisual() const override { return true; }
    void showStatus(const QString& message) override { statuses << message; }
    QAction* commandOfControlKey(int key, Qt::KeyboardModifiers) const override
    {
        const auto found = commands.find(key);
        return found == commands.end() ? nullptr : found->second;
    }

    QList<PageWindow*> pages;
    PageWindow* active = nullptr;
    QStringList statuses;
    std::map<int, QAction*> commands;
};

// The texts of the page's Text objects, in order.
std::vector<std::string> texts(const PageRecord& page)
{
    std::vector<std::string> result;
    for (int i = 0; i < page.count(); ++i)
        if (KindOfTag(page.object(i).line(ObjectLine::Header)) == Kind::Text)
            result.push_back(page.object(i).line(2));
    return result;
}

void press(PageWindow& page, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(&page.view(), key, modifiers);
}

} // namespace

class PageHostTest : public QObject {
    Q_OBJECT

private slots:
    void editsPagesOfAHostOfItsOwn()
    {
        EditorFixture fixture;
        ProfileFile profile(fixture.profilePath.toStdString());
        DocumentManager manager(fixture.interaction, profile);
        fixture.checkNotesOf(manager);
        RecordingHost host;
        QWidget dialogParent;
        CommandStates states(host, profile);
        EditCommands editing(host, states, fixture.interaction, dialogParent);
        const auto window = [&](const QString& caption, const std::vector<std::string>& objects) {
            PageDocument& document = manager.create(caption);
            PageRecord read;
            int number = 0;
            for (const std::string& text : objects)
                read.append({"!@#NFFF", "Text" + std::to_string(number++), text});
            document.history().load(std::move(read));
            auto page = std::make_unique<PageWindow>(host, editing, document);
            page->show();
            page->showTitle();
            host.pages << page.get();
            return page;
        };
        std::unique_ptr<PageWindow> first = window(QStringLiteral("first"), {"A", "B"});
        std::unique_ptr<PageWindow> second = window(QStringLiteral("second"), {"C"});
        host.active = first.get();
        QAction undo;
        connect(&undo, &QAction::triggered, &editing, &EditCommands::undoStep);
        host.commands[Qt::Key_Z] = &undo;

        press(*first, Qt::Key_Down);
        QCOMPARE(first->document().page().SelectedIndex(), 0);
        editing.copySelectedObject();
        press(*first, Qt::Key_Delete);
        QCOMPARE(texts(first->document().page()), (std::vector<std::string>{"B"}));
        press(*first, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(texts(first->document().page()), (std::vector<std::string>{"A", "B"}));
        QCOMPARE(host.statuses, QStringList{QStringLiteral("Undone: Delete")});

        // The other page, once it is the active one, gets the copied object
        // and the palette's tool.
        host.active = second.get();
        editing.pasteObjectHere();
        QCOMPARE(texts(second->document().page()), (std::vector<std::string>{"A", "C"}));
        QCOMPARE(texts(first->document().page()), (std::vector<std::string>{"A", "B"}));
        QSignalSpy paletteReset(&editing, &EditCommands::paletteReset);
        editing.setPaletteTool(kindNumber(Kind::HorizontalRuling)); // placed without a dialog
        press(*second, Qt::Key_Home);
        press(*second, Qt::Key_Insert);
        QCOMPARE(second->document().page().count(), 3);
        QCOMPARE(KindOfTag(second->document().page().object(0).line(ObjectLine::Header)), Kind::HorizontalRuling);
        QCOMPARE(editing.paletteTool(), 0);
        QCOMPARE(paletteReset.count(), 1);
        QVERIFY(fixture.interaction.errors.isEmpty());
    }
};

QTEST_MAIN(PageHostTest)
#include "pagehost_test.moc"
