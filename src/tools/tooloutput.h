#pragma once

#include <cstdio>
#include <string_view>

namespace webloom {

// The version every command-line tool answers --version with, as the
// editor and its page files give it.
inline constexpr std::string_view ToolVersion = "1.00";

// What a command-line tool says about itself.
struct ToolDescription {
    std::string_view name;      // the program's name, the start of each of its messages
    std::string_view usageLine; // "usage: ...\n"
    std::string_view helpText;  // what --help prints after the usage line
};

// Writes the bytes of text as they are.
void writeText(std::FILE* stream, std::string_view text);

// "NAME: MESSAGE" and a line end on standard error.
void reportProblem(const ToolDescription& tool, std::string_view message);

// Reports the problem, then the usage line, on standard error; returns the
// exit status for bad usage.
int usageError(const ToolDescription& tool, std::string_view problem);

// An argument that asks a tool about itself instead of for work.
enum class InfoRequest {
    None,
    Help,    // --help or -h
    Version, // --version
};

InfoRequest infoRequest(std::string_view argument);

// Prints the usage line and the help, or "NAME VERSION", on standard
// output; returns the exit status for it.
int answerInfoRequest(const ToolDescription& tool, InfoRequest request);

} // namespace webloom
