// For the draw-compare test: prints where the page window, WIDTH pixels
// wide with the HTML5 output on, lays out each object of a page file, and
// writes the page's HTML5 form (as webloom-compile writes it) with a comment
// "webloom-object N" before the HTML of each object N, so that the test can
// find each object's elements in the browser. Comments change neither the
// document's look nor its meaning.
// LEGACY.htm gets the legacy form of the page's lists alone, marked alike,
// each item's text "item" and without its link: the legacy form writes
// text as typed, so markup in a text of a random page would break the
// lists it is compared with, and the marks depend on the levels alone.
// Usage: webloom_layout_probe [--local | --server] [--lang=TAG] WIDTH PAGE.wbl OUT.htm LEGACY.htm
// Prints one line per object: "N TAG TOP HEIGHT SKIPS NUMBERS", TAG the
// first three characters of its header line (its kind), SKIPS 1 for a list
// whose level jumps by more than one somewhere (or starts deeper than the
// first), else 0, NUMBERS the numbers the page window draws before an
// enumerated list's items ("1.,2.,1."), "-" for other objects.

#include "core/files/atomicfile.h"
#include "core/files/pagefilereader.h"
#include "core/files/picturepath.h"
#include "core/display/objectdisplay.h"
#include "core/html/htmlcompiler.h"
#include "core/model/objectkinds.h"
#include "core/model/textrules.h"
#include "gui/display/measuringcanvas.h"
#include "gui/display/pagepicture.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Stands in the output of nothing the page holds: text and addresses have
// their "<" escaped or percent-encoded.
constexpr std::string_view Probe = "<!--webloom-probe-->";

void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

int usage()
{
    std::fputs("usage: webloom_layout_probe [--local | --server] [--lang=TAG] WIDTH PAGE.wbl OUT.htm LEGACY.htm\n", stderr);
    return 2;
}

// Writes the page's form with a comment "webloom-object N" before each
// object's HTML, which starts where a mark before the object would stand; N
// is the object's index, or indices[index] when indices are given.
bool writeMarked(const webloom::PageRecord& page, const webloom::HtmlOutput& output, const std::string& path,
                 const std::vector<int>& indices = {})
{
    const std::string html = webloom::compilePage(page, output);
    std::string marked;
    std::size_t copied = 0;
    for (int i = 0; i < page.count(); ++i) {
        const std::size_t at = webloom::compilePageWithMark(page, output, i, Probe).find(Probe);
        if (at == std::string::npos || at < copied)
            continue;
        marked.append(html, copied, at - copied);
        const int index = indices.empty() ? i : indices[static_cast<std::size_t>(i)];
        marked += "<!--webloom-object " + std::to_string(index) + "-->";
        copied = at;
    }
    marked.append(html, copied);
    if (webloom::writeFileAtomically(path, marked))
        return true;
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return false;
}

bool isList(const webloom::THTMLObject& object)
{
    const webloom::Kind kind = webloom::KindOfTag(object.line(webloom::ObjectLine::Header));
    return kind == webloom::Kind::BulletList || kind == webloom::Kind::EnumeratedList || kind == webloom::Kind::List;
}

// Measures as the page window does and keeps every text it would draw.
class RecordingCanvas final : public webloom::Canvas {
public:
    std::vector<std::string> texts;

    void setFont(const webloom::CanvasFont& font) override { mMeasuring.setFont(font); }
    void setFontColour(webloom::Colour) override {}
    void setPen(webloom::Colour, webloom::PenStyle) override {}
    void setBrushColour(webloom::Colour) override {}
    void setClip(int, int) override {}
    void textOut(int, int, std::string_view text) override { texts.emplace_back(text); }
    int textWidth(std::string_view text) override { return mMeasuring.textWidth(text); }
    int textHeight(std::string_view text) override { return mMeasuring.textHeight(text); }
    void rectangle(int, int, int, int) override {}
    void roundRect(int, int, int, int, int, int) override {}
    void ellipse(int, int, int, int) override {}
    void frameRect(int, int, int, int) override {}
    void fillRect(int, int, int, int) override {}
    void moveTo(int, int) override {}
    void lineTo(int, int) override {}
    void floodFillBorder(int, int, webloom::Colour) override {}
    void drawImage(int, int, webloom::HiddenImage) override {}

private:
    webloom::MeasuringCanvas mMeasuring;
};

