// How long the editor takes to handle input while Check All reads
// hand-written link targets shaped to make a reader work hard, against the
// same with no check running, under the offscreen platform.
#include "hostilehtml.h"
#include "silentinteraction.h"
#include "core/files/profilefile.h"
#include "gui/app/commands/compilecommands.h"
#include "gui/app/commands/filecommands.h"
#include "gui/app/docks/problemsdock.h"
#include "gui/app/shell/mainwindow.h"

#include <benchmark/benchmark.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QEvent>
#include <QListWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>

#include <sys/time.h>

using namespace webloom;

namespace {

using Clock = std::chrono::steady_clock;

int gArgc = 1;
char gProgramName[] = "bench_check_latency";
char* gArgv[] = {gProgramName, nullptr};

// Notes when the event posted to it is handled.
class Probe : public QObject {
public:
    static constexpr QEvent::Type Type = QEvent::User;
    bool event(QEvent* event) override
    {
        if (event->type() != Type)
            return QObject::event(event);
        handled = true;
        return true;
    }
    bool handled = false;
};

// The time from posting an event to its handling.
Clock::duration probeLatency(Probe& probe)
{
    probe.handled = false;
    const auto posted = Clock::now();
    QCoreApplication::postEvent(&probe, new QEvent(Probe::Type));
    while (!probe.handled)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return Clock::now() - posted;
}

// A new time of change for each file, so that nothing read of it before
// counts.
void touch(const std::vector<HostileHtml>& shapes)
{
    static long second = 1000000000;
    ++second;
    for (const HostileHtml& shape : shapes) {
        const timeval times[2] = {{second, 0}, {second, 0}};
        ::utimes(shape.htmlPath.c_str(), times);
    }
}

struct Editor {
    QApplication application{gArgc, gArgv};
    QTemporaryDir folder;
    SilentInteraction interaction{Answer::Cancel};
    std::vector<HostileHtml> shapes;
    std::unique_ptr<MainWindow> form;

    Editor()
    {
        shapes = writeHostileHtml(folder.filePath(QStringLiteral("site")).toStdString());
        if (shapes.size() != 4)
            std::abort(); // fewer targets would measure less
        form = std::make_unique<MainWindow>(interaction,
                                            ProfileFile(folder.filePath(QStringLiteral("Webloom.ini")).toStdString()));
        form->show();
        for (const HostileHtml& shape : shapes)
            if (!form->files().openPageFile(QString::fromStdString(shape.pagePath), true))
                std::abort();
        QApplication::processEvents();
    }

    // Runs Check All from the event loop, as the menu does, and measures the
    // events posted until its findings show: the longest wait, the mean wait
    // and the time until shown.
    struct Waits {
        Clock::duration longest{};
        Clock::duration total{};
        int count = 0;
        Clock::duration check{};
    };
    Waits checkAll(bool withCheck)
    {
        Probe probe;
        Waits waits;
        const auto start = Clock::now();
        int resets = 0;
        QMetaObject::Connection counting;
        if (withCheck) {
            if (ProblemsDock* dock = form->compiling().problemsDock())
                counting = QObject::connect(dock->list().model(), &QAbstractItemModel::modelReset,
                                            [&resets] { ++resets; });
            QMetaObject::invokeMethod(
                form.get(), [this] { form->compiling().checkAllPages(); }, Qt::QueuedConnection);
        }
        do {
            const Clock::duration wait = probeLatency(probe);
            waits.longest = std::max(waits.longest, wait);
            waits.total += wait;
            ++waits.count;
        } while (withCheck ? resets == 0 : waits.count < 200);
        waits.check = Clock::now() - start;
        QObject::disconnect(counting);
        return waits;
    }
};

Editor& editor()
{
    static Editor instance;
    return instance;
}

double ms(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

// Check All with every target changed on disk since the last check (cold)
// or unchanged (warm); "ratio" is the longest wait for an event during the
// check over the longest with no check running.
void checkAllLatency(benchmark::State& state, bool cold)
{
    Editor& e = editor();
    if (!e.form->compiling().problemsDock()) { // the dock made and filled once
        e.form->compiling().checkAllPages();
        while (e.form->compiling().problemsDock()->list().count() == 0)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    double longest = 0;
    double idle = 0;
    double mean = 0;
    double check = 0;
    for (auto _ : state) {
        if (cold)
            touch(e.shapes);
        const Editor::Waits quiet = e.checkAll(false);
        const Editor::Waits busy = e.checkAll(true);
        idle = std::max(idle, ms(quiet.longest));
        longest = std::max(longest, ms(busy.longest));
        mean += ms(busy.total) / busy.count;
        check += ms(busy.check);
        state.SetIterationTime(std::chrono::duration<double>(busy.check).count());
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["longest_wait_ms"] = longest;
    state.counters["mean_wait_ms"] = mean / iterations;
    state.counters["idle_longest_wait_ms"] = idle;
    state.counters["check_ms"] = check / iterations;
    state.counters["ratio"] = idle > 0 ? longest / idle : 0;
}

void BM_InputDuringCheckAllCold(benchmark::State& state)
{
    checkAllLatency(state, true);
}
BENCHMARK(BM_InputDuringCheckAllCold)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_InputDuringCheckAllWarm(benchmark::State& state)
{
    checkAllLatency(state, false);
}
BENCHMARK(BM_InputDuringCheckAllWarm)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
