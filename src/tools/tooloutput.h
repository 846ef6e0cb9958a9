#pragma once

#include <cstdio>
#include <string>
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

// The exit status of a tool whose output (standard output or a file it
// writes) could not be written whole: the work is lost, whatever else went well.
inline constexpr int FailedWriteStatus = 2;

// Why a tool could not do its work for one file, and the exit status that
// failure calls for: 1, or FailedWriteStatus when its output was not written.
struct ToolFailure {
    std::string message;
    int status = 1;
};

// Writes the bytes of text as they are; a failure is kept for finishOutput.
void writeText(std::FILE* stream, std::string_view text);

// "NAME: MESSAGE" and a line end on standard error, with the message's
// control bytes escaped, so that a file name cannot forge another line.
void reportProblem(const ToolDescription& tool, std::string_view message);

// What every tool returns from main: flushes and closes standard output,
// and when a write to it failed (now or earlier: a full disk, a closed
// pipe), says so on standard error and gives FailedWriteStatus; otherwise
// status.
int finishOutput(const ToolDescription& tool, int status);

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
