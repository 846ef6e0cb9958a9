// webloom-compile: compiles page files to their HTML files from the command
// line, as the editor's compile command does.

#include "compilefile.h"
#include "parallelrun.h"

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using webloom::OutputVersion;

constexpr std::string_view UsageLine = "usage: webloom-compile [--local | --server] [-j N] FILE...\n";
constexpr std::string_view HelpText =
    "Compiles each page file to its HTML file beside it: the page file's name\n"
    "with the extension \".htm\". Prints nothing when every file compiles.\n"
    "\n"
    "  --server   pictures by their server locations (the default)\n"
    "  --local    pictures by file:/// URLs of their local paths, for browsing from disk\n"
    "  -j N       compile N files at a time (default: one per core); the messages\n"
    "             still come in the order of the files\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n"
    "  --         end of options: every later argument is a page file\n"
    "\n"
    "When both --local and --server are given, the last one wins. Exit status:\n"
    "0 when every file compiled, 1 when some could not, 2 for bad usage.\n";

void put(std::FILE* stream, std::string_view text) { std::fwrite(text.data(), 1, text.size(), stream); }

void report(std::string_view message)
{
    std::string line = "webloom-compile: ";
    line += message;
    line += '\n';
    put(stderr, line);
}

int usageError(std::string_view problem)
{
    report(problem);
    put(stderr, UsageLine);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    OutputVersion version = OutputVersion::Server;
    unsigned jobs = webloom::defaultJobCount();
    std::vector<std::string> files;
    files.reserve(static_cast<std::size_t>(argc));
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (optionsEnded || argument.size() < 2 || argument.front() != '-') {
            files.emplace_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--local") {
            version = OutputVersion::Local;
        } else if (argument == "--server") {
            version = OutputVersion::Server;
        } else if (argument.starts_with("-j")) {
            // "-j N" or "-jN"
            std::string_view count = argument.substr(2);
            if (count.empty()) {
                if (i + 1 == argc)
                    return usageError("-j needs a number of jobs");
                count = argv[++i];
            }
            const std::optional<unsigned> parsed = webloom::parseJobCount(count);
            if (!parsed)
                return usageError("bad number of jobs " + std::string(count));
            jobs = *parsed;
        } else if (argument == "--help" || argument == "-h") {
            put(stdout, UsageLine);
            put(stdout, HelpText);
            return 0;
        } else if (argument == "--version") {
            put(stdout, "webloom-compile 1.00\n");
            return 0;
        } else {
            return usageError("unknown option " + std::string(argument));
        }
    }
    if (files.empty())
        return usageError("no page files given");

    int status = 0;
    webloom::runInOrder<std::optional<std::string>>(
        files.size(), jobs, [&](std::size_t i) { return webloom::compileFile(files[i], version); },
        [&](std::size_t, const std::optional<std::string>& message) {
            if (message) {
                report(*message);
                status = 1;
            }
        });
    return status;
}
