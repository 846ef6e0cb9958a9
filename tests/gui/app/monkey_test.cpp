// Random input on a main window with the sample pages open: clicks,
// double-clicks, drags, short-cuts, menu commands and dialog answers, with the
// page's invariants checked after every step, and every few steps all of the
// active page's steps undone and redone. WEBLOOM_MONKEY_SEED replays one
// seed, WEBLOOM_MONKEY_STEPS sets the steps per seed.

#include "editorfixture.h"
#include "gui/app/commands/windowcommands.h"
#include "gui/app/commands/compilecommands.h"
#include "gui/app/commands/filecommands.h"
#include "gui/app/documents/outputsettings.h"
#include "gui/app/commands/pageoptions.h"

#include "core/files/wholefile.h"
#include "core/files/pagefilereader.h"
#include "core/files/pagefilewriter.h"
#include "core/html/htmlcompiler.h"
#include "core/html/htmlpaths.h"
#include "gui/app/windows/pageview.h"

#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QTextEdit>

#include <deque>
#include <functional>
#include <map>
#include <random>

using namespace webloom;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr int DefaultSteps = 300; // the sanitizer build runs about ten times slower
#else
// Steps for each seed unless WEBLOOM_MONKEY_STEPS says otherwise.
constexpr int DefaultSteps = 2000;
#endif
// Steps 0, 25, 50 and so on get the slow checks, so 2000 steps have 80 of them and 300 steps have
// 12.
constexpr int CheckFilesEvery = 25;
constexpr std::size_t StepsKept = 25;

// Drives one main window from one seed. run() alternates act(), which queues answers and does one
// random thing, with the checks, which return an empty string when all is well and a message
// otherwise. It holds references to the fixture and the window, so both must outlive it.
class Monkey {
public:
    // Build it only after the sample pages are open: the page texts noted here are what undoing
    // everything is later compared with, and a page without a noted text is left out of that
    // check.
    Monkey(unsigned seed, EditorFixture& fixture, MainWindow& form) : mRandom(seed), mFixture(fixture), mForm(form)
    {
        for (const PageWindow* page : form.pageWindows())
            noteStart(*page);
    }

    // Runs the steps; the first broken invariant, with the steps before it, or empty.
    QString run(int steps)
    {
        for (int step = 0; step < steps; ++step) {
            const QString action = act(step);
            // Noted before the checks, so the step that broke something is the last one in the
            // report.
            remember(QString::number(step) + ": " + action);
            QString problem = brokenInvariant();
            if (problem.isEmpty() && step % CheckFilesEvery == 0)
                problem = undoneAndRedoneDiffer();
            // Comes after the undo check, which has by then made the same page active again and
            // redone its steps, so the file is saved from the page as the step left it.
            if (problem.isEmpty() && step % CheckFilesEvery == 0)
                problem = savedAndCompiledDiffer(step);
            if (!problem.isEmpty())
                return problem + "\nlast steps:\n" + QStringList(mLast.begin(), mLast.end()).join('\n');
        }
        return {};
    }

private:
    // A number from 0 to limit - 1; limit must be at least 1, as the modulo would otherwise divide
    // by zero. The standard fixes mt19937's sequence, and a plain modulo keeps the result the same
    // with each library, which the standard distributions don't promise.
    int pick(int limit) { return static_cast<int>(mRandom() % static_cast<unsigned>(limit)); }

    // The page file's text as the page's history began: read, or new.
    void noteStart(const PageWindow& page) { mStart[&page] = pageFileText(page.document().page()); }

    // Keeps the newest StepsKept steps: the 26th pushes out the first.
    void remember(const QString& step)
    {
        mLast.push_back(step);
        if (mLast.size() > StepsKept)
            mLast.pop_front();
    }

    // What the next dialog is answered with.
    QString queueDialogAnswer()
    {
        // The answer is a function that the fixture calls with the dialog, and the returned text
        // goes into the step log. Of five picks, 0 cancels, 1 accepts the dialog unchanged, and 2
        // to 4 fill its fields first.
        QClipboard* clipboard = QGuiApplication::clipboard();
        switch (pick(5)) {
        case 0:
            mFixture.interaction.dialogAnswers.push_back([](QDialog&) { return int(QDialog::Rejected); });
            return "Cancel";
        case 1:
            // Returns the dialog's own result instead of a fixed Accepted, because accept() is
            // virtual and a dialog may hold back there.
            mFixture.interaction.dialogAnswers.push_back([](QDialog& dialog) {
                dialog.accept();
                return dialog.result();
            });
            return "OK";
        default: {
            // 0 types the text, 1 pastes from an emptied clipboard, 2 pastes the text. The
            // clipboard changes here at once, even if the step then opens no dialog.
            const int how = pick(3);
            // One letter repeated 1 to 300 times: picks of 2 and 299 give 300 times "c". Typing
            // uses the first 20 letters only, pasting uses them all.
            const QString typed = QString(QChar(u'a' + pick(26))).repeated(1 + pick(300));
            if (how == 1)
                clipboard->clear();
            else if (how == 2)
                clipboard->setText(typed);
            // Captures by value, since the function runs after this one has returned.
            mFixture.interaction.dialogAnswers.push_back([how, typed](QDialog& dialog) {
                QList<QWidget*> fields;
                for (QWidget* field : dialog.findChildren<QLineEdit*>())
                    fields << field;
                for (QWidget* field : dialog.findChildren<QTextEdit*>())
                    fields << field;
                for (QWidget* field : fields) {
                    field->setFocus();
                    if (how == 0)
                        QTest::keyClicks(field, typed.left(20));
                    else
                        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
                }
                dialog.accept();
                return dialog.result();
            });
            return how == 0 ? "typed " + typed.left(20) : how == 1 ? "pasted an empty clipboard" : "pasted " + typed.left(20);
        }
        }
    }

