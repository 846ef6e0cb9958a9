// webloom-compile: compiles page files to their HTML files from the command
// line, as the editor's compile command does.

#include "core/files/pagefilereader.h"
#include "core/html/htmlcompiler.h"
#include "core/html/htmlpaths.h"

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using webloom::OutputVersion;

constexpr std::string_view UsageLine = "usage: webloom-compile [--local | --server] FILE...\n";
constexpr std::string_view HelpText =
    "Compiles each page file to its HTML file beside it: the page file's name\n"
    "with the extension \".htm\". Prints nothing when every file compiles.\n"
    "\n"
    "  --server   pictures by their server locations (the default)\n"
    "  --local    pictures by file:/// URLs of their local paths, for browsing from disk\n"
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

// The message for a page file that cannot be compiled, or nothing on success.
std::optional<std::string> compileFile(const std::string& path, OutputVersion version)
{
    const webloom::PageFileReadResult read = webloom::readPageFile(path);
    switch (read.status) {
    case webloom::PageFileStatus::Ok:
        break;
    case webloom::PageFileStatus::BadCountLine:
        // The conversion message names only the bad line, not the file.
        return path + ": " + read.message;
    case webloom::PageFileStatus::Invalid:
    case webloom::PageFileStatus::TooManyObjects:
        return read.message;
    }
    if (const auto reason = webloom::writeHtmlFile(read.page, path, version))
        return "cannot write " + webloom::htmlFilePath(path) + ": " + *reason;
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv)
{
    OutputVersion version = OutputVersion::Server;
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
    for (const std::string& file : files) {
        if (const auto message = compileFile(file, version)) {
            report(*message);
            status = 1;
        }
    }
    return status;
}
