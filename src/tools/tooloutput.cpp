#include "tooloutput.h"

#include <string>

namespace webloom {

void writeText(std::FILE* stream, std::string_view text) { std::fwrite(text.data(), 1, text.size(), stream); }

void reportProblem(const ToolDescription& tool, std::string_view message)
{
    // One write, so that lines of tools running side by side do not mix.
    std::string line(tool.name);
    line += ": ";
    line += message;
    line += '\n';
    writeText(stderr, line);
}

int usageError(const ToolDescription& tool, std::string_view problem)
{
    reportProblem(tool, problem);
    writeText(stderr, tool.usageLine);
    return 2;
}

InfoRequest infoRequest(std::string_view argument)
{
    if (argument == "--help" || argument == "-h")
        return InfoRequest::Help;
    if (argument == "--version")
        return InfoRequest::Version;
    return InfoRequest::None;
}

int answerInfoRequest(const ToolDescription& tool, InfoRequest request)
{
    switch (request) {
    case InfoRequest::Help:
        writeText(stdout, tool.usageLine);
        writeText(stdout, tool.helpText);
        break;
    case InfoRequest::Version: {
        std::string line(tool.name);
        line += ' ';
        line += ToolVersion;
        line += '\n';
        writeText(stdout, line);
        break;
    }
    case InfoRequest::None:
        break;
    }
    return 0;
}

} // namespace webloom
