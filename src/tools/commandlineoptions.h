#pragma once

#include "core/html/outputversion.h"

#include <string>
#include <vector>

namespace webloom {

// What webloom-compile and webloom-check read alike from their command line.
struct CommandLineOptions {
    OutputVersion version = OutputVersion::Server;
    unsigned jobs = 1;
    std::vector<std::string> files;
    bool optionsEnded = false; // after "--" every argument is a page file
};

// What takeSharedArgument made of one argument.
enum class SharedArgument {
    Taken,   // a page file, "--", --local, --server or -j N: stored in the options
    Other,   // an option the tool itself has to look at
    Info,    // --help, -h or --version: infoRequest tells which
    Bad,     // -j without a good number of jobs; problem says why
};

// Reads argv[index] (and the number after "-j", advancing index past it)
// into options when every tool takes it alike.
SharedArgument takeSharedArgument(int argc, char** argv, int& index, CommandLineOptions& options, std::string& problem);

} // namespace webloom
