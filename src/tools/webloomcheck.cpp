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

using webloom::OutputVersion;

constexpr std::string_view UsageLine = "usage: webloom-check [--local | --server] [--werror] [--format=text|json] [-j N] FILE...\n";
constexpr std::string_view HelpText =
    "Checks each page file for what will go wrong in the browser and prints one\n"
    "finding a line, FILE:LINE: LEVEL: MESSAGE [ID], in page order. LINE is the\n"
    "line of the page file that holds the object's count line (4 for the title,\n"
    "5 for the background picture).\n"
    "\n"
    "  --server       check for the Server HTML: pictures need server locations (the default)\n"
    "  --local        check for the Local HTML, for browsing from disk\n"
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
    "1 when some file has one or cannot be read, 2 for bad usage.\n";

constexpr webloom::ToolDescription Tool{"webloom-check", UsageLine, HelpText};

struct CheckedFile {
    std::optional<std::string> readError; // as webloom-compile reports it
    webloom::FileFindings findings;
};

CheckedFile checkFile(const std::string& path, OutputVersion version, webloom::SiteFiles& site)
{
    CheckedFile checked;
    checked.findings.file = path;
    const webloom::PageFileReadResult read = webloom::readPageFile(path);
    checked.readError = webloom::readFailureMessage(path, read);
    if (checked.readError)
        return checked;
    site.addPage(path, read.page);
    checked.findings.findings = webloom::checkPage({read.page, path, read.objectLines}, version, site);
    return checked;
}

} // namespace

int main(int argc, char** argv)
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
    const OutputVersion version = options.version;
    const unsigned jobs = options.jobs;
    if (files.empty())
        return webloom::usageError(Tool, "no page files given");

    webloom::SiteFiles site;
    bool anyError = false;
    bool anyFinding = false;
    std::vector<webloom::FileFindings> all;
    all.reserve(files.size());
    // A page's labels read the same from the page as from its file, so the
    // files can be checked in any order; the findings keep the files' order.
    webloom::runInOrder<CheckedFile>(
        files.size(), jobs, [&](std::size_t i) { return checkFile(files[i], version, site); },
        [&](std::size_t i, CheckedFile& checked) {
            if (checked.readError) {
                webloom::reportProblem(Tool, *checked.readError);
                anyError = true;
                return;
            }
            for (const webloom::Finding& finding : checked.findings.findings) {
                anyFinding = true;
                anyError = anyError || finding.level == webloom::FindingLevel::Error;
            }
            if (json)
                all.push_back(std::move(checked.findings));
            else
                webloom::writeText(stdout, webloom::textReport(files[i], checked.findings.findings));
        });
    if (json)
        webloom::writeText(stdout, webloom::jsonReport(all));
    return anyError || (warningsAreErrors && anyFinding) ? 1 : 0;
}
