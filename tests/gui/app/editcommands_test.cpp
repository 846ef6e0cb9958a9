// The editing commands need only page windows, not the main window: what
// the user does on a page's view reaches the commands for that view's own
// document, the commands without a document act on the active page and
// report through a signal, and the clipboard and the palette tool are shared
// by every page.
#include "editorfixture.h"

#include "core/model/objectkinds.h"
#include "gui/app/commands/commandstates.h"
#include "gui/app/documents/outputsettings.h"
#include "gui/app/windows/pageview.h"
#include "gui/app/windows/pagewindows.h"

#include <QAction>
#include <QMdiArea>
#include <QSignalSpy>

using namespace webloom;

namespace {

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

// Page windows in a frame of their own, served by editing commands of their
// own; Ctrl+Z on a page triggers undo.
struct OwnFrame {
    explicit OwnFrame(EditorFixture& fixture)
        : profile(fixture.profilePath.toStdString()), manager(profile),
          output(fixture.interaction, profile, &dialogParent),
          pages(frame, manager, fixture.interaction,
                [this, &fixture](PageDocument& document) {
                    auto* page = new PageWindow(document, editing->editState(), output, fixture.interaction,
                                                [this](int key, Qt::KeyboardModifiers) {
                                                    return key == Qt::Key_Z ? &undo : nullptr;
                                                });
                    editing->serve(*page);
                    return page;
                }),
          states(profile)
    {
        fixture.checkNotesOf(manager);
        states.followDocuments(manager);
        editing = std::make_unique<EditCommands>(pages, states, fixture.interaction, dialogParent);
        QObject::connect(&undo, &QAction::triggered, editing.get(), &EditCommands::undoStep);
        QObject::connect(editing.get(), &EditCommands::statusMessage,
                         [this](PageDocument*, const QString& message) { statuses << message; });
        frame.resize(600, 400);
        frame.show();
    }

    // A page of Text objects named after the caption, shown in the frame
    // and made the active one.
    PageWindow* open(const QString& caption, const std::vector<std::string>& objects)
    {
        PageDocument& document = manager.create(caption);
        PageRecord read;
        int number = 0;
        for (const std::string& text : objects)
            read.append({"!@#NFFF", caption.toStdString() + std::to_string(number++), text});
        document.history().load(std::move(read));
        return pages.show(document);
    }

    QWidget dialogParent;
    ProfileFile profile;
    DocumentManager manager;
    OutputSettings output;
    QMdiArea frame;
    QAction undo;
    PageWindows pages;
    CommandStates states;
    std::unique_ptr<EditCommands> editing;
    QStringList statuses;
};

} // namespace

class EditCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void editsPagesOfAFrameOfItsOwn()
    {
        EditorFixture fixture;
        OwnFrame own(fixture);
        EditCommands& editing = *own.editing;
        PageWindow* first = own.open(QStringLiteral("first"), {"A", "B"});
        PageWindow* second = own.open(QStringLiteral("second"), {"C"});
        own.pages.bringForward(*first, false);

        press(*first, Qt::Key_Down);
        QCOMPARE(first->document().page().SelectedIndex(), 0);
        editing.copySelectedObject();
        press(*first, Qt::Key_Delete);
        QCOMPARE(texts(first->document().page()), (std::vector<std::string>{"B"}));
        press(*first, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(texts(first->document().page()), (std::vector<std::string>{"A", "B"}));
        QCOMPARE(own.statuses, QStringList{QStringLiteral("Undone: Delete")});

        // The other page, once it is the active one, gets the copied object
        // and the palette's tool.
        own.pages.bringForward(*second, false);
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

    // Keys and clicks on the view of a page that is not the active one act
    // on that page's document, never on the active page's.
    void viewActsOnItsOwnDocument()
    {
        EditorFixture fixture;
        OwnFrame own(fixture);
        PageWindow* back = own.open(QStringLiteral("back"), {"A", "B", "C"});
        PageWindow* front = own.open(QStringLiteral("front"), {"D", "E"});
        QCOMPARE(own.pages.active(), front);
        own.editing->clickRoutine(front->document(), 0);
        const auto frontUntouched = [&] {
            QCOMPARE(texts(front->document().page()), (std::vector<std::string>{"D", "E"}));
            QCOMPARE(front->document().page().SelectedIndex(), 0);
            QVERIFY(!front->document().modified());
        };

        press(*back, Qt::Key_End);
        QCOMPARE(back->document().page().SelectedIndex(), 2);
        frontUntouched();

        // Enter opens the dialog of the back page's object.
        fixture.interaction.dialogAnswers = {[](QDialog&) { return int(QDialog::Rejected); }};
        press(*back, Qt::Key_Return);
        QCOMPARE(fixture.interaction.dialogTitles.size(), 1);
        QCOMPARE(back->editedObjectName(), std::string("back2"));
        QVERIFY(front->editedObjectName().empty());

        press(*back, Qt::Key_Up, Qt::AltModifier);
        QCOMPARE(texts(back->document().page()), (std::vector<std::string>{"A", "C", "B"}));
        press(*back, Qt::Key_Delete);
        QCOMPARE(texts(back->document().page()), (std::vector<std::string>{"A", "B"}));
        QVERIFY(back->document().modified());
        frontUntouched();

        // A click on an object of the back page selects it there.
        back->ensureMeasured();
        const QPoint onFirst = back->view().boxInView(0).center();
        QTest::mouseClick(back->view().viewport(), Qt::LeftButton, Qt::NoModifier, onFirst);
        QCOMPARE(back->document().page().SelectedIndex(), 0);
        frontUntouched();
        QCOMPARE(own.pages.active(), front);
        QVERIFY(fixture.interaction.allAnswered());
    }
};

QTEST_MAIN(EditCommandsTest)
#include "editcommands_test.moc"