// The list with every item's text "item" and no link, as the marks depend
// on the levels alone.
webloom::Lines neutralList(const webloom::THTMLObject& object)
{
    webloom::Lines lines(object.Lines.begin(), object.Lines.begin() + webloom::ListLine::FirstItem);
    for (std::size_t line = webloom::ListLine::FirstItem; line < object.Lines.size(); line += 2) {
        const int level = webloom::splitListItem(object.Lines[line]).level;
        lines.push_back(std::string(static_cast<std::size_t>(level), ' ') + "item");
        lines.emplace_back();
    }
    return lines;
}

// The numbers the page window draws before the items of an enumerated
// list, "-" for any other object.
std::string windowNumbers(const webloom::THTMLObject& object, const webloom::DisplaySettings& settings)
{
    if (webloom::KindOfTag(object.line(webloom::ObjectLine::Header)) != webloom::Kind::EnumeratedList ||
        object.Lines.size() <= webloom::ListLine::FirstItem)
        return "-";
    webloom::THTMLObject neutral;
    neutral.Lines = neutralList(object);
    RecordingCanvas canvas;
    webloom::displayObject(neutral, webloom::SelectionMark::Off, canvas, settings);
    std::string numbers;
    for (const std::string& text : canvas.texts) {
        if (text == "item")
            continue;
        if (!numbers.empty())
            numbers += ',';
        numbers += text;
    }
    return numbers.empty() ? "-" : numbers;
}

bool skipsALevel(const webloom::THTMLObject& object)
{
    if (!isList(object))
        return false;
    int level = -1;
    for (std::size_t i = webloom::ListLine::FirstItem; i < object.Lines.size(); i += 2) {
        const int next = webloom::splitListItem(object.Lines[i]).level;
        if (next > level + 1)
            return true;
        level = next;
    }
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    webloom::HtmlOutput output(webloom::OutputVersion::Local);
    output.html5 = true;
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--server")
            output.version = webloom::OutputVersion::Server;
        else if (argument == "--local")
            output.version = webloom::OutputVersion::Local;
        else if (argument.starts_with("--lang="))
            output.language = std::string(argument.substr(7));
        else
            arguments.emplace_back(argument);
    }
    if (arguments.size() != 4)
        return usage();
    const int width = std::atoi(arguments[0].c_str());
    const std::string& pagePath = arguments[1];
    if (width <= 0)
        return usage();

    qInstallMessageHandler(quiet);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);

    const webloom::PageFileReadResult read = webloom::readPageFile(pagePath);
    if (read.status != webloom::PageFileStatus::Ok) {
        std::fprintf(stderr, "cannot read %s\n", pagePath.c_str());
        return 1;
    }
    const webloom::PageRecord& page = read.page;
    output.pageName = webloom::pageFileName(pagePath);

    const webloom::HtmlOutput legacy = [&] {
        webloom::HtmlOutput form = output;
        form.html5 = false;
        return form;
    }();
    webloom::PageRecord lists;
    std::vector<int> listIndices;
    for (int i = 0; i < page.count(); ++i) {
        const webloom::THTMLObject& object = page.object(i);
        if (!isList(object))
            continue;
        lists.append(neutralList(object));
        listIndices.push_back(i);
    }
    if (!writeMarked(page, output, arguments[2]) || !writeMarked(lists, legacy, arguments[3], listIndices))
        return 1;

    const webloom::PagePicture picture(page, width, webloom::pageFolder(pagePath), webloom::PageLook::Html5);
    const webloom::DisplaySettings settings{true, width, webloom::pageFolder(pagePath), webloom::PageLook::Html5};
    for (int i = 0; i < page.count(); ++i) {
        const webloom::ObjectBox& box = picture.layout().box(i);
        const std::string tag = page.object(i).line(webloom::ObjectLine::Header).substr(0, 3);
        std::printf("%d %s %d %d %d %s\n", i, tag.c_str(), box.top, box.height, skipsALevel(page.object(i)) ? 1 : 0,
                    windowNumbers(page.object(i), settings).c_str());
    }
    return 0;
}
