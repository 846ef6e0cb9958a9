// Measuring and painting full pages with the Qt canvases.

#include "core/layout/objectmeasure.h"
#include "core/model/pagerecord.h"
#include "gui/display/fontmapping.h"
#include "gui/display/measuringcanvas.h"
#include "gui/display/objectpainting.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace webloom;

// Times two stages of showing a full page: measuring its objects and painting the part of it that
// fits one view. Both benchmarks build the same page from a fixed list of sample objects, and both
// pass the same display settings, so boxes are measured under the settings they are painted with.
// The repaint benchmark measures and lays out the page before its timed loop. The sample picture
// is a temporary file, made on first use and removed by main after the run.
constexpr int WindowWidth = 1280;
constexpr int ViewHeight = 1024;

std::string pictureFile()
{
    // Runs once, so the sample objects and the removal in main share one path; if the file can't
    // be opened, the path is returned all the same.
    static const std::string path = [] {
        const QString name = QDir(QDir::tempPath()).filePath("webloom-bench-picture.gif");
        QFile file(name);
        if (file.open(QIODevice::WriteOnly))
            file.write(QByteArray("GIF89a\x60\x00\x30\x00", 10));
        return name.toStdString();
    }();
    return path;
}

// One object of every kind, as the dialogs write them.
std::vector<Lines> everyKind()
{
    const std::string picture = pictureFile();
    return {
        {"!@#NFFF", "Text0", "A line of ordinary text on the page", "and a second one below it"},
        {"!#$NTFFM", "Picture0", picture, "picture.gif", "A picture with a caption"},
        {"$%^NFFFM", "Anchor0", picture, "picture.gif", "index.htm", "A link"},
        {"^$#NFFFT", "Jump0", "", "", "Label0", "A jump"},
        {"*%&NFFF", "Bullet0", "one", "", " two", "", " three", "news.htm", "four", ""},
        {"*%@2FFF", "Enumerated0", "one", "", " two", "", "three", "form.htm"},
        {"#*%", "Paragrpah0"},
        {"#*(", "HRuling0"},
        {")(%NTFF", "SEdit0", "Your name:", "30", "60"},
        {"()%NTFF", "MEdit0", "Comments:", "4", "40"},
        {"$(!NTFF", "ListBox0", "Country:", "3", "Germany", "France", "Italy", "Spain"},
        {"$)!NTFFH", "CheckBox0", "Topics:", "Releases", "T", "Tips", "F", "Events", "F"},
        {"%!~NTFFV", "RadioBtn0", "Format:", "HTML", "T", "Plain text", "F"},
        {"`~)", "SubmitBtn0", "Send", "/cgi-bin/register"},
        {"`~(", "ResetBtn0", "Clear"},
        {"LAB1FFF", "Label0", "A heading label"},
        {"LSTNFFF", "List0", "first", "", " second", "index.htm"},
    };
}

PageRecord fullPage()
{
    PageRecord page;
    const std::vector<Lines> kinds = everyKind();
    // The kinds repeat in list order: with 17 entries, object 16 is the last kind and object 17 is
    // the first again, its name repeated too.
    for (int i = 0; i < PageRecord::MaxObjects; ++i)
        page.append(kinds[static_cast<std::size_t>(i) % kinds.size()]);
    return page;
}

const DisplaySettings Settings{true, WindowWidth, {}};

// As the page window measures: a fresh measuring canvas per object.
void measureAll(const PageRecord& page, PageLayout& layout)
{
    for (int i = 0; i < page.count(); ++i) {
        MeasuringCanvas canvas;
        measureObject(page, i, layout, canvas, Settings);
    }
}

void BM_MeasureFullPage(benchmark::State& state)
{
    const PageRecord page = fullPage();
    PageLayout layout;
    layout.reset(page.count());
    for (auto _ : state) {
        measureAll(page, layout);
        // Reading a result through DoNotOptimize keeps the compiler from dropping the measuring as
        // unused.
        benchmark::DoNotOptimize(layout.box(0).height);
    }
    state.SetItemsProcessed(state.iterations() * page.count());
}
BENCHMARK(BM_MeasureFullPage)->Unit(benchmark::kMillisecond);

// A full repaint of a 1280 x 1024 view at the top of the page, as the page
// view paints: the page colour, then every visible object translated and
// clipped to its box.
void BM_RepaintFullView(benchmark::State& state)
{
    const PageRecord page = fullPage();
    PageLayout layout;
    layout.reset(page.count());
    measureAll(page, layout);
    // Needs the measurements just taken, and stays outside the loop so that only painting is
    // timed.
    layout.Relayout();
    layout.stretchToWidth(WindowWidth);
    QImage view(WindowWidth, ViewHeight, QImage::Format_RGB32);
    int painted = 0;
    for (auto _ : state) {
        QPainter painter(&view);
        painter.fillRect(view.rect(), qtColour(Colour::clBtnFace));
        // Starts again for each repaint, so the counter reports the objects of one repaint, not
        // the sum over iterations.
        painted = 0;
        for (int i = 0; i < page.count(); ++i) {
            const ObjectBox& box = layout.box(i);
            // Stopping here relies on tops never decreasing with the index; a box at 1023 is still
            // painted, one at 1024 ends the loop.
            if (box.top >= ViewHeight)
                break;
            paintObjectInBox(painter, page.object(i), rectOf(box), box.hiddenAbove, selectionMarkOf(page, i), Settings);
            ++painted;
        }
    }
    state.counters["objects"] = painted;
}
BENCHMARK(BM_RepaintFullView)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Must come before the application object, which picks its platform when constructed; a
    // platform already set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Takes Qt's own options out of argc and argv first, so that the check below doesn't reject
    // them.
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // If a filter ran no benchmark, this call first creates the picture and then removes it.
    QFile::remove(QString::fromStdString(pictureFile()));
    return 0;
}