    // The list in braces is evaluated left to right, so x is drawn before y with each compiler and
    // a seed replays the same point. The lower bound of 1 keeps pick() from a limit of 0 when the
    // view has no size.
    QPoint somewhere(QWidget& view) { return {pick(std::max(1, view.width())), pick(std::max(1, view.height()))}; }

    // Does one random step and returns its text for the log. Answers are queued before the action
    // is chosen, so the log can name a dialog answer that no dialog asked for.
    QString act(int step)
    {
        PageWindow* page = mForm.ActivePageWindow();
        const QString answer = pick(2) ? queueDialogAnswer() : QString();
        // Half of the steps queue an input answer, and half of those carry no value. The step
        // number makes each title a new one.
        if (pick(2))
            mFixture.interaction.inputAnswers.push_back(pick(2) ? std::optional<QString>(QStringLiteral("Title %1").arg(step))
                                                                : std::nullopt);
        QString action;
        // Without an active page only choices 0 and 1 are possible, because later cases use the
        // page's view. With one, 18 falls to the default case.
        const int choice = pick(page ? 19 : 2);
        switch (choice) {
        case 0:
            mForm.files().newPage();
            // Must follow newPage() directly, before a later step edits the page, and relies on
            // the new page being the active one.
            noteStart(*mForm.ActivePageWindow());
            action = "File New";
            break;
        case 1: {
            const QList<PageWindow*> pages = mForm.pageWindows();
            // The guard matters as pick(0) would divide by zero. The focus goes to the sub-window
            // around the page, not to the page itself.
            if (!pages.isEmpty())
                pages[pick(static_cast<int>(pages.size()))]->parentWidget()->setFocus();
            action = "switch page";
            break;
        }
        case 2: mForm.editing().cutSelectedObject(); action = "Cut"; break;
        case 3: mForm.editing().copySelectedObject(); action = "Copy"; break;
        case 4: mForm.editing().pasteObjectHere(); action = "Paste"; break;
        case 5: mForm.editing().deleteSelectedObject(); action = "Delete"; break;
        case 6: mForm.editing().undeleteLastObject(); action = "Undelete"; break;
        case 7: mForm.editing().editSelectedObject(); action = "Properties"; break;
        case 8: mForm.pageOptions().editPageTitle(); action = "Page Title"; break;
        case 9: mForm.output().toggleNonVisual(); action = "Non-Visual Objects"; break;
        case 10: mForm.output().switchVersion(); action = "Version"; break;
        case 11: {
            const int tool = pick(18);
            mForm.editing().setPaletteTool(tool);
            const QPoint at = somewhere(page->view());
            QTest::mouseClick(&page->view(), Qt::LeftButton, {}, at);
            action = QStringLiteral("tool %1, click at %2,%3").arg(tool).arg(at.x()).arg(at.y());
            break;
        }
        case 12: {
            // An earlier step may have left another palette tool chosen.
            mForm.editing().setPaletteTool(0);
            const QPoint at = somewhere(page->view());
            QTest::mouseDClick(&page->view(), Qt::LeftButton, {}, at);
            action = QStringLiteral("double-click at %1,%2").arg(at.x()).arg(at.y());
            break;
        }
        case 13: {
            mForm.editing().setPaletteTool(0);
            const QPoint from = somewhere(page->view());
            const QPoint to = somewhere(page->view());
            QTest::mousePress(&page->view(), Qt::LeftButton, {}, from);
            // Moves in two stages with the button down: a drag from 10,20 to 110,60 passes through
            // 60,40.
            QTest::mouseMove(&page->view(), (from + to) / 2);
            QTest::mouseMove(&page->view(), to);
            QTest::mouseRelease(&page->view(), Qt::LeftButton, {}, to);
            action = QStringLiteral("drag %1,%2 to %3,%4").arg(from.x()).arg(from.y()).arg(to.x()).arg(to.y());
            break;
        }
        case 14: {
            static const Qt::Key keys[] = {Qt::Key_X, Qt::Key_C, Qt::Key_V, Qt::Key_Z,
                                           Qt::Key_Y, Qt::Key_E, Qt::Key_Delete};
            // The limit must match the number of keys in the array.
            const Qt::Key key = keys[pick(7)];
            // The second draw happens only for Z, so Shift occurs with no other key.
            const bool shift = key == Qt::Key_Z && pick(2);
            QTest::keyClick(&page->view(), key, shift ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
            action = (shift ? "Ctrl+Shift+" : "Ctrl+") + QKeySequence(key).toString();
            break;
        }
        case 15: mForm.editing().undoStep(); action = "Undo"; break;
        case 16: mForm.editing().redoStep(); action = "Redo"; break;
        case 17: {
            // Up and Down select, Alt+Up and Alt+Down move the selected object.
            const bool up = pick(2);
            const bool alt = pick(2);
            QTest::keyClick(&page->view(), up ? Qt::Key_Up : Qt::Key_Down, alt ? Qt::AltModifier : Qt::NoModifier);
            action = QString(alt ? "Alt+" : "") + (up ? "Up" : "Down");
            break;
        }
        default: mForm.windows().cascadeWindows(); action = "Cascade"; break;
        }
        // Answers this step didn't use must not reach a dialog of a later step, whose log line
        // would then name the wrong answer.
        mFixture.interaction.dialogAnswers.clear();
        mFixture.interaction.inputAnswers.clear();
        mFixture.interaction.saveAnswers.clear();
        mFixture.interaction.confirmAnswers.clear();
        mFixture.interaction.unexpected.clear();
        // Delivers pending events first, so that the checks see their effects as part of this
        // step.
        QCoreApplication::processEvents();
        EditorFixture::freeClosedWindows();
        return answer.isEmpty() ? action : action + " (dialog: " + answer + ")";
    }

    // Returns the first problem found, looking at all open pages and not just the active one, as a
    // step may change a page and then leave it.
    QString brokenInvariant() const
    {
        // The list isn't emptied here, so a fault noted before the first step is reported too.
        if (!mFixture.noteFaults->isEmpty())
            return QStringLiteral("a change note does not match its page: ") + mFixture.noteFaults->first();
        for (const PageWindow* page : mForm.pageWindows()) {
            const PageRecord& record = page->document().page();
            if (record.count() > PageRecord::MaxObjects)
                return QStringLiteral("%1 objects on %2").arg(record.count()).arg(page->caption());
            for (int i = 0; i < record.count(); ++i)
                if (record.object(i).Lines.empty())
                    return QStringLiteral("object %1 of %2 has no property lines").arg(i).arg(page->caption());
        }
        const PageWindow* active = mForm.ActivePageWindow();
        const int selected = mForm.SelectedIndex();
        // Apart from 1024, which passes on a page of any size, the selection must be an index of
        // the active page. With 3 objects 0, 1 and 2 pass, while -1 and 3 are reported.
        if (active && selected != 1024 && (selected < 0 || selected >= active->document().page().count()))
            return QStringLiteral("selection %1 outside a page of %2 objects").arg(selected).arg(active->document().page().count());
        return {};
    }

    // Undoes every step of each page, which gives back the page file as its
    // history began, then redoes as many, which gives back the page as it
    // was; unless the history's bounds have dropped its first steps. The
    // active page stays the active one.
    QString undoneAndRedoneDiffer()
    {
        PageWindow* active = mForm.ActivePageWindow();
        QString problem;
        for (PageWindow* page : mForm.pageWindows()) {
            // undoStep() and redoStep() take no page, so the page to be checked has to be the
            // active one.
            activate(*page);
            problem = undoneAndRedoneDiffer(*page);
            if (!problem.isEmpty())
                break;
        }
        // Reached after a failure as well, since the loop is left with break.
        if (active)
            activate(*active);
        return problem;
    }

    void activate(PageWindow& page)
    {
        mForm.mdiArea().setActiveSubWindow(qobject_cast<QMdiSubWindow*>(page.parentWidget()));
    }

    QString undoneAndRedoneDiffer(PageWindow& page)
    {
        const auto start = mStart.find(&page);
        // A reference, so undoCount() below gives the count at that moment; steps keeps the count
        // from before the undoing.
        const PageHistory& history = page.document().history();
        if (start == mStart.end() || history.droppedCount() > 0)
            return {};
        const std::string last = pageFileText(page.document().page());
        const std::size_t steps = history.undoCount();
        while (history.canUndo())
            mForm.editing().undoStep();
        if (pageFileText(page.document().page()) != start->second)
            return QStringLiteral("undoing all %1 steps of %2 does not give back the page as it began")
                .arg(steps)
                .arg(page.caption());
        // Redoes by count and not until nothing is left, because the page may have had undone
        // steps already. With 5 steps of which 2 were undone, steps is 3, and redoing all 5 would
        // give a later page than last.
        for (std::size_t i = 0; i < steps; ++i)
            mForm.editing().redoStep();
        if (pageFileText(page.document().page()) != last)
            return QStringLiteral("redoing all %1 steps of %2 does not give back the last page")
                .arg(steps)
                .arg(page.caption());
        // The text can match while the history has lost or gained a step, so the count is compared
        // on its own.
        if (history.undoCount() != steps)
            return QStringLiteral("%1 steps undone, %2 redone").arg(steps).arg(history.undoCount());
        return {};
    }

    // Saves the active page under a name of its own, reads it back and
    // compiles it as the editor does and as webloom-compile does.
    QString savedAndCompiledDiffer(int step)
    {
        PageWindow* page = mForm.ActivePageWindow();
        if (!page)
            return {};
        // The step number gives each check its own file, so an older save can't be read back by
        // mistake.
        const QString path = mFixture.path(QStringLiteral("monkey%1.wbl").arg(step));
        mFixture.interaction.saveAnswers.push_back(path);
        // Saving takes the queued path, and the compile has to follow it, because the HTML is
        // looked for under the name that belongs to that path.
        mForm.files().saveActivePageAs();
        mForm.compiling().compileActivePage();
        mFixture.interaction.saveAnswers.clear();
        const std::string file = path.toStdString();
        const PageFileReadResult back = readPageFile(file);
        if (back.status != PageFileStatus::Ok)
            return "the saved page reads back as: " + QString::fromStdString(back.message);
        if (pageFileText(back.page) != pageFileText(page->document().page()))
            return "the saved page reads back as another page";
        // Compiles the page as read back, not the one in the editor, with the version now set in
        // the editor.
        if (readWholeFile(htmlFilePath(file)).bytes != compilePage(back.page, mForm.output().version()))
            return "the editor's HTML differs from webloom-compile's for the saved file";
        return {};
    }

    // The single source of chance. The checks draw nothing from it, so they don't shift the picks
    // of a seed.
    std::mt19937 mRandom;
    EditorFixture& mFixture;
    MainWindow& mForm;
    std::deque<QString> mLast;
    // Keyed by window address, which is only compared here. noteStart() overwrites, so a new page
    // at a reused address gets its own text.
    std::map<const PageWindow*, std::string> mStart;
};

} // namespace

