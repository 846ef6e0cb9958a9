#pragma once

#include <string>
#include <vector>

namespace webloom {

// What the editor's command line asks for.
struct CommandLine {
    enum class Action { Run, Help, Version, UsageError };
    Action action = Action::Run;
    std::vector<std::string> files; // page files to open, in the order given
    std::string site;               // the site's folder of --site, or empty
    std::string problem;            // what is wrong, for UsageError
};

// Reads the arguments after the program name. --help and --version win over
// anything else before "--"; any other word that starts with "-" is a usage
// error; after "--" every word is a file.
CommandLine parseCommandLine(const std::vector<std::string>& arguments);

// The texts printed for --help and for bad usage.
extern const char* const EditorUsageLine;
extern const char* const EditorHelpText;
extern const char* const EditorVersionLine;

} // namespace webloom
