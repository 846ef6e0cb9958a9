#include "tooloutput.h"

#include "core/check/findingreport.h"

#include <cerrno>
#include <cstring>
#include <string>

namespace webloom {

namespace {

// The reason of the first failed write to standard output; 0 while none failed.
int gStandardOutputError = 0;

} // namespace

void writeText(std::FILE* stream, std::string_view text)
{
    if (std::fwrite(text.data(), 1, text.size(), stream) != text.size() && stream == stdout &&
        gStandardOutputError == 0)
        gStandardOutputError = errno != 0 ? errno : EIO;
}

void reportProblem(const ToolDescription& tool, std::string_view message)
{
    // One write, so that lines of tools running side by side do not mix.
    std::string line(tool.name);
    line += ": ";
    line += withControlsEscaped(message);
    line += '\n';
    writeText(stderr, line);
}

int usageError(const ToolDescription& tool, std::string_view problem)
{
    reportProblem(tool, problem);
    writeText(stderr, tool.usageLine);
    return 2;
}

int finishOutput(const ToolDescription& tool, int status)
{
    errno = 0;
    const bool flushed = std::fflush(stdout) == 0 && !std::ferror(stdout);
    if (!flushed && gStandardOutputError == 0)
        gStandardOutputError = errno != 0 ? errno : EIO;
    // Closing tells what the last flush may not (a full disk over NFS).
    errno = 0;
    if (std::fclose(stdout) != 0 && gStandardOutputError == 0)
        gStandardOutputError = errno != 0 ? errno : EIO;
    if (gStandardOutputError == 0)
        return status;
    reportProblem(tool, std::string("cannot write standard output: ") + std::strerror(gStandardOutputError));
    return FailedWriteStatus;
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
