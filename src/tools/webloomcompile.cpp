// webloom-compile: compiles page files to their HTML files from the command
// line, as the editor's compile command does.

#include "commandlineoptions.h"
#include "compilefile.h"
#include "core/files/syncfilesystems.h"
#include "core/html/htmlpaths.h"
#include "parallelrun.h"
#include "tooloutput.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Turns the command line into a list of page files and one set of output choices, then hands the
// files to a pool of jobs. The jobs give back a failure or nothing, and a second function reports
// the failures and folds them into the exit status. With --sync a flush follows once the files are
// done. The result passes through finishOutput, which has the last word on the exit status.
constexpr std::string_view UsageLine = "usage: webloom-compile [--local | --server] [--html5 [--lang=TAG]] [-j N] [--sync] FILE...\n";
constexpr std::string_view HelpText =
    "Compiles each page file to its HTML file beside it: the page file's name\n"
    "with the extension \".htm\". Prints nothing when every file compiles.\n"
    "\n"
    "  --server   pictures by their server locations (the default)\n"
    "  --local    pictures by file:/// URLs of their local paths, for browsing from disk\n"
    "  --html5    write HTML5: valid, in standards mode, the text escaped so the\n"
    "             browser shows what the editor shows (default: the legacy HTML)\n"
    "  --lang=TAG the page language of the HTML5 output, a language tag such as\n"
    "             en, de-CH or pt-BR (default: en)\n"
    "  -j N       compile N files at a time (default: one per core); the messages\n"
    "             still come in the order of the files\n"
    "  --sync     flush the HTML files to disk at the end, once for each file\n"
    "             system (without it they are replaced whole, by rename, and\n"
    "             reach the disk when the system writes them out)\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n"
    "  --         end of options: every later argument is a page file\n"
    "\n"
    "When both --local and --server are given, the last one wins. Exit status:\n"
    "0 when every file compiled, 1 when some could not be read, 2 for bad usage\n"
    "or when an HTML file or standard output could not be written.\n";

constexpr webloom::ToolDescription Tool{"webloom-compile", UsageLine, HelpText};

} // namespace

namespace {

int run(int argc, char** argv)
{
    webloom::CommandLineOptions options;
    // Set before the arguments are read, so that a job count given there replaces it.
    options.jobs = webloom::defaultJobCount();
    options.files.reserve(static_cast<std::size_t>(argc));
    bool sync = false;
    for (int i = 1; i < argc; ++i) {
        std::string problem;
        // Info and Bad leave run at once, before a file is compiled, so a bad option late in the
        // line still leaves the HTML files as they were.
        switch (webloom::takeSharedArgument(argc, argv, i, options, problem)) {
        case webloom::SharedArgument::Taken:
            break;
        case webloom::SharedArgument::Info:
            return webloom::answerInfoRequest(Tool, webloom::infoRequest(argv[i]));
        case webloom::SharedArgument::Bad:
            return webloom::usageError(Tool, problem);
        case webloom::SharedArgument::Other:
            if (std::string_view(argv[i]) == "--sync") {
                sync = true;
                // Leaves only the switch; the loop goes on with the next argument.
                break;
            }
            return webloom::usageError(Tool, "unknown option " + std::string(argv[i]));
        }
    }
    const std::vector<std::string>& files = options.files;
    // Worked out after the loop, because a later option can still change the choice an earlier one
    // made.
    const webloom::HtmlOutput output = webloom::htmlOutputOf(options);
    if (files.empty())
        return webloom::usageError(Tool, "no page files given");

    // Keeps the worst status seen, whatever the order of the files: failures of 1, 2 and 1 end as
    // 2.
    int status = 0;
    // The first function runs for several files at a time and only reads files and output. The
    // second changes status without a lock, so it relies on being called for one result at a time.
    // An empty result means the file compiled, and nothing is printed for it.
    webloom::runInOrder<std::optional<webloom::ToolFailure>>(
        files.size(), options.jobs, [&](std::size_t i) { return webloom::compileFile(files[i], output); },
        [&](std::size_t, const std::optional<webloom::ToolFailure>& failure) {
            if (failure) {
                webloom::reportProblem(Tool, failure->message);
                status = std::max(status, failure->status);
            }
        });
    // Must follow runInOrder, as there is nothing to flush until the files are written. The list
    // is made from the page names, not from the results, so a page that failed to compile has its
    // HTML path in it too.
    if (sync) {
        std::vector<std::string> written;
        written.reserve(files.size());
        for (const std::string& file : files)
            written.push_back(webloom::htmlFilePath(file));
        if (const webloom::WriteResult synced = webloom::syncFileSystems(written); !synced) {
            webloom::reportProblem(Tool, "cannot flush the HTML files to disk: " + synced.error());
            status = std::max(status, webloom::FailedWriteStatus);
        }
    }
    return status;
}

} // namespace

int main(int argc, char** argv) { return webloom::finishOutput(Tool, run(argc, argv)); }
