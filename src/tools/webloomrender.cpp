// webloom-render: draws a page file as the editor's page window shows it,
// into a PNG picture, without opening a window.

#include "core/files/atomicfile.h"
#include "core/files/pagefilereader.h"
#include "core/files/picturepath.h"
#include "gui/display/pagepicture.h"
#include "pngencoder.h"
#include "readfailure.h"
#include "tooloutput.h"

#include <QGuiApplication>
#include <QImage>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include <sys/stat.h>

namespace {

constexpr int WindowWidth = 640;
// Rows drawn at a time: a few megabytes, however tall the page.
constexpr int BandHeight = 1024;
constexpr std::string_view UsageLine = "usage: webloom-render [--html5] [--pictures] [--boxes] PAGE.wbl OUT.png\n";
constexpr std::string_view StandardOutputName = "-";
constexpr std::string_view HelpText =
    "Draws the page file PAGE.wbl as the editor shows it in a page window 640\n"
    "pixels wide, with new paragraphs shown, and writes the picture to OUT.png.\n"
    "Pictures named by relative paths are looked up in the page file's folder,\n"
    "where the browser finds them from the HTML file beside it. OUT.png \"-\" is\n"
    "standard output; the page file itself and special files are refused.\n"
    "\n"
    "  --html5        draw the page as a page window does with the HTML5 output\n"
    "                 on: as today's browsers show it, on white, links blue, the\n"
    "                 rule a thin line (without it: as the legacy output shows)\n"
    "  --pictures     draw each picture itself, as the browser shows it, where\n"
    "                 it can be decoded (without it: its dashed box)\n"
    "  --boxes        write where the page window puts each object instead of\n"
    "                 the picture: a line an object, in the page's order, its\n"
    "                 left, top, width and height in pixels\n"
    "\n"
    "Exit status: 0 when the picture was written, 1 when the page could not be\n"
    "read, 2 for bad usage or when the picture could not be written.\n";
constexpr webloom::ToolDescription Tool{"webloom-render", UsageLine, HelpText};

// Qt's own notes (a missing runtime folder under the offscreen platform, say)
// would break the one-line error report; only its errors get through.
void quietMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        webloom::reportProblem(Tool, message.toStdString());
}

int fail(const webloom::ToolFailure& failure)
{
    webloom::reportProblem(Tool, failure.message);
    return failure.status;
}

// Whether both names lead to the same file, by whatever path or link.
bool sameFile(const std::string& a, const std::string& b)
{
    struct stat first {};
    struct stat second {};
    return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

// What is drawn and written.
struct Drawing {
    webloom::PageLook look = webloom::PageLook::Legacy;
    bool boxes = false; // the objects' boxes as text, not the picture
    bool pictures = false; // the pictures themselves, not their dashed boxes
};

// The PNG file of the picture, or nothing when encoding failed (the failure
// says why).
std::optional<std::string> pictureFile(const webloom::PagePicture& picture, const std::string& picturePath,
                                       std::optional<webloom::ToolFailure>& failure)
{
    webloom::PngEncoder encoder(picture.width(), picture.height());
    QImage band(picture.width(), std::min(picture.height(), BandHeight), QImage::Format_RGB32);
    for (int top = 0; top < picture.height(); top += band.height()) {
        picture.drawRows(band, top);
        encoder.addRows(band);
    }
    std::optional<std::string> png = encoder.finish();
    if (!png)
        failure = webloom::ToolFailure{picturePath + ": " + encoder.error()};
    return png;
}

std::string boxesText(const webloom::PageLayout& layout)
{
    std::string text;
    for (int i = 0; i < layout.count(); ++i) {
        const webloom::ObjectBox& box = layout.box(i);
        text += std::to_string(box.left) + ' ' + std::to_string(box.top) + ' ' + std::to_string(box.width) + ' ' +
                std::to_string(box.height) + '\n';
    }
    return text;
}

// The failure, or nothing when the picture was written. A picture path of
// "-" is standard output.
std::optional<webloom::ToolFailure> render(const std::string& pagePath, const std::string& picturePath,
                                           const Drawing& drawing)
{
    const bool toStandardOutput = picturePath == StandardOutputName;
    // Written over the page it is drawn from, the page would be lost.
    if (!toStandardOutput && sameFile(pagePath, picturePath))
        return webloom::ToolFailure{picturePath + ": The picture would replace the page file", webloom::FailedWriteStatus};

    webloom::PageFileReadResult read = webloom::readPageFile(pagePath);
    if (std::optional<std::string> failure = webloom::readFailureMessage(pagePath, read))
        return webloom::ToolFailure{std::move(*failure)};

    const webloom::PagePicture picture(read.page, WindowWidth, webloom::pageFolder(pagePath), drawing.look,
                                       drawing.pictures);
    std::optional<webloom::ToolFailure> failure;
    const std::optional<std::string> png =
        drawing.boxes ? boxesText(picture.layout()) : pictureFile(picture, picturePath, failure);
    if (!png)
        return failure;
    if (toStandardOutput) {
        // A failed write is told, with its exit status, when the output is closed.
        webloom::writeText(stdout, *png);
        return std::nullopt;
    }
    // Written whole or not at all: an old picture survives a failed write.
    const webloom::WriteResult written = webloom::writeFileAtomically(picturePath, *png, webloom::FileRole::Derived);
    if (!written)
        return webloom::ToolFailure{picturePath + ": " + written.error(), webloom::FailedWriteStatus};
    return std::nullopt;
}

} // namespace

namespace {

int run(int argc, char** argv)
{
    std::string files[2];
    int fileCount = 0;
    bool optionsEnded = false;
    Drawing drawing;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
        } else if (const webloom::InfoRequest request = webloom::infoRequest(argument);
                   !optionsEnded && request != webloom::InfoRequest::None) {
            return webloom::answerInfoRequest(Tool, request);
        } else if (!optionsEnded && argument == "--html5") {
            drawing.look = webloom::PageLook::Html5;
        } else if (!optionsEnded && argument == "--boxes") {
            drawing.boxes = true;
        } else if (!optionsEnded && argument == "--pictures") {
            drawing.pictures = true;
        } else if (!optionsEnded && argument.size() > 1 && argument[0] == '-') {
            return webloom::usageError(Tool, "unknown option " + std::string(argument));
        } else if (argument.empty()) {
            return webloom::usageError(Tool, "empty file name");
        } else if (fileCount == 2) {
            return webloom::usageError(Tool, "too many arguments");
        } else {
            files[fileCount++] = std::string(argument);
        }
    }
    if (fileCount != 2)
        return webloom::usageError(Tool, fileCount == 0 ? "no page file given" : "no picture file given");

    // Fonts and painting need an application, never a window.
    qInstallMessageHandler(quietMessages);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);

    if (const auto error = render(files[0], files[1], drawing))
        return fail(*error);
    return 0;
}

} // namespace

int main(int argc, char** argv) { return webloom::finishOutput(Tool, run(argc, argv)); }
