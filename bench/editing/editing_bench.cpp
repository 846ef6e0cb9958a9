// The editing steps on a full page in a shown page window, each with its
// relayout and the repaint of the window: paste at the top, delete,
// undelete, a drag with the mouse and an edit through the property dialog.
#include "core/files/pagefilewriter.h"
#include "core/files/profilefile.h"
#include "fullpage.h"
#include "silentinteraction.h"
#include "gui/app/windows/pageview.h"
#include "gui/app/commands/editcommands.h"
#include "gui/app/shell/mainwindow.h"
#include "gui/app/commands/filecommands.h"
#include "gui/app/windows/pagewindow.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>

using namespace webloom;

namespace {

// A main window with one shown page window holding a full page (one object
// fewer when room is wanted for a paste).
class EditingSession {
public:
    explicit EditingSession(bool roomForOne)
        : mForm(mInteraction, ProfileFile(mFolder.filePath(QStringLiteral("Webloom.ini")).toStdString()))
    {
        PageRecord full = fullPageOfEveryKind();
        if (roomForOne)
            full.remove(full.lastIndex());
        const QString file = mFolder.filePath(QStringLiteral("full.wbl"));
        if (!writePageFile(file.toStdString(), full))
            std::abort(); // every later step measures this page
        mForm.resize(1024, 768);
        mForm.show();
        QApplication::processEvents();
        mPage = mForm.files().openPageFile(file, true);
        mPage->parentWidget()->resize(640, 480);
        QApplication::processEvents();
    }

    MainWindow& form() { return mForm; }
    PageWindow& page() { return *mPage; }
    QWidget* viewport() { return mPage->view().viewport(); }
    void repaint() { viewport()->repaint(); }

    void select(int index) { mForm.editing().clickRoutine(mPage->document(), index); }

    void mouse(QEvent::Type type, QPoint point, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, point, viewport()->mapToGlobal(point), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(viewport(), &event);
    }

    QPoint centreOf(int index)
    {
        const QRect box = mPage->view().boxInView(index);
        return {box.left() + 10, box.top() + box.height() / 2};
    }

private:
    QTemporaryDir mFolder;
    SilentInteraction mInteraction;
    MainWindow mForm;
    PageWindow* mPage = nullptr;
};

int gArgc = 1;
char gProgramName[] = "bench_editing";
char* gArgv[] = {gProgramName, nullptr};

// Made at the first benchmark and freed before the program ends, so that no
// widget outlives it.
std::unique_ptr<QApplication>& sharedApplication()
{
    static std::unique_ptr<QApplication> instance;
    return instance;
}

QApplication& application()
{
    if (!sharedApplication())
        sharedApplication() = std::make_unique<QApplication>(gArgc, gArgv);
    return *sharedApplication();
}

void BM_PasteAtTop(benchmark::State& state)
{
    application();
    EditingSession session(true);
    session.form().editing().objectClipboard = {typicalObject(Kind::Text, 9999), true};
    session.select(PageRecord::NoSelection);
    for (auto _ : state) {
        session.form().editing().pasteObjectHere();
        session.repaint();
        state.PauseTiming();
        session.form().editing().deleteSelectedObject(); // the pasted object, still selected
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PasteAtTop)->Unit(benchmark::kMillisecond);

void BM_Delete(benchmark::State& state)
{
    application();
    EditingSession session(false);
    for (auto _ : state) {
        state.PauseTiming();
        session.select(2);
        state.ResumeTiming();
        session.form().editing().deleteSelectedObject();
        session.repaint();
        state.PauseTiming();
        session.form().editing().undeleteLastObject();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Delete)->Unit(benchmark::kMillisecond);

void BM_Undelete(benchmark::State& state)
{
    application();
    EditingSession session(false);
    for (auto _ : state) {
        state.PauseTiming();
        session.select(2);
        session.form().editing().deleteSelectedObject();
        state.ResumeTiming();
        session.form().editing().undeleteLastObject();
        session.repaint();
    }
}
BENCHMARK(BM_Undelete)->Unit(benchmark::kMillisecond);

// Press on the first object, a move past the threshold, a move onto the
// fourth and the release there: the object moves and the page is redrawn.
void BM_DragMove(benchmark::State& state)
{
    application();
    EditingSession session(false);
    for (auto _ : state) {
        const QPoint from = session.centreOf(0);
        const QPoint to = session.centreOf(3);
        session.mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        session.mouse(QEvent::MouseMove, from + QPoint(0, 6), Qt::NoButton, Qt::LeftButton);
        session.mouse(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        session.mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
        session.repaint();
    }
}
BENCHMARK(BM_DragMove)->Unit(benchmark::kMillisecond);

// Properties on a Text object: its dialog made and filled, OK, the lines
// rebuilt, the object measured, the page relaid out and redrawn.
void BM_EditText(benchmark::State& state)
{
    application();
    EditingSession session(false);
    session.select(0);
    for (auto _ : state) {
        session.form().editing().editSelectedObject();
        session.repaint();
    }
}
BENCHMARK(BM_EditText)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    sharedApplication().reset();
    return 0;
}
