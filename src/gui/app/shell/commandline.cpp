/*
 * Holds the fixed help, usage and version texts and turns the argument list into a CommandLine in
 * one pass, without printing or opening anything itself. Help and version end the pass at once,
 * while a bad argument is only noted, so that a later --help still wins over it. A noted problem
 * becomes the action once the pass is over.
 */
#include "gui/app/shell/commandline.h"

namespace webloom {

const char* const EditorUsageLine = "usage: webloom [--site DIR] [FILE...]\n";
const char* const EditorHelpText =
    "Opens the visual editor for simple HTML pages. The page files that were\n"
    "open when it last ended are opened again, then each FILE given; a file\n"
    "that is already open is brought to the front.\n"
    "\n"
    "  --site DIR open the site in the folder DIR and show its pages\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n"
    "  --         end of options: every later argument is a page file\n";
const char* const EditorVersionLine = "webloom 1.00\n";

CommandLine parseCommandLine(const std::vector<std::string>& arguments)
{
    CommandLine line;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (!optionsEnded && (argument == "--site" || argument.starts_with("--site="))) {
            // "--site" has 6 characters, so a longer word is the "--site=" form and its folder
            // starts at index 7: "--site=web" gives "web". Otherwise the next word is taken,
            // whatever it looks like.
            const bool joined = argument.size() > 6;
            if (!joined && i + 1 >= arguments.size()) {
                if (line.problem.empty())
                    line.problem = "--site needs a folder";
                continue;
            }
            line.site = joined ? argument.substr(7) : arguments[++i];
        } else if (optionsEnded || argument.size() < 2 || argument.front() != '-') {
            // A lone "-" also counts as a file; empty words are dropped.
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