// Runs the monkey once for each seed, each time with a new fixture and window, so that one seed's
// pages and settings in the window don't carry over to the next.
class MonkeyTest : public QObject {
    Q_OBJECT

private slots:
    void randomInputKeepsEveryPageSound()
    {
        QList<unsigned> seeds{1, 2, 3};
        // One given seed replaces all three. Qt reads a value that is no number as 0.
        if (qEnvironmentVariableIsSet("WEBLOOM_MONKEY_SEED"))
            seeds = {static_cast<unsigned>(qEnvironmentVariableIntValue("WEBLOOM_MONKEY_SEED"))};
        const int steps = qEnvironmentVariableIsSet("WEBLOOM_MONKEY_STEPS")
                              ? qEnvironmentVariableIntValue("WEBLOOM_MONKEY_STEPS")
                              : DefaultSteps;
        for (const unsigned seed : seeds) {
            EditorFixture fixture;
            auto form = fixture.start();
            // Click positions are picks modulo the view's size, so a fixed window size is part of
            // replaying a seed.
            form->resize(800, 600);
            const QDir examples(QStringLiteral(WEBLOOM_SOURCE_DIR "/examples"));
            for (const QString& name : examples.entryList({QStringLiteral("*.wbl")}, QDir::Files)) {
                // The pages are opened from copies, which keeps the steps' saves away from the
                // examples. QDir lists by name, so the pages open in the same order each time.
                const QString copy = fixture.path(name);
                QFile::copy(examples.filePath(name), copy);
                form->files().openPageFile(copy, true);
            }
            const QString problem = Monkey(seed, fixture, *form).run(steps);
            // arg() fills both %1 at once: seed 2 gives "seed 2 (replay with
            // WEBLOOM_MONKEY_SEED=2)". A failure returns from the test, so later seeds don't run.
            QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("seed %1 (replay with WEBLOOM_MONKEY_SEED=%1): %2")
                                                       .arg(seed)
                                                       .arg(problem)));
            // act() has emptied the queue, so the questions that closing may ask need answers of
            // their own, queued before close().
            fixture.interaction.confirmAnswers.assign(64, Answer::No);
            form->close();
            qInfo("seed %u: %d steps", seed, steps);
        }
    }
};

QTEST_MAIN(MonkeyTest)
#include "monkey_test.moc"
