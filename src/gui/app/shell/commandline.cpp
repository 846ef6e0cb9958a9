#include "gui/app/shell/commandline.h"

namespace webloom {

const char* const EditorUsageLine = "usage: webloom [FILE...]\n";
const char* const EditorHelpText =
    "Opens the visual editor for simple HTML pages. The page files that were\n"
    "open when it last ended are opened again, then each FILE given; a file\n"
    "that is already open is brought to the front.\n"
    "\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n"
    "  --         end of options: every later argument is a page file\n";
const char* const EditorVersionLine = "webloom 1.00\n";

CommandLine parseCommandLine(const std::vector<std::string>& arguments)
{
    CommandLine line;
    bool optionsEnded = false;
    for (const std::string& argument : arguments) {
        if (optionsEnded || argument.size() < 2 || argument.front() != '-') {
            if (!argument.empty())
                line.files.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help" || argument == "-h") {
            line.action = CommandLine::Action::Help;
            return line;
        } else if (argument == "--version") {
            line.action = CommandLine::Action::Version;
            return line;
        } else if (line.problem.empty()) {
            line.problem = "unknown option " + argument;
        }
    }
    if (!line.problem.empty())
        line.action = CommandLine::Action::UsageError;
    return line;
}

} // namespace webloom
