// Start-up, opening a full page and a resize of the editor, under the
// offscreen platform.
#include "core/files/pagefilewriter.h"
#include "fullpage.h"
#include "core/files/profilefile.h"
#include "gui/app/shell/buttonglyphs.h"
#include "silentinteraction.h"
#include "gui/app/windows/pageview.h"
#include "gui/app/shell/mainwindow.h"
#include "gui/app/commands/filecommands.h"
#include "gui/app/windows/pagewindow.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QDialog>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTemporaryDir>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

using namespace webloom;

namespace {

struct Workspace {
    QTemporaryDir folder;
    SilentInteraction interaction{Answer::Cancel};
    std::string profile() const { return folder.filePath(QStringLiteral("Webloom.ini")).toStdString(); }
};

Workspace& workspace()
{
    static Workspace instance;
    return instance;
}

// 512 objects of the kinds a page mostly holds, with text to measure.
QString fullPageFile()
{
    const QString path = workspace().folder.filePath(QStringLiteral("full.wbl"));
    PageRecord page;
    page.setTitle("A full page");
    for (int i = 0; page.count() < PageRecord::MaxObjects; ++i) {
        const std::string n = std::to_string(i);
        switch (i % 8) {
        case 0: page.append({"!@#2TFF", "Text" + n, "A heading " + n, "and a second line"}); break;
        case 1: page.append({"!#$NFFFM", "Picture" + n, "/missing/logo.gif", "logo.gif", "Caption " + n}); break;
        case 2: page.append({"$%^NFFFT", "Anchor" + n, "", "", "index.htm", "Back to the index"}); break;
        case 3: page.append({"*%&NFFF", "Bullet" + n, "first", "", " second", "x.htm", "  third", ""}); break;
        case 4: page.append({"#*%", "Paragrpah" + n}); break;
        case 5: page.append({")(%NFFF", "SEdit" + n, "Your name:", "20", "40"}); break;
        case 6: page.append({"$)!NFFFH", "CheckBox" + n, "Pick:", "one", "T", "two", "F"}); break;
        default: page.append({"#*(", "HRuling" + n}); break;
        }
    }
    if (!writePageFile(path.toStdString(), page))
        std::abort(); // the benchmarks that open it would measure nothing
    return path;
}

// count random full pages (each its own texts and order of kinds, so that
// no text width is measured twice) and a profile that reopens them all at
// start.
std::string profileReopening(int count)
{
    const QString folder = workspace().folder.filePath(QStringLiteral("pages%1").arg(count));
    QDir().mkpath(folder);
    std::string profile = "[Webloom]\r\nNumber of Files=" + std::to_string(count) + "\r\n";
    for (int p = 0; p < count; ++p) {
        const std::string path = QDir(folder).filePath(QStringLiteral("page%1.wbl").arg(p)).toStdString();
        if (!writePageFile(path, randomFullPage(static_cast<unsigned>(p))))
            std::abort(); // a start that reopens fewer pages would measure less
        profile += "OpenFile" + std::to_string(p + 1) + "=" + path + "\r\n";
    }
    const std::string path = QDir(folder).filePath(QStringLiteral("Webloom.ini")).toStdString();
    std::ofstream(path, std::ios::binary) << profile;
    return path;
}

void closeAllPages(MainWindow& form)
{
    for (PageWindow* page : form.pageWindows())
        delete page->parentWidget();
}

// Start-up from nothing to the first shown window, the application object
// included, so that the editor's own work is seen against what every Qt
// program pays. Both start-ups make their application object the same way
// (the program's own name); the editor then does what its main() does.
int gArgc = 1;
char gProgramName[] = "bench_app";
char* gArgv[] = {gProgramName, nullptr};

std::unique_ptr<QApplication> makeApplication()
{
    auto application = std::make_unique<QApplication>(gArgc, gArgv);
    QApplication::setApplicationName(QStringLiteral("Webloom"));
    return application;
}

std::unique_ptr<QApplication>& sharedApplication()
{
    static std::unique_ptr<QApplication> application;
    return application;
}

QApplication& application()
{
    if (!sharedApplication())
        sharedApplication() = makeApplication();
    return *sharedApplication();
}

void showBareMainWindow()
{
    QMainWindow window;
    window.resize(608, 480);
    window.show();
    QApplication::processEvents();
}

// A main window with only the editor's menu titles: the least any window
// with text pays, its first use of the desktop's fonts.
void showMenuMainWindow()
{
    QMainWindow window;
    for (const char* title : {"&File", "&Edit", "&View", "&Compile", "&Options", "&Window", "&Help"})
        window.menuBar()->addMenu(QString::fromLatin1(title));
    window.resize(608, 480);
    window.show();
    QApplication::processEvents();
}

void showMainWindow()
{
    QApplication::setWindowIcon(programIcon());
    MainWindow form(workspace().interaction, ProfileFile(workspace().profile()));
    form.show();
    QApplication::processEvents();
}

// The editor ready after a start that reopens count pages: every page read,
// measured and laid out, the front one painted.
void showMainWindowReopening(const std::string& profile)
{
    QApplication::setWindowIcon(programIcon());
    MainWindow form(workspace().interaction, ProfileFile(profile));
    form.show();
    form.FormActivate();
    QApplication::processEvents();
    if (PageWindow* page = form.ActivePageWindow())
        page->view().viewport()->repaint();
}

// A whole start-up that shows what show shows, the application object
// made and destroyed within it.
template <typename Show>
std::chrono::steady_clock::duration timedStart(Show&& show)
{
    const auto start = std::chrono::steady_clock::now();
    auto app = makeApplication();
    show();
    app.reset();
    return std::chrono::steady_clock::now() - start;
}

// Start-ups reopening N pages in turn with the floor, a main window with the
// editor's menu titles; the counters give both mean times and the ratio.
void BM_StartupWithPages(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    sharedApplication().reset();
    const std::string profile = profileReopening(static_cast<int>(state.range(0)));
    Clock::duration floor{};
    Clock::duration editor{};
    for (auto _ : state) {
        const auto floorTime = timedStart(showMenuMainWindow);
        const auto editorTime = timedStart([&] { showMainWindowReopening(profile); });
        floor += floorTime;
        editor += editorTime;
        state.SetIterationTime(std::chrono::duration<double>(editorTime).count());
    }
    const double floorMs = std::chrono::duration<double, std::milli>(floor).count();
    const double editorMs = std::chrono::duration<double, std::milli>(editor).count();
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["menu_window_ms"] = floorMs / iterations;
    state.counters["editor_ms"] = editorMs / iterations;
    state.counters["ratio"] = floorMs > 0 ? editorMs / floorMs : 0;
}
BENCHMARK(BM_StartupWithPages)->ArgName("pages")->Arg(1)->Arg(10)->Arg(50)->UseManualTime()->Unit(benchmark::kMillisecond);

// What each page after the first adds to the start: start-ups reopening one
// page and fifty pages in turn with the floor; "per_page_ms" is the
// difference over the 49 more pages, "ratio" the fifty-page start over the
// floor.
void BM_StartupPerPage(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    sharedApplication().reset();
    const std::string one = profileReopening(1);
    const std::string fifty = profileReopening(50);
    Clock::duration floor{};
    Clock::duration first{};
    Clock::duration all{};
    for (auto _ : state) {
        floor += timedStart(showMenuMainWindow);
        first += timedStart([&] { showMainWindowReopening(one); });
        const auto allTime = timedStart([&] { showMainWindowReopening(fifty); });
        all += allTime;
        state.SetIterationTime(std::chrono::duration<double>(allTime).count());
    }
    const auto iterations = static_cast<double>(state.iterations());
    const double floorMs = std::chrono::duration<double, std::milli>(floor).count() / iterations;
    const double firstMs = std::chrono::duration<double, std::milli>(first).count() / iterations;
    const double allMs = std::chrono::duration<double, std::milli>(all).count() / iterations;
    state.counters["menu_window_ms"] = floorMs;
    state.counters["one_page_ms"] = firstMs;
    state.counters["fifty_pages_ms"] = allMs;
    state.counters["per_page_ms"] = (allMs - firstMs) / 49;
    state.counters["ratio"] = floorMs > 0 ? allMs / floorMs : 0;
}
BENCHMARK(BM_StartupPerPage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_StartupBareMainWindow(benchmark::State& state)
{
    sharedApplication().reset();
    workspace();
    for (auto _ : state) {
        auto app = makeApplication();
        showBareMainWindow();
    }
}
BENCHMARK(BM_StartupBareMainWindow)->Unit(benchmark::kMillisecond);

void BM_StartupMenuMainWindow(benchmark::State& state)
{
    sharedApplication().reset();
    workspace();
    for (auto _ : state) {
        auto app = makeApplication();
        showMenuMainWindow();
    }
}
BENCHMARK(BM_StartupMenuMainWindow)->Unit(benchmark::kMillisecond);

void BM_StartupMainWindow(benchmark::State& state)
{
    sharedApplication().reset();
    workspace();
    for (auto _ : state) {
        auto app = makeApplication();
        showMainWindow();
    }
}
BENCHMARK(BM_StartupMainWindow)->Unit(benchmark::kMillisecond);

// The start-ups in turn, so that a busy machine slows them alike; the
// counters give each one's mean time and the editor's ratio to the bare
// window (the menu-only window is shown for reference, not in the ratio).
void BM_StartupRatio(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    sharedApplication().reset();
    workspace();
    Clock::duration bare{};
    Clock::duration menu{};
    Clock::duration editor{};
    for (auto _ : state) {
        const auto bareTime = timedStart(showBareMainWindow);
        const auto menuTime = timedStart(showMenuMainWindow);
        const auto editorTime = timedStart(showMainWindow);
        bare += bareTime;
        menu += menuTime;
        editor += editorTime;
        state.SetIterationTime(std::chrono::duration<double>(bareTime + editorTime).count());
    }
    const double bareMs = std::chrono::duration<double, std::milli>(bare).count();
    const double editorMs = std::chrono::duration<double, std::milli>(editor).count();
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["bare_ms"] = bareMs / iterations;
    state.counters["menu_ms"] = std::chrono::duration<double, std::milli>(menu).count() / iterations;
    state.counters["editor_ms"] = editorMs / iterations;
    state.counters["ratio"] = bareMs > 0 ? editorMs / bareMs : 0;
}
BENCHMARK(BM_StartupRatio)->UseManualTime()->Unit(benchmark::kMillisecond);

// The main window alone, with the application object already there.
void BM_MainWindowOnly(benchmark::State& state)
{
    application();
    for (auto _ : state)
        showMainWindow();
}
BENCHMARK(BM_MainWindowOnly)->Unit(benchmark::kMillisecond);

void BM_BareMainWindowOnly(benchmark::State& state)
{
    application();
    for (auto _ : state)
        showBareMainWindow();
}
BENCHMARK(BM_BareMainWindowOnly)->Unit(benchmark::kMillisecond);

void BM_OpenFullPage(benchmark::State& state)
{
    application();
    const QString file = fullPageFile();
    MainWindow form(workspace().interaction, ProfileFile(workspace().profile()));
    form.show();
    QApplication::processEvents();
    for (auto _ : state) {
        PageWindow* page = form.files().openPageFile(file, true);
        page->view().viewport()->repaint();
        state.PauseTiming();
        closeAllPages(form);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenFullPage)->Unit(benchmark::kMillisecond);

// The inotify instances the process holds: one for each file watcher.
int inotifyInstances()
{
    int count = 0;
    std::error_code error;
    for (const auto& fd : std::filesystem::directory_iterator("/proc/self/fd", error))
        if (std::filesystem::read_symlink(fd.path(), error).string() == "anon_inode:inotify")
            ++count;
    return count;
}

// Closing N reopened pages with File > Close All, their windows and
// documents freed; the floor closes as many bare sub-windows of a frame.
// "inotify" counts the watches of the system held while they are open.
void BM_ClosePages(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    application();
    const int count = static_cast<int>(state.range(0));
    Clock::duration floor{};
    Clock::duration editor{};
    int inotify = 0;
    for (auto _ : state) {
        const std::string profile = profileReopening(count);
        MainWindow form(workspace().interaction, ProfileFile(profile));
        form.show();
        form.FormActivate();
        QApplication::processEvents();
        inotify = inotifyInstances();
        const auto start = Clock::now();
        form.files().closeAllPages();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        const auto editorTime = Clock::now() - start;

        QMdiArea frame;
        frame.show();
        for (int p = 0; p < count; ++p)
            frame.addSubWindow(new QWidget)->show();
        QApplication::processEvents();
        const auto floorStart = Clock::now();
        frame.closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        floor += Clock::now() - floorStart;
        editor += editorTime;
        state.SetIterationTime(std::chrono::duration<double>(editorTime).count());
    }
    const double floorMs = std::chrono::duration<double, std::milli>(floor).count();
    const double editorMs = std::chrono::duration<double, std::milli>(editor).count();
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["bare_frame_ms"] = floorMs / iterations;
    state.counters["close_ms"] = editorMs / iterations;
    state.counters["ratio"] = floorMs > 0 ? editorMs / floorMs : 0;
    state.counters["goal_ms"] = 50;
    state.counters["inotify"] = inotify;
}
BENCHMARK(BM_ClosePages)->ArgName("pages")->Arg(50)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ResizeFullPage(benchmark::State& state)
{
    application();
    const QString file = fullPageFile();
    MainWindow form(workspace().interaction, ProfileFile(workspace().profile()));
    form.show();
    PageWindow* page = form.files().openPageFile(file, true);
    QApplication::processEvents();
    QWidget* frame = page->parentWidget();
    bool wide = false;
    for (auto _ : state) {
        frame->resize(wide ? 520 : 480, 360);
        wide = !wide;
        page->Relayout();
        page->view().viewport()->repaint();
    }
}
BENCHMARK(BM_ResizeFullPage)->Unit(benchmark::kMillisecond);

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
