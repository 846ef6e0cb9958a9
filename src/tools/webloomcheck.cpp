// webloom-check: tells, before publishing, what will go wrong when page
// files are shown in a browser: jumps and links that point nowhere, missing
// pictures, text the browser reads as markup, objects that run together.

#include "core/check/findingreport.h"
#include "core/check/pagecheck.h"
#include "core/files/pagefilereader.h"
#include "commandlineoptions.h"
#include "parallelrun.h"
#include "readfailure.h"
#include "tooloutput.h"

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view UsageLine = "usage: webloom-check [--local | --server] [--html5 [--lang=TAG]] [--werror] [--format=text|json] [-j N] FILE...\n";
constexpr std::string_view HelpText =
    "Checks each page file for what will go wrong in the browser and prints one\n"
    "finding a line, FILE:LINE: LEVEL: MESSAGE [ID], in page order. LINE is the\n"
    "line of the page file that holds the object's count line (4 for the title,\n"
    "5 for the background picture).\n"
    "\n"
    "  --server       check for the Server HTML: pictures need server locations (the default)\n"
    "  --local        check for the Local HTML, for browsing from disk\n"
    "  --html5        check for the HTML5 output: jumps must name their label in\n"
    "                 its exact case, pictures without a caption are reported\n"
    "  --lang=TAG     the page language of the HTML5 output (checked for form)\n"
    "  --werror       treat warnings as errors for the exit status\n"
    "  --format=text  one finding a line (the default)\n"
    "  --format=json  one JSON array of objects with the fields file, line,\n"
    "                 level, id, message and object\n"
    "  -j N           check N files at a time (default: one per core); the\n"
    "                 findings still come in the order of the files\n"
    "  --help         show this help and exit\n"
    "  --version      show the version and exit\n"
    "  --             end of options: every later argument is a page file\n"
    "\n"
    "Exit status: 0 when no file has an error (with --werror: no finding at all),\n"
    "1 when some file has one or cannot be read, 2 for bad usage or when the\n"
    "findings could not be written.\n";

constexpr webloom::ToolDescription Tool{"webloom-check", UsageLine, HelpText};

// One file's part of the report, made on the thread that checked it, so the
// thread that writes the parts in order has only writing to do.
struct CheckedFile {
    std::optional<std::string> readError; // as webloom-compile reports it
    std::string report;                   // text lines, or the file's part of the JSON array
    bool anyFinding = false;
    bool anyError = false;
};

CheckedFile checkFile(const std::string& path, const webloom::HtmlOutput& output, bool json, webloom::SiteFiles& site)
{
    CheckedFile checked;
    // Each worker thread reads every file into the same result, as
    // webloom-compile does, so that a page reuses the memory of the one before.
    thread_local webloom::PageFileReadResult read;
    webloom::readPageFile(path, read);
    checked.readError = webloom::readFailureMessage(path, read);
    if (checked.readError)
        return checked;
    site.addPage(path, read.page);
    const std::vector<webloom::Finding> findings =
        webloom::checkPage({read.page, path, read.objectLines}, output, site);
    for (const webloom::Finding& finding : findings) {
        checked.anyFinding = true;
        checked.anyError = checked.anyError || finding.level == webloom::FindingLevel::Error;
    }
    checked.report = json ? webloom::jsonFindings(path, findings) : webloom::textReport(path, findings);
    return checked;
}

} // namespace

namespace {

int run(int argc, char** argv)
{
    webloom::CommandLineOptions options;
    options.jobs = webloom::defaultJobCount();
    options.files.reserve(static_cast<std::size_t>(argc));
    bool warningsAreErrors = false;
    bool json = false;
    for (int i = 1; i < argc; ++i) {
        std::string problem;
        switch (webloom::takeSharedArgument(argc, argv, i, options, problem)) {
        case webloom::SharedArgument::Taken:
            continue;
        case webloom::SharedArgument::Info:
            return webloom::answerInfoRequest(Tool, webloom::infoRequest(argv[i]));
        case webloom::SharedArgument::Bad:
            return webloom::usageError(Tool, problem);
        case webloom::SharedArgument::Other:
            break;
        }
        const std::string_view argument = argv[i];
        if (argument == "--werror")
            warningsAreErrors = true;
        else if (argument == "--format=text")
            json = false;
        else if (argument == "--format=json")
            json = true;
        else if (argument.starts_with("--format="))
            return webloom::usageError(Tool, "unknown format " + std::string(argument.substr(9)));
        else
            return webloom::usageError(Tool, "unknown option " + std::string(argument));
    }
    const std::vector<std::string>& files = options.files;
    const webloom::HtmlOutput output = webloom::htmlOutputOf(options);
    const unsigned jobs = options.jobs;
    if (files.empty())
        return webloom::usageError(Tool, "no page files given");

    webloom::SiteFiles site;
    bool anyError = false;
    bool anyFinding = false;
    // JSON is written a file at a time, as text is: memory stays that of
    // the files in flight, not of the whole report.
    webloom::JsonReportWriter jsonWriter;
    // A page's labels read the same from the page as from its file, so the
    // files can be checked in any order; the findings keep the files' order.
    webloom::runInOrder<CheckedFile>(
        files.size(), jobs, [&](std::size_t i) { return checkFile(files[i], output, json, site); },
        [&](std::size_t, CheckedFile& checked) {
            if (checked.readError) {
                webloom::reportProblem(Tool, *checked.readError);
                anyError = true;
                return;
            }
            anyFinding = anyFinding || checked.anyFinding;
            anyError = anyError || checked.anyError;
            webloom::writeText(stdout, json ? jsonWriter.add(checked.report) : checked.report);
        });
    if (json)
        webloom::writeText(stdout, jsonWriter.finish());
    return anyError || (warningsAreErrors && anyFinding) ? 1 : 0;
}

} // namespace

int main(int argc, char** argv) { return webloom::finishOutput(Tool, run(argc, argv)); }
