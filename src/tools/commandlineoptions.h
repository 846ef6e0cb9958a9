#pragma once

#include "core/html/htmloutput.h"

#include <string>
#include <vector>

namespace webloom {

// What webloom-compile and webloom-check read alike from their command line.
struct CommandLineOptions {
    OutputVersion version = OutputVersion::Server;
    bool html5 = false;           // --html5
    std::string language = "en";  // --lang=TAG, a well-formed language tag
    unsigned jobs = 1;
    std::vector<std::string> files;
    bool optionsEnded = false; // after "--" every argument is a page file
};

// What takeSharedArgument made of one argument.
enum class SharedArgument {
    Taken,   // a page file, "--", --local, --server, --html5, --lang=TAG or -j N: stored in the options
    Other,   // an option the tool itself has to look at
    Info,    // --help, -h or --version: infoRequest tells which
    Bad,     // -j without a good number of jobs, a bad --lang; problem says why
};

// Reads argv[index] (and the number after "-j", advancing index past it)
// into options when every tool takes it alike.
SharedArgument takeSharedArgument(int argc, char** argv, int& index, CommandLineOptions& options, std::string& problem);

// The form of HTML the options choose.
HtmlOutput htmlOutputOf(const CommandLineOptions& options);

} // namespace webloom
